// The skin pictures drawn for the screen's resolution, as bitmaps for the
// toolkit's Win32 backend.
#pragma once

#include <cstdint>
#include <string>

namespace app {

// A new 24-bit DIB section of the named skin picture filling width x height
// pixels at `dpi` (an HBITMAP); 0 for a name that is no skin picture.
std::uintptr_t DrawSkinBitmap(const std::string& name, int width, int height, int dpi);

}  // namespace app
