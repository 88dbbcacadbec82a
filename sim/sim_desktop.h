// An in-memory desktop: processes, their windows and menus, behind the same
// window-system calls the program makes on Windows. Each process runs only
// when the program under test pumps (one Run is one pass of every process),
// so a test controls exactly what another program does between two looks.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window_system.h"
#include "sim/sim_process.h"
#include "toolkit/headless/headless_backend.h"

namespace sim {

// One message as a window got it: sent, or posted (logged when posted, so a
// message still in the queue shows too).
struct ReceivedMessage {
  unsigned message = 0;
  std::uintptr_t wParam = 0;
  std::string text;  // WM_SETTEXT only
  bool posted = false;
  bool operator==(const ReceivedMessage&) const = default;
};

struct WindowParams {
  wsys::ProcessId owner = 0;  // must exist
  wsys::Hwnd parent = 0;      // 0: a top-level window
  std::string className{};
  std::string text{};  // title, or a control's text
  bool visible = true;
  std::string name{};    // for logs; "#<handle>" when empty
  bool atBack = false;   // top level: behind every other instead of in front
  bool topmost = false;  // top level: stays in front of the windows that are not
};

class SimDesktop final : public wsys::WindowSystem, public toolkit::ExternalWorld {
 public:
  SimDesktop() = default;
  SimDesktop(const SimDesktop&) = delete;
  SimDesktop& operator=(const SimDesktop&) = delete;

  // --- building the desktop ---
  // `behaviour` may be null (a program that does nothing) and is not owned.
  wsys::ProcessId AddProcess(std::string name, SimProcess* behaviour = nullptr);
  // A hung process handles nothing: its posted messages wait in its queue,
  // it does not run, and a message sent to it is not handled (a bounded send
  // gives up after its time, which passes through the blocked-wait hook).
  void SetHung(wsys::ProcessId process, bool hung);
  bool IsHung(wsys::ProcessId process) const;
  // How a caller blocked in a call spends time (the program's clock moves).
  void SetBlockedWait(std::function<void(std::int64_t)> wait) { blockedWait_ = std::move(wait); }
  wsys::Hwnd AddWindow(const WindowParams& params);
  // Destroys the window and its children, and the menu bar it holds.
  void Destroy(wsys::Hwnd window);
  void BringToFront(wsys::Hwnd window);
  // Also ends the window's topmost place.
  void SendToBack(wsys::Hwnd window);
  void SetText(wsys::Hwnd window, std::string text);

  wsys::Hmenu AddMenu(std::string name = {});
  void AppendCommand(wsys::Hmenu menu, int id);
  void AppendSubmenu(wsys::Hmenu menu, wsys::Hmenu submenu);
  void SetMenuBar(wsys::Hwnd window, wsys::Hmenu menu);

  // --- observation ---
  bool Exists(wsys::Hwnd window) const;
  std::string TextOf(wsys::Hwnd window) const;  // "" for no window
  std::string ClassOf(wsys::Hwnd window) const;
  bool IsVisible(wsys::Hwnd window) const;
  std::vector<wsys::Hwnd> ChildrenOf(wsys::Hwnd window) const;
  // The top-level windows, front first; of one process when `owner` is given.
  std::vector<wsys::Hwnd> TopLevelWindows(std::optional<wsys::ProcessId> owner = std::nullopt) const;
  // Every message the window got, in order; kept after it is destroyed.
  const std::vector<ReceivedMessage>& MessagesOf(wsys::Hwnd window) const;

  // A handle's debug name (windows and menus, destroyed ones too): "0" for
  // zero, "#<number>" when unnamed or unknown.
  std::string NameOf(std::uintptr_t handle) const;
  std::string ProcessName(wsys::ProcessId process) const;

  // --- time and passes ---
  // The current virtual time; without a clock, the time of the last Run.
  void SetClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }
  std::int64_t Now() const { return clock_ ? clock_() : lastRunAt_; }
  // How many Runs have begun; a process counts its passes with it.
  std::uint64_t RunsBegun() const { return runsBegun_; }
  // Called at the start of every Run (tests mark pumps in call logs with it).
  void SetRunObserver(std::function<void(std::int64_t)> observer) { runObserver_ = std::move(observer); }

  // --- toolkit::ExternalWorld ---
  // Every process in turn: the messages posted to it before this Run began,
  // then its OnRun.
  void Run(std::int64_t nowMs) override;
  std::int64_t NextEventAt() const override;

  // --- wsys::WindowSystem ---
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
  bool IsWindowVisible(wsys::Hwnd window) override { return IsVisible(window); }
  std::vector<std::string> GetMenuResources(wsys::Hwnd window) override;

 private:
  struct Window {
    wsys::ProcessId owner = 0;
    wsys::Hwnd parent = 0;
    std::string className, text, name;
    bool visible = true;
    bool topmost = false;
    bool alive = true;
    wsys::Hmenu menu = 0;
    std::vector<wsys::Hwnd> children;
    std::vector<ReceivedMessage> received;
  };
  struct MenuItem {
    int id = -1;
    wsys::Hmenu submenu = 0;
  };
  struct Menu {
    std::string name;
    std::vector<MenuItem> items;
    bool alive = true;
  };
  struct Posted {
    wsys::Hwnd window;
    unsigned message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
  };
  struct Process {
    std::string name;
    SimProcess* behaviour = nullptr;
    std::deque<Posted> queue;
    bool hung = false;
  };

  Window* Live(wsys::Hwnd window);
  const Window* Live(wsys::Hwnd window) const;
  Menu* LiveMenu(wsys::Hmenu menu);
  Process* ProcessById(wsys::ProcessId process);
  std::uintptr_t NewHandle() { return nextHandle_++; }
  void PlaceTopLevel(wsys::Hwnd window, bool atBack);
  void Unlink(wsys::Hwnd window);
  void FreeMenu(wsys::Hmenu menu);
  void Deliver(const Posted& posted, wsys::ProcessId process);

  std::uintptr_t nextHandle_ = 1;
  std::map<wsys::Hwnd, Window> windows_;  // destroyed ones stay, marked dead
  std::map<wsys::Hmenu, Menu> menus_;
  std::vector<wsys::Hwnd> topLevel_;  // front first
  std::vector<Process> processes_;    // process id = index + 1
  std::function<std::int64_t()> clock_;
  std::function<void(std::int64_t)> runObserver_;
  std::function<void(std::int64_t)> blockedWait_;
  std::int64_t lastRunAt_ = 0;
  std::uint64_t runsBegun_ = 0;
};

}  // namespace sim
