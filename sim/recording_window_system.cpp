/*
 * Wraps another window system: each call is passed to inner_ and described as one text line, which
 * is kept in lines_ only while recording is on. Query calls forward first and then write their
 * line with the result. Message calls and ShowWindow write first, so lines from calls made while
 * the target handles a message come after the line of the call that caused them. Handles and
 * processes go through the optional namers, and are printed as plain numbers when none is given.
 */
#include "sim/recording_window_system.h"

#include <cstdio>

namespace sim {
namespace {

// Quotes the text as it is, with no escaping of quotes or control characters inside.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// An absent title prints *, while an empty one prints "", so the two stay apart in the log.
std::string Title(std::optional<std::string_view> title) { return title ? Quoted(*title) : "*"; }

// Only four messages are named; any other is printed in upper-case hex with at least four digits,
// so 16 becomes "0x0010". The 16-byte buffer holds "0x", eight digits and the terminating zero.
std::string MessageName(unsigned message) {
  switch (message) {
    case wsys::kWmSetText:
      return "WM_SETTEXT";
    case wsys::kWmCommand:
      return "WM_COMMAND";
    case wsys::kWmLButtonDown:
      return "WM_LBUTTONDOWN";
    case wsys::kWmLButtonUp:
      return "WM_LBUTTONUP";
    default:
      break;
  }
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%04X", message);
  return hex;
}

}  // namespace

RecordingWindowSystem::RecordingWindowSystem(wsys::WindowSystem& inner, HandleNamer names, ProcessNamer processNames)
    : inner_(inner), names_(std::move(names)), processNames_(std::move(processNames)) {}

// Goes through Add, so notes obey the recording switch like call lines do.
void RecordingWindowSystem::Note(std::string line) { Add(std::move(line)); }

void RecordingWindowSystem::Add(std::string line) {
  if (recording_) lines_.push_back(std::move(line));
}

// Windows and menus share this namer, since both are passed as a uintptr_t.
std::string RecordingWindowSystem::Name(std::uintptr_t handle) const {
  return names_ ? names_(handle) : std::to_string(handle);
}

std::string RecordingWindowSystem::Message(std::string_view call, wsys::Hwnd window, unsigned message,
                                           std::uintptr_t wParam, std::intptr_t lParam) const {
  std::string line = std::string(call) + "(" + Name(window) + ", " + MessageName(message);
  // For WM_SETTEXT, lParam is read as a pointer to zero-terminated text and printed quoted, and a
  // null pointer prints null. A non-null lParam must therefore point to readable text.
  if (message == wsys::kWmSetText) {
    const char* text = reinterpret_cast<const char*>(lParam);
    line += ", " + std::to_string(static_cast<std::intptr_t>(wParam)) + ", " + (text ? Quoted(text) : "null");
  } else if (wParam != 0 || lParam != 0) {
    line += ", " + std::to_string(static_cast<std::intptr_t>(wParam)) + ", " + std::to_string(lParam);
  }
  return line + ")";
}

wsys::Hwnd RecordingWindowSystem::FindWindowA(std::string_view className, std::optional<std::string_view> title) {
  const wsys::Hwnd found = inner_.FindWindowA(className, title);
  // Written after the call, so the line shows the found window, or the namer's name for 0 when
  // nothing was found.
  Add("FindWindowA(" + std::string(className) + ", " + Title(title) + ") -> " + Name(found));
  return found;
}

wsys::Hwnd RecordingWindowSystem::FindWindowExA(wsys::Hwnd parent, wsys::Hwnd childAfter, std::string_view className,
                                                std::optional<std::string_view> title) {
  const wsys::Hwnd found = inner_.FindWindowExA(parent, childAfter, className, title);
  Add("FindWindowExA(" + Name(parent) + ", " + Name(childAfter) + ", " + std::string(className) + ", " + Title(title) +
      ") -> " + Name(found));
  return found;
}

int RecordingWindowSystem::GetWindowTextLengthA(wsys::Hwnd window) {
  const int length = inner_.GetWindowTextLengthA(window);
  Add("GetWindowTextLengthA(" + Name(window) + ") -> " + std::to_string(length));
  return length;
}

std::string RecordingWindowSystem::GetWindowTextA(wsys::Hwnd window, int capacity) {
  std::string text = inner_.GetWindowTextA(window, capacity);
  Add("GetWindowTextA(" + Name(window) + ", " + std::to_string(capacity) + ") -> " + Quoted(text));
  return text;
}

wsys::ProcessId RecordingWindowSystem::GetWindowProcessId(wsys::Hwnd window) {
  const wsys::ProcessId process = inner_.GetWindowProcessId(window);
  Add("GetWindowProcessId(" + Name(window) + ") -> " +
      (processNames_ ? processNames_(process) : std::to_string(process)));
  return process;
}

wsys::Hmenu RecordingWindowSystem::GetMenu(wsys::Hwnd window) {
  const wsys::Hmenu menu = inner_.GetMenu(window);
  Add("GetMenu(" + Name(window) + ") -> " + Name(menu));
  return menu;
}

wsys::Hmenu RecordingWindowSystem::GetSubMenu(wsys::Hmenu menu, int position) {
  const wsys::Hmenu submenu = inner_.GetSubMenu(menu, position);
  Add("GetSubMenu(" + Name(menu) + ", " + std::to_string(position) + ") -> " + Name(submenu));
  return submenu;
}

int RecordingWindowSystem::GetMenuItemID(wsys::Hmenu menu, int position) {
  const int id = inner_.GetMenuItemID(menu, position);
  Add("GetMenuItemID(" + Name(menu) + ", " + std::to_string(position) + ") -> " + std::to_string(id));
  return id;
}

// The line goes first: what the target does meanwhile may make calls of its own.
std::intptr_t RecordingWindowSystem::SendMessageA(wsys::Hwnd window, unsigned message, std::uintptr_t wParam,
                                                  std::intptr_t lParam) {
  Add(Message("SendMessageA", window, message, wParam, lParam));
  return inner_.SendMessageA(window, message, wParam, lParam);
}

std::optional<std::intptr_t> RecordingWindowSystem::SendMessageTimeoutA(wsys::Hwnd window, unsigned message,
                                                                        std::uintptr_t wParam, std::intptr_t lParam,
                                                                        int timeoutMs) {
  // The timeout and the result are not written, so a timed-out send reads the same as an answered
  // one.
  Add(Message("SendMessageTimeoutA", window, message, wParam, lParam));
  return inner_.SendMessageTimeoutA(window, message, wParam, lParam, timeoutMs);
}

bool RecordingWindowSystem::PostMessageA(wsys::Hwnd window, unsigned message, std::uintptr_t wParam,
                                         std::intptr_t lParam) {
  Add(Message("PostMessageA", window, message, wParam, lParam));
  // The line records only the attempt; whether the post succeeded is not written.
  return inner_.PostMessageA(window, message, wParam, lParam);
}

std::vector<std::string> RecordingWindowSystem::GetMenuResources(wsys::Hwnd window) {
  std::vector<std::string> menus = inner_.GetMenuResources(window);
  // Only the number of templates is written, not their bytes.
  Add("GetMenuResources(" + Name(window) + ") -> " + std::to_string(menus.size()));
  return menus;
}

bool RecordingWindowSystem::IsWindowVisible(wsys::Hwnd window) {
  const bool visible = inner_.IsWindowVisible(window);
  Add("IsWindowVisible(" + Name(window) + ") -> " + (visible ? "1" : "0"));
  return visible;
}

bool RecordingWindowSystem::ShowWindow(wsys::Hwnd window, int command) {
  // Written before the call, and the result is not recorded.
  Add("ShowWindow(" + Name(window) + ", " + std::to_string(command) + ")");
  return inner_.ShowWindow(window, command);
}

}  // namespace sim
