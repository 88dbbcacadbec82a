// Where the custom animations live: one file per animation in the program
// folder, read and written whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"
#include "toolkit/application.h"

namespace ui {

platform::Path CustomAnimationPath(const toolkit::Application& app, std::string_view name);

// Far above any animation a person writes (a hundred thousand frames take
// about 2 MB); a larger file is not taken into memory.
inline constexpr std::uintmax_t kMaxCustomAnimationFileBytes = 16 * 1024 * 1024;

// The frames of the named animation; nullopt when its file cannot be read,
// the name is not one Save would take, the file is larger than
// kMaxCustomAnimationFileBytes, or it holds a NUL byte (no text the editor
// saves has one, and a frame cannot carry it to the messenger).
std::optional<std::vector<std::string>> ReadCustomAnimation(const toolkit::Application& app, std::string_view name);

// Replaces the named animation's file in one step; when it cannot be
// written, the old file is untouched.
platform::WriteResult WriteCustomAnimation(const toolkit::Application& app, std::string_view name,
                          const std::vector<std::string>& frames);

}  // namespace ui
