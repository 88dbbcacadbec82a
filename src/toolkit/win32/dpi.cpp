/*
 * Finds the screen's resolution: the desktop's from the screen device context, or one monitor's
 * through shcore's GetDpiForMonitor when that function exists.
 */
#include "toolkit/win32/dpi.h"

#include "toolkit/win32/gdi_scopes.h"

namespace toolkit::win32 {
namespace {

// shcore.dll's GetDpiForMonitor, MDT_EFFECTIVE_DPI.
using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
constexpr int kEffectiveDpi = 0;

GetDpiForMonitorFunction LoadGetDpiForMonitor() {
  HMODULE shcore = ::LoadLibraryA("shcore.dll");
  if (!shcore) return nullptr;
  return reinterpret_cast<GetDpiForMonitorFunction>(
      reinterpret_cast<void*>(::GetProcAddress(shcore, "GetDpiForMonitor")));
}

}  // namespace

int SystemDpi() {
  const WindowDc screen(nullptr);
  const int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 0;
  // 96 when the screen context is missing or answers nothing.
  return dpi > 0 ? dpi : 96;
}

int MonitorDpi(HMONITOR monitor) {
  // Loaded once; shcore stays loaded for the program's life.
  static const GetDpiForMonitorFunction getDpiForMonitor = LoadGetDpiForMonitor();
  UINT x = 0, y = 0;
  // A null monitor, no function, a failure or a zero answer all fall back to the desktop's value.
  if (monitor && getDpiForMonitor && SUCCEEDED(getDpiForMonitor(monitor, kEffectiveDpi, &x, &y)) && y > 0)
    return static_cast<int>(y);
  return SystemDpi();
}

}  // namespace toolkit::win32
