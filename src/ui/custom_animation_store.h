// Where the custom animations live: one file per animation in the program
// folder, read and written whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/application.h"

namespace ui {

std::filesystem::path CustomAnimationPath(const toolkit::Application& app, std::string_view name);

// Far above any animation a person writes (a hundred thousand frames take
// about 2 MB); a larger file is not taken into memory.
inline constexpr std::uintmax_t kMaxCustomAnimationFileBytes = 16 * 1024 * 1024;

// The frames of the named animation; nullopt when its file cannot be read,
// is larger than kMaxCustomAnimationFileBytes, or holds a NUL byte (no text
// the editor saves has one, and a frame cannot carry it to the messenger).
std::optional<std::vector<std::string>> ReadCustomAnimation(const toolkit::Application& app, std::string_view name);

// Replaces the named animation's file in one step; false, with the old file
// untouched, when it cannot be written.
bool WriteCustomAnimation(const toolkit::Application& app, std::string_view name,
                          const std::vector<std::string>& frames);

}  // namespace ui
