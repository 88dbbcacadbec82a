// Whole-file reads and writes for the files of the program folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The whole content of a regular file; nullopt when it cannot be opened or
// read, or when it holds more than `maxBytes`.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file,
                                         std::uintmax_t maxBytes = UINTMAX_MAX);

// Writes `bytes` to a temporary file beside `target` and moves it over
// `target` only once it is complete. False on any failure; `target` is then
// untouched and no temporary file is left behind.
bool WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes);

}  // namespace platform
