// Where the custom animations live: one file per animation in the program
// folder, read and written whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"
#include "toolkit/application.h"

namespace ui {

std::filesystem::path CustomAnimationPath(const toolkit::Application& app, std::string_view name);

// The frames of the named animation; nullopt when its file cannot be read
// or the name is not one Save would take.
std::optional<std::vector<std::string>> ReadCustomAnimation(const toolkit::Application& app, std::string_view name);

// Replaces the named animation's file in one step; when it cannot be
// written, the old file is untouched.
platform::WriteResult WriteCustomAnimation(const toolkit::Application& app, std::string_view name,
                          const std::vector<std::string>& frames);

}  // namespace ui
