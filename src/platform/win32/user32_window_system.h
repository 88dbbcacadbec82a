// The window-system operations over user32, called directly.
#pragma once

#include "platform/window_system.h"

namespace wsys {

class User32WindowSystem final : public WindowSystem {
 public:
  Hwnd FindWindowA(std::string_view className, std::optional<std::string_view> title) override;
  Hwnd FindWindowExA(Hwnd parent, Hwnd childAfter, std::string_view className,
                     std::optional<std::string_view> title) override;
  int GetWindowTextLengthA(Hwnd window) override;
  std::string GetWindowTextA(Hwnd window, int capacity) override;
  ProcessId GetWindowProcessId(Hwnd window) override;
  Hmenu GetMenu(Hwnd window) override;
  Hmenu GetSubMenu(Hmenu menu, int position) override;
  int GetMenuItemID(Hmenu menu, int position) override;
  std::intptr_t SendMessageA(Hwnd window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
  std::optional<std::intptr_t> SendMessageTimeoutA(Hwnd window, unsigned message, std::uintptr_t wParam,
                                                   std::intptr_t lParam, int timeoutMs) override;
  bool PostMessageA(Hwnd window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool ShowWindow(Hwnd window, int command) override;
  bool IsWindowVisible(Hwnd window) override;
  std::vector<std::string> GetMenuResources(Hwnd window) override;
};

}  // namespace wsys
