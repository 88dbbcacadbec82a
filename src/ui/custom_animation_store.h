// Where the custom animations live: one file per animation in the program
// folder, read and written whole.
#pragma once

#include <cstddef>
#include <cstdint>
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

// Far above any animation a person writes, and few enough that choosing
// such an animation keeps the program answering within a second: at most
// 0.79 s under Wine in either architecture and 85 MB at the peak, with the
// file at the byte limit and every frame over 16 characters (the length
// check's second pass); 200,000 frames took up to 1.14 s
// (docs/performance.md). A file of line ends within the byte limit would
// otherwise be 16 million empty frames, about 1 GB.
inline constexpr std::size_t kMaxCustomAnimationFrames = 100000;

enum class ReadFault {
  None,
  // The file cannot be read, the name is not one Save would take, the file
  // is larger than kMaxCustomAnimationFileBytes, or it holds a NUL byte (no
  // text the editor saves has one, and a frame cannot carry it to the
  // messenger).
  Unreadable,
  TooManyFrames,  // more than kMaxCustomAnimationFrames, refused before any is made
};

struct CustomAnimationRead {
  ReadFault fault = ReadFault::None;
  std::vector<std::string> frames;  // empty unless read
};

// The frames of the named animation, or why there are none.
CustomAnimationRead ReadCustomAnimation(const toolkit::Application& app, std::string_view name);

// Replaces the named animation's file in one step; when it cannot be
// written, the old file is untouched.
platform::WriteResult WriteCustomAnimation(const toolkit::Application& app, std::string_view name,
                          const std::vector<std::string>& frames);

}  // namespace ui
