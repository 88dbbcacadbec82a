// What the backend asks of a window it meets: whether this thread made it,
// and whether it is a message box or the input box.
#pragma once

#include <windows.h>

namespace toolkit::win32 {

inline bool IsOfThisThread(HWND window) {
  return window && ::GetWindowThreadProcessId(window, nullptr) == ::GetCurrentThreadId();
}

// A message box or the input box: the system's dialog class.
inline bool IsBox(HWND window) {
  char className[16] = {};
  ::GetClassNameA(window, className, sizeof className);
  return lstrcmpA(className, "#32770") == 0;
}

}  // namespace toolkit::win32
