// The window-system operations the messenger automation uses, shaped after
// user32's ANSI calls. Two implementations: a thin layer over user32 (Windows
// build) and the simulated desktop (tests).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wsys {

// Opaque handles; zero stands for "no window" / "no menu".
using Hwnd = std::uintptr_t;
using Hmenu = std::uintptr_t;
using ProcessId = std::uint32_t;

constexpr unsigned kWmNull = 0x0000;
constexpr unsigned kWmSetText = 0x000C;
constexpr unsigned kWmCommand = 0x0111;
constexpr unsigned kWmLButtonDown = 0x0201;
constexpr unsigned kWmLButtonUp = 0x0202;

constexpr int kSwHide = 0;
constexpr int kSwShowNoActivate = 8;  // SW_SHOWNA

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // First top-level window (hidden ones included) whose class and, when given,
  // whole title match without regard to case; 0 if none.
  virtual Hwnd FindWindowA(std::string_view className, std::optional<std::string_view> title) = 0;

  // Next window after `childAfter` (0: from the first) among the direct
  // children of `parent`, or among the top-level windows when `parent` is 0,
  // whose class and, when given, title match; 0 if none.
  virtual Hwnd FindWindowExA(Hwnd parent, Hwnd childAfter, std::string_view className,
                             std::optional<std::string_view> title) = 0;

  virtual int GetWindowTextLengthA(Hwnd window) = 0;

  // The title cut to capacity - 1 characters (the terminating zero's place).
  virtual std::string GetWindowTextA(Hwnd window, int capacity) = 0;

  // The process that owns the window; 0 for no window.
  virtual ProcessId GetWindowProcessId(Hwnd window) = 0;

  virtual Hmenu GetMenu(Hwnd window) = 0;
  virtual Hmenu GetSubMenu(Hmenu menu, int position) = 0;
  // -1 when the item opens a submenu or does not exist.
  virtual int GetMenuItemID(Hmenu menu, int position) = 0;

  // Returns after the target has handled the message. For WM_SETTEXT
  // `lParam` points at a zero-terminated 8-bit string.
  virtual std::intptr_t SendMessageA(Hwnd window, unsigned message, std::uintptr_t wParam,
                                     std::intptr_t lParam) = 0;

  // As SendMessageA, but gives up once `timeoutMs` have passed, or at once
  // when the target's thread counts as hung; nullopt then.
  virtual std::optional<std::intptr_t> SendMessageTimeoutA(Hwnd window, unsigned message, std::uintptr_t wParam,
                                                           std::intptr_t lParam, int timeoutMs) = 0;

  // Queues the message for the window's own thread; does not wait.
  virtual bool PostMessageA(Hwnd window, unsigned message, std::uintptr_t wParam,
                            std::intptr_t lParam) = 0;

  virtual bool ShowWindow(Hwnd window, int command) = 0;
  // Whether the window is shown (its own visible state); false for none.
  virtual bool IsWindowVisible(Hwnd window) = 0;

  // The menu templates (RT_MENU resources) in the program file of the
  // window's process, each as its bytes, for when its live menu cannot be
  // walked; empty when there are none or the file cannot be read.
  virtual std::vector<std::string> GetMenuResources(Hwnd window) = 0;
};

}  // namespace wsys
