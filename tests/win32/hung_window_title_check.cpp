// Reading a window's title through the user32 layer while the window's
// thread does not handle messages (run under Wine in CI): the title comes
// at once, as the system keeps it, so a hung messenger on another thread
// of the same process cannot freeze the program's watch.
#include <windows.h>

#include <cstdio>
#include <string>
#include <thread>

#include "platform/win32/user32_window_system.h"
#include "check.h"

namespace {

using check::Check;



}  // namespace

int main() {
  HANDLE created = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HWND window = nullptr, field = nullptr;
  // The window's thread makes it, then stops handling messages until released.
  std::thread hung([&] {
    window = CreateWindowExA(0, "STATIC", "Ab Cd's Buddy List Window", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                             nullptr, nullptr);
    field = CreateWindowExA(0, "EDIT", "typed", WS_CHILD, 0, 0, 80, 20, window, nullptr, nullptr, nullptr);
    SetEvent(created);
    WaitForSingleObject(release, 20000);
    DestroyWindow(window);
  });
  WaitForSingleObject(created, 5000);

  wsys::User32WindowSystem user32;
  const auto handle = reinterpret_cast<wsys::Hwnd>(window);
  const DWORD start = GetTickCount();
  const int length = user32.GetWindowTextLengthA(handle);
  const std::string title = user32.GetWindowTextA(handle, length + 1);
  const DWORD took = GetTickCount() - start;
  Check(title == "Ab Cd's Buddy List Window", "title of a hung thread's window read: \"" + title + "\"");
  Check(took < 100, "without waiting for the thread (" + std::to_string(took) + " ms)");
  Check(user32.GetWindowTextA(handle, 6) == "Ab Cd", "cut to the capacity");

  // A control's text is asked of the control, but not waited on for long.
  const DWORD fieldStart = GetTickCount();
  user32.GetWindowTextA(reinterpret_cast<wsys::Hwnd>(field), 32);
  Check(GetTickCount() - fieldStart < 3000, "a hung control's text is given up on within the bound");

  SetEvent(release);
  hung.join();
  return check::Summary();
}
