// A window system that passes every call on and writes one line per call,
// for tests that check the order of what the program does.
//
// Line format (handles and processes printed through the namers, so a
// line reads the same in every run):
//   FindWindowA(<class>, <title>) -> <window>
//   FindWindowExA(<parent>, <after>, <class>, <title>) -> <window>
//   GetWindowTextLengthA(<window>) -> <length>
//   GetWindowTextA(<window>, <capacity>) -> "<text>"
//   GetWindowProcessId(<window>) -> <process>
//   GetMenu(<window>) -> <menu>
//   GetSubMenu(<menu>, <position>) -> <menu>
//   GetMenuItemID(<menu>, <position>) -> <id>
//   SendMessageA(<window>, <message>)                      wParam and lParam both 0
//   SendMessageA(<window>, <message>, <wParam>, <lParam>)  wParam as a signed number
//   SendMessageA(<window>, WM_SETTEXT, <wParam>, "<text>")
//   SendMessageTimeoutA(...)                               as SendMessageA
//   PostMessageA(...)                                      as SendMessageA
//   ShowWindow(<window>, <command>)
//   IsWindowVisible(<window>) -> 0 or 1
//   GetMenuResources(<window>) -> <count>
// <title> is "<text>" or * when not given; <message> is WM_SETTEXT,
// WM_COMMAND, WM_LBUTTONDOWN, WM_LBUTTONUP or 0x<hex>.
// Results of the message calls and of ShowWindow are not shown.
// Text is quoted as it is, without escapes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/window_system.h"

namespace sim {

class RecordingWindowSystem final : public wsys::WindowSystem {
 public:
  using HandleNamer = std::function<std::string(std::uintptr_t)>;
  using ProcessNamer = std::function<std::string(wsys::ProcessId)>;

  // Without namers, handles and processes are printed as numbers.
  explicit RecordingWindowSystem(wsys::WindowSystem& inner, HandleNamer names = {}, ProcessNamer processNames = {});

  const std::vector<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  // A marker line of the test's own, such as "pump".
  void Note(std::string line);

  // While off, calls pass on without a line (notes too).
  void SetRecording(bool on) { recording_ = on; }
  bool Recording() const { return recording_; }

  wsys::Hwnd FindWindowA(std::string_view className, std::optional<std::string_view> title) override;
  wsys::Hwnd FindWindowExA(wsys::Hwnd parent, wsys::Hwnd childAfter, std::string_view className,
                           std::optional<std::string_view> title) override;
  int GetWindowTextLengthA(wsys::Hwnd window) override;
  std::string GetWindowTextA(wsys::Hwnd window, int capacity) override;
  wsys::ProcessId GetWindowProcessId(wsys::Hwnd window) override;
  wsys::Hmenu GetMenu(wsys::Hwnd window) override;
  wsys::Hmenu GetSubMenu(wsys::Hmenu menu, int position) override;
  int GetMenuItemID(wsys::Hmenu menu, int position) override;
  std::intptr_t SendMessageA(wsys::Hwnd window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
  std::optional<std::intptr_t> SendMessageTimeoutA(wsys::Hwnd window, unsigned message, std::uintptr_t wParam,
                                                   std::intptr_t lParam, int timeoutMs) override;
  bool PostMessageA(wsys::Hwnd window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool ShowWindow(wsys::Hwnd window, int command) override;
  bool IsWindowVisible(wsys::Hwnd window) override;
  std::vector<std::string> GetMenuResources(wsys::Hwnd window) override;

 private:
  std::string Name(std::uintptr_t handle) const;
  std::string Message(std::string_view call, wsys::Hwnd window, unsigned message, std::uintptr_t wParam,
                      std::intptr_t lParam) const;
  void Add(std::string line);

  wsys::WindowSystem& inner_;
  HandleNamer names_;
  ProcessNamer processNames_;
  bool recording_ = true;
  std::vector<std::string> lines_;
};

}  // namespace sim
