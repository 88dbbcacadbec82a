// A window's text as an 8-bit string.
#pragma once

#include <windows.h>

#include <string>

namespace wsys {

// The text as the window gives it (WM_GETTEXT): a window of another thread
// is sent the message and waited for, however long it takes.
std::string WindowText(HWND window);

// The title as the system keeps it, read without sending the window a
// message, so a window whose thread hangs cannot hold the caller up. A
// control's own text may differ: controls keep it themselves.
std::string StoredWindowText(HWND window);

}  // namespace wsys
