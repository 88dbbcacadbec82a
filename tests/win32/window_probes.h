// What the checks of the Win32 toolkit backend read off the real windows:
// handles from the backend, texts and classes, a box by its title, and the
// pixels of a colour in a part of a form as painted.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace check {

inline HWND Hwnd(std::uintptr_t handle) { return reinterpret_cast<HWND>(handle); }

inline std::string TextOf(HWND window) {
  char buffer[256] = {};
  GetWindowTextA(window, buffer, sizeof buffer);
  return buffer;
}

inline std::string ClassOf(HWND window) {
  char buffer[64] = {};
  GetClassNameA(window, buffer, sizeof buffer);
  return buffer;
}

// A message box or input box on the screen, by its title.
inline HWND FindBox(const char* title) {
  HWND box = FindWindowA("#32770", title);
  return box && IsWindowVisible(box) ? box : nullptr;
}

// Pixels of `color` inside a rectangle of the form, as painted, child
// windows included (the DC does not clip them out).
inline int CountPixels(HWND form, RECT area, COLORREF color) {
  RedrawWindow(form, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  HDC dc = GetDCEx(form, nullptr, DCX_CACHE);
  int count = 0;
  for (LONG y = area.top; y < area.bottom; ++y)
    for (LONG x = area.left; x < area.right; ++x)
      if (GetPixel(dc, x, y) == color) ++count;
  ReleaseDC(form, dc);
  return count;
}

}  // namespace check
