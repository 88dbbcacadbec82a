// Draws a form's picture for a screen of other resolution than 96 dots per
// inch: given the picture's name in upper case, the box's size in pixels and
// the resolution, a new bitmap (an HBITMAP) its caller then owns, or 0.
#pragma once

#include <cstdint>
#include <string>

namespace toolkit::win32 {

using PictureMaker = std::uintptr_t (*)(const std::string& name, int width, int height, int dpi);

}  // namespace toolkit::win32
