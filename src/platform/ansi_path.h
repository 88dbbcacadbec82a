// File names cross the program as 8-bit text in the system's ANSI code page,
// as titles do through the window system's A calls. These turn such text
// into a file-system path and back without loss on every platform.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

std::filesystem::path PathFromAnsi(std::string_view text);
std::string AnsiFromPath(const std::filesystem::path& path);

}  // namespace platform
