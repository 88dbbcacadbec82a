// The skin pictures as the program carries them: 24-bit BMP files, packed
// (toolkit/packed_bytes.h), as RCDATA resources named like the pictures.
#pragma once

#include <windows.h>

namespace toolkit::win32 {

// The named picture of `module` unpacked into a new 24-bit DIB section, the
// kind LoadImage makes of a bitmap resource with LR_CREATEDIBSECTION;
// nullptr when there is no such resource or it is not a packed 24-bit BMP.
HBITMAP LoadPackedBitmap(HMODULE module, const char* name);

}  // namespace toolkit::win32
