#include "platform/win32/user32_window_system.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "platform/win32/window_text.h"
#include "platform/window_text_limit.h"

namespace wsys {
namespace {

HWND ToHwnd(Hwnd window) { return reinterpret_cast<HWND>(window); }
Hwnd FromHwnd(HWND window) { return reinterpret_cast<Hwnd>(window); }
HMENU ToHmenu(Hmenu menu) { return reinterpret_cast<HMENU>(menu); }
Hmenu FromHmenu(HMENU menu) { return reinterpret_cast<Hmenu>(menu); }

// user32 wants zero-terminated strings; a missing title is a null pointer.
struct CString {
  explicit CString(std::optional<std::string_view> text) : present(text.has_value()), value(text.value_or("")) {}
  const char* get() const { return present ? value.c_str() : nullptr; }
  bool present;
  std::string value;
};

// A control's text (a child window's) lives in the control: it is asked
// for, but never waited on for long.
constexpr UINT kControlTextTimeoutMs = 1000;

bool IsControl(HWND window) { return (::GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD) != 0; }

// Neither the length the control claims nor the count it says it copied is
// trusted: the buffer is capped, and the text ends at its terminating zero,
// which is put at the buffer's end in case the control wrote none.
std::string ControlText(HWND window) {
  DWORD_PTR length = 0;
  if (!::SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kControlTextTimeoutMs, &length))
    return StoredWindowText(window);
  std::vector<char> buffer(WindowTextBufferChars(length), '\0');
  DWORD_PTR copied = 0;
  if (!::SendMessageTimeoutA(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                             SMTO_ABORTIFHUNG, kControlTextTimeoutMs, &copied))
    return StoredWindowText(window);
  buffer.back() = '\0';
  return std::string(buffer.data());
}

// A top-level window's title is read as the system keeps it, without
// sending the window a message: the messenger may hang on another thread of
// this process (the test host), and a send to it would freeze the program's
// watch. (Across processes, Windows answers GetWindowText the same way.)
std::string TextOf(HWND window) { return IsControl(window) ? ControlText(window) : StoredWindowText(window); }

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

int User32WindowSystem::GetWindowTextLengthA(Hwnd window) {
  return static_cast<int>(TextOf(ToHwnd(window)).size());
}

std::string User32WindowSystem::GetWindowTextA(Hwnd window, int capacity) {
  if (capacity <= 0) return {};
  std::string title = TextOf(ToHwnd(window));
  const std::size_t room = static_cast<std::size_t>(capacity) - 1;
  if (title.size() <= room) return title;
  // Cut to the room left, never through a double-byte character.
  std::size_t end = 0;
  while (end < room) {
    const std::size_t step = ::IsDBCSLeadByteEx(CP_ACP, static_cast<BYTE>(title[end])) ? 2 : 1;
    if (end + step > room) break;
    end += step;
  }
  title.resize(end);
  return title;
}

ProcessId User32WindowSystem::GetWindowProcessId(Hwnd window) {
  DWORD process = 0;
  if (window == 0 || ::GetWindowThreadProcessId(ToHwnd(window), &process) == 0) return 0;
  return process;
}

Hmenu User32WindowSystem::GetMenu(Hwnd window) { return FromHmenu(::GetMenu(ToHwnd(window))); }

Hmenu User32WindowSystem::GetSubMenu(Hmenu menu, int position) {
  return FromHmenu(::GetSubMenu(ToHmenu(menu), position));
}

int User32WindowSystem::GetMenuItemID(Hmenu menu, int position) {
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
  if (::SendMessageTimeoutA(ToHwnd(window), message, wParam, lParam, SMTO_ABORTIFHUNG,
                            static_cast<UINT>(timeoutMs > 0 ? timeoutMs : 0), &result) == 0)
    return std::nullopt;
  return static_cast<std::intptr_t>(result);
}

bool User32WindowSystem::PostMessageA(Hwnd window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  return ::PostMessageA(ToHwnd(window), message, wParam, lParam) != 0;
}

// A window of another thread is shown or hidden without waiting for it: a
// messenger that has stopped handling messages must not freeze the program.
bool User32WindowSystem::ShowWindow(Hwnd window, int command) {
  const HWND handle = ToHwnd(window);
  if (::GetWindowThreadProcessId(handle, nullptr) != ::GetCurrentThreadId())
    return ::ShowWindowAsync(handle, command) != 0;
  return ::ShowWindow(handle, command) != 0;
}

// The window's own style bit, read without a message to its thread.
bool User32WindowSystem::IsWindowVisible(Hwnd window) {
  return (::GetWindowLongA(ToHwnd(window), GWL_STYLE) & WS_VISIBLE) != 0;
}

}  // namespace wsys
