/*
 * Implements the window-system interface over user32's ANSI calls. It converts the interface's
 * integer handles to and from native handles, and native results into the interface's forms: an
 * optional title becomes a null pointer or a zero-terminated string, a failed or timed-out send
 * becomes nullopt, and a failed process look-up becomes 0.
 */
#include "automation/win32/user32_window_system.h"

#include <windows.h>

#include <vector>

namespace wsys {
namespace {

HWND ToHwnd(Hwnd window) { return reinterpret_cast<HWND>(window); }
Hwnd FromHwnd(HWND window) { return reinterpret_cast<Hwnd>(window); }
HMENU ToHmenu(Hmenu menu) { return reinterpret_cast<HMENU>(menu); }
Hmenu FromHmenu(HMENU menu) { return reinterpret_cast<Hmenu>(menu); }

// user32 wants zero-terminated strings; a missing title is a null pointer.
struct CString {
  // An absent title becomes a null pointer, which user32 takes as matching any title; an empty
  // title stays an empty string and matches only windows whose title is empty.
  explicit CString(std::optional<std::string_view> text) : present(text.has_value()), value(text.value_or("")) {}
  const char* get() const { return present ? value.c_str() : nullptr; }
  bool present;
  std::string value;
};

}  // namespace

Hwnd User32WindowSystem::FindWindowA(std::string_view className, std::optional<std::string_view> title) {
  const CString cls(className), caption(title);
  return FromHwnd(::FindWindowA(cls.get(), caption.get()));
}

Hwnd User32WindowSystem::FindWindowExA(Hwnd parent, Hwnd childAfter, std::string_view className,
                                       std::optional<std::string_view> title) {
  const CString cls(className), caption(title);
  return FromHwnd(::FindWindowExA(ToHwnd(parent), ToHwnd(childAfter), cls.get(), caption.get()));
}

int User32WindowSystem::GetWindowTextLengthA(Hwnd window) { return ::GetWindowTextLengthA(ToHwnd(window)); }

std::string User32WindowSystem::GetWindowTextA(Hwnd window, int capacity) {
  if (capacity <= 0) return {};
  std::vector<char> buffer(static_cast<std::size_t>(capacity), '\0');
  // Copies at most capacity-1 characters and a terminating null: reading "Status" whole needs
  // capacity 7, while capacity 6 gives "Statu". A failure returns 0, so the text is empty.
  const int copied = ::GetWindowTextA(ToHwnd(window), buffer.data(), capacity);
  return std::string(buffer.data(), static_cast<std::size_t>(copied > 0 ? copied : 0));
}

ProcessId User32WindowSystem::GetWindowProcessId(Hwnd window) {
  DWORD process = 0;
  // Window 0 is answered with 0 without a call; a failed look-up returns thread 0, which is also
  // answered with 0.
  if (window == 0 || ::GetWindowThreadProcessId(ToHwnd(window), &process) == 0) return 0;
  return process;
}

Hmenu User32WindowSystem::GetMenu(Hwnd window) { return FromHmenu(::GetMenu(ToHwnd(window))); }

Hmenu User32WindowSystem::GetSubMenu(Hmenu menu, int position) {
  return FromHmenu(::GetSubMenu(ToHmenu(menu), position));
}

int User32WindowSystem::GetMenuItemID(Hmenu menu, int position) {
  // A submenu or a missing item gives the unsigned -1, which the cast turns into -1, as
  // MenuItemIdAt also answers.
  return static_cast<int>(::GetMenuItemID(ToHmenu(menu), position));
}

std::intptr_t User32WindowSystem::SendMessageA(Hwnd window, unsigned message, std::uintptr_t wParam,
                                               std::intptr_t lParam) {
  return ::SendMessageA(ToHwnd(window), message, wParam, lParam);
}

std::optional<std::intptr_t> User32WindowSystem::SendMessageTimeoutA(Hwnd window, unsigned message,
                                                                     std::uintptr_t wParam, std::intptr_t lParam,
                                                                     int timeoutMs) {
  DWORD_PTR result = 0;
  // With SMTO_ABORTIFHUNG a hung receiver fails at once rather than after the timeout. A failure
  // and a timeout both return 0 and both give nullopt; a negative timeout is taken as 0.
  if (::SendMessageTimeoutA(ToHwnd(window), message, wParam, lParam, SMTO_ABORTIFHUNG,
                            static_cast<UINT>(timeoutMs > 0 ? timeoutMs : 0), &result) == 0)
    return std::nullopt;
  return static_cast<std::intptr_t>(result);
}

bool User32WindowSystem::PostMessageA(Hwnd window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  return ::PostMessageA(ToHwnd(window), message, wParam, lParam) != 0;
}

// ShowWindow reports whether the window was visible before the call, not whether the call
// succeeded.
bool User32WindowSystem::ShowWindow(Hwnd window, int command) { return ::ShowWindow(ToHwnd(window), command) != 0; }

bool User32WindowSystem::ReleaseCapture() { return ::ReleaseCapture() != 0; }

}  // namespace wsys
