// Whole-file reads and writes for the files of the program folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The whole content of a regular file; nullopt when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

// Writes `bytes` to a new temporary file beside `target`, flushes it to the
// disk and only then moves it over `target`, so that neither a crash nor a
// power cut leaves `target` short. False on any failure; `target` is then
// untouched and no temporary file is left behind. Temporary files that a
// killed run left in that folder are removed first.
bool WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes);

}  // namespace platform
