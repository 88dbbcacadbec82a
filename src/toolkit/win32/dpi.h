// The screen's resolution in dots per inch, on every Windows from XP on:
// the resolution of one monitor where the system has it (Windows 8.1 and
// later, loaded at run time), else the one the whole desktop has.
#pragma once

#include <windows.h>

namespace toolkit::win32 {

// Sent to a per-monitor aware window whose screen resolution changed
// (Windows 8.1); older headers may lack the name.
inline constexpr UINT kWmDpiChanged = 0x02E0;

int SystemDpi();
int MonitorDpi(HMONITOR monitor);

}  // namespace toolkit::win32
