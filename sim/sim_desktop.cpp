/*
 * Keeps a simulated desktop's processes, windows and menus in memory and answers the window-system
 * calls from them. Windows and menus draw handles from one counter, so a handle names at most one
 * of either. A destroyed window or menu stays in its map marked dead, so its name and message log
 * can still be read, while Live and LiveMenu hide it from every other lookup. Top-level windows
 * sit in one front-first list with the topmost ones ahead, and each parent keeps its own list of
 * children. A sent message reaches the owner's OnMessage at once; a posted one waits in the
 * owner's queue until Run delivers it, and that process's OnRun follows.
 */
#include "sim/sim_desktop.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace sim {
namespace {

// Folds only ASCII A to Z; every other byte, non-ASCII letters included, must match exactly.
char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The size check comes first because the three-iterator std::equal reads a.size() elements of b.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

}  // namespace

// The id is the new size, that is index + 1, so the first process is 1 and 0 never names one;
// nothing here removes a process, so ids stay valid.
wsys::ProcessId SimDesktop::AddProcess(std::string name, SimProcess* behaviour) {
  processes_.push_back(Process{std::move(name), behaviour, {}});
  return static_cast<wsys::ProcessId>(processes_.size());
}

// An unknown id is ignored.
void SimDesktop::SetHung(wsys::ProcessId process, bool hung) {
  if (Process* record = ProcessById(process)) record->hung = hung;
}

bool SimDesktop::IsHung(wsys::ProcessId process) const {
  // Id 0 and ids past the count are checked before indexing and give false.
  return process != 0 && process <= processes_.size() && processes_[process - 1].hung;
}

// Maps id to index id - 1 (id 3 is processes_[2]). The pointer points into the vector, so an
// AddProcess can invalidate it.
SimDesktop::Process* SimDesktop::ProcessById(wsys::ProcessId process) {
  if (process == 0 || process > processes_.size()) return nullptr;
  return &processes_[process - 1];
}

// A destroyed window gives null, just as an unknown handle does.
SimDesktop::Window* SimDesktop::Live(wsys::Hwnd window) {
  const auto it = windows_.find(window);
  return it != windows_.end() && it->second.alive ? &it->second : nullptr;
}

const SimDesktop::Window* SimDesktop::Live(wsys::Hwnd window) const {
  const auto it = windows_.find(window);
  return it != windows_.end() && it->second.alive ? &it->second : nullptr;
}

SimDesktop::Menu* SimDesktop::LiveMenu(wsys::Hmenu menu) {
  const auto it = menus_.find(menu);
  return it != menus_.end() && it->second.alive ? &it->second : nullptr;
}

wsys::Hwnd SimDesktop::AddWindow(const WindowParams& params) {
  // Both checks run before NewHandle, so a rejected call uses up no handle.
  if (!ProcessById(params.owner)) throw std::invalid_argument("AddWindow: no such process");
  if (params.parent != 0 && !Live(params.parent)) throw std::invalid_argument("AddWindow: no such parent");
  const wsys::Hwnd handle = NewHandle();
  // operator[] default-constructs the record with alive set to true. std::map references stay
  // valid across this insertion, so the later Live(params.parent) is still sound.
  Window& window = windows_[handle];
  window.owner = params.owner;
  window.parent = params.parent;
  window.className = params.className;
  window.text = params.text;
  window.name = params.name;
  window.visible = params.visible;
  if (params.parent != 0) {
    // A child goes to the end of its parent's list, and its topmost and atBack settings are
    // ignored.
    Live(params.parent)->children.push_back(handle);
  } else {
    window.topmost = params.topmost;
    PlaceTopLevel(handle, params.atBack);
  }
  return handle;
}

// In front goes behind the topmost windows unless the window is one itself.
void SimDesktop::PlaceTopLevel(wsys::Hwnd window, bool atBack) {
  // At the back the topmost flag is not consulted; SendToBack clears it before it gets here.
  if (atBack) {
    topLevel_.push_back(window);
    return;
  }
  auto pos = topLevel_.begin();
  // Skips the leading run of topmost windows. Example: with [T1, T2, A] where T1 and T2 are
  // topmost, a plain window B gives [T1, T2, B, A], and a topmost one goes ahead of T1. Every
  // entry must be live, because Live(*pos) is dereferenced.
  if (!Live(window)->topmost)
    while (pos != topLevel_.end() && Live(*pos)->topmost) ++pos;
  topLevel_.insert(pos, window);
}

void SimDesktop::Unlink(wsys::Hwnd window) {
  const Window* record = Live(window);
  // Removes the window from whichever list holds it. It needs the window, and its parent if it has
  // one, to be live.
  std::vector<wsys::Hwnd>& list = record->parent != 0 ? Live(record->parent)->children : topLevel_;
  list.erase(std::remove(list.begin(), list.end(), window), list.end());
}

void SimDesktop::Destroy(wsys::Hwnd window) {
  Window* record = Live(window);
  if (!record) return;
  // The list is copied because each recursive Destroy unlinks that child from record->children,
  // which would break the loop if it iterated the live vector.
  const std::vector<wsys::Hwnd> children = record->children;
  for (const wsys::Hwnd child : children) Destroy(child);
  Unlink(window);
  // The menu bar and its submenus die with the window.
  if (record->menu != 0) FreeMenu(record->menu);
  record->menu = 0;
  record->children.clear();
  // The record stays in windows_, so MessagesOf and NameOf still find it.
  record->alive = false;
}

void SimDesktop::BringToFront(wsys::Hwnd window) {
  const Window* record = Live(window);
  // Child windows are not reordered. Re-placing puts the window behind the topmost ones unless it
  // is topmost itself.
  if (!record || record->parent != 0) return;
  Unlink(window);
  PlaceTopLevel(window, false);
}

void SimDesktop::SendToBack(wsys::Hwnd window) {
  Window* record = Live(window);
  if (!record || record->parent != 0) return;
  // Clearing the flag keeps every topmost window ahead of the rest of topLevel_.
  record->topmost = false;
  Unlink(window);
  PlaceTopLevel(window, true);
}

void SimDesktop::SetText(wsys::Hwnd window, std::string text) {
  // Unlike WM_SETTEXT through SendMessageA, this logs nothing and calls no behaviour.
  if (Window* record = Live(window)) record->text = std::move(text);
}

wsys::Hmenu SimDesktop::AddMenu(std::string name) {
  const wsys::Hmenu handle = NewHandle();
  menus_[handle].name = std::move(name);
  return handle;
}

void SimDesktop::AppendCommand(wsys::Hmenu menu, int id) {
  // A command item has submenu 0.
  if (Menu* record = LiveMenu(menu)) record->items.push_back(MenuItem{id, 0});
}

void SimDesktop::AppendSubmenu(wsys::Hmenu menu, wsys::Hmenu submenu) {
  // A submenu item has id -1, which GetMenuItemID also returns for it.
  if (Menu* record = LiveMenu(menu)) record->items.push_back(MenuItem{-1, submenu});
}

void SimDesktop::SetMenuBar(wsys::Hwnd window, wsys::Hmenu menu) {
  // Only top-level windows take a bar. The menu handle is not checked here; GetMenu filters dead
  // menus later.
  if (Window* record = Live(window); record && record->parent == 0) record->menu = menu;
}

// Like DestroyMenu: the submenus go with it.
void SimDesktop::FreeMenu(wsys::Hmenu menu) {
  Menu* record = LiveMenu(menu);
  if (!record) return;
  // The menu is marked dead before recursing, so a submenu reached a second time is skipped by
  // LiveMenu.
  record->alive = false;
  for (const MenuItem& item : record->items)
    if (item.submenu != 0) FreeMenu(item.submenu);
}

bool SimDesktop::Exists(wsys::Hwnd window) const { return Live(window) != nullptr; }

std::string SimDesktop::TextOf(wsys::Hwnd window) const {
  const Window* record = Live(window);
  return record ? record->text : std::string();
}

std::string SimDesktop::ClassOf(wsys::Hwnd window) const {
  const Window* record = Live(window);
  return record ? record->className : std::string();
}

bool SimDesktop::IsVisible(wsys::Hwnd window) const {
  const Window* record = Live(window);
  return record && record->visible;
}

std::vector<wsys::Hwnd> SimDesktop::ChildrenOf(wsys::Hwnd window) const {
  const Window* record = Live(window);
  return record ? record->children : std::vector<wsys::Hwnd>{};
}

std::vector<wsys::Hwnd> SimDesktop::TopLevelWindows(std::optional<wsys::ProcessId> owner) const {
  std::vector<wsys::Hwnd> result;
  // Keeps the front-first order; with no owner given, every top-level window is returned.
  for (const wsys::Hwnd window : topLevel_)
    if (!owner || Live(window)->owner == *owner) result.push_back(window);
  return result;
}

const std::vector<ReceivedMessage>& SimDesktop::MessagesOf(wsys::Hwnd window) const {
  static const std::vector<ReceivedMessage> kNone;
  // Uses find without a liveness check, so a destroyed window's log stays readable. An unknown
  // handle gets the static empty vector, which outlives the call.
  const auto it = windows_.find(window);
  return it != windows_.end() ? it->second.received : kNone;
}

std::string SimDesktop::NameOf(std::uintptr_t handle) const {
  if (handle == 0) return "0";
  // Windows are tried before menus. For example, an unnamed handle 7 gives "#7".
  if (const auto it = windows_.find(handle); it != windows_.end() && !it->second.name.empty()) return it->second.name;
  if (const auto it = menus_.find(handle); it != menus_.end() && !it->second.name.empty()) return it->second.name;
  return "#" + std::to_string(handle);
}

std::string SimDesktop::ProcessName(wsys::ProcessId process) const {
  // An unknown id is printed as its number.
  if (process == 0 || process > processes_.size()) return std::to_string(process);
  return processes_[process - 1].name;
}

void SimDesktop::Run(std::int64_t nowMs) {
  // The count and observer come before any process runs, so a process's OnRun sees RunsBegun
  // including this pass.
  lastRunAt_ = nowMs;
  ++runsBegun_;
  if (runObserver_) runObserver_(nowMs);

  // Only what was queued before this pass; what a process posts now waits.
  std::vector<std::size_t> due;
  // Snapshotting each queue's size limits this pass to earlier posts, even when a handler posts
  // again.
  for (const Process& process : processes_) due.push_back(process.queue.size());
  for (std::size_t i = 0; i < due.size(); ++i) {
    // A hung process's queue is left untouched, so its messages wait for a later pass.
    if (processes_[i].hung) continue;
    const auto id = static_cast<wsys::ProcessId>(i + 1);
    for (std::size_t n = 0; n < due[i]; ++n) {
      // Copied before pop_front, which destroys the front element.
      const Posted posted = processes_[i].queue.front();
      processes_[i].queue.pop_front();
      Deliver(posted, id);
    }
    if (SimProcess* behaviour = processes_[i].behaviour) behaviour->OnRun(*this, nowMs);
  }
}

void SimDesktop::Deliver(const Posted& posted, wsys::ProcessId process) {
  // A window destroyed since the post gets nothing.
  if (!Live(posted.window)) return;
  // `process` is the owner of the queue the message came from.
  if (SimProcess* behaviour = ProcessById(process)->behaviour)
    behaviour->OnMessage(*this, posted.window, posted.message, posted.wParam, posted.lParam);
}

std::int64_t SimDesktop::NextEventAt() const {
  for (const Process& process : processes_)
    if (!process.hung && !process.queue.empty()) return Now();
  std::int64_t next = std::numeric_limits<std::int64_t>::max();
  for (const Process& process : processes_)
    if (!process.hung && process.behaviour) next = std::min(next, process.behaviour->NextEventAt());
  return next;
}

wsys::Hwnd SimDesktop::FindWindowA(std::string_view className, std::optional<std::string_view> title) {
  return FindWindowExA(0, 0, className, title);
}

wsys::Hwnd SimDesktop::FindWindowExA(wsys::Hwnd parent, wsys::Hwnd childAfter, std::string_view className,
                                     std::optional<std::string_view> title) {
  // A dead parent gives 0. A childAfter that is not in the list also gives 0, and the search
  // starts just past it. A title of nullopt matches any text.
  const std::vector<wsys::Hwnd>* list = &topLevel_;
  if (parent != 0) {
    const Window* record = Live(parent);
    if (!record) return 0;
    list = &record->children;
  }
  auto it = list->begin();
  if (childAfter != 0) {
    it = std::find(list->begin(), list->end(), childAfter);
    if (it == list->end()) return 0;
    ++it;
  }
  for (; it != list->end(); ++it) {
    const Window* candidate = Live(*it);
    if (SameIgnoringCase(candidate->className, className) && (!title || SameIgnoringCase(candidate->text, *title)))
      return *it;
  }
  return 0;
}

int SimDesktop::GetWindowTextLengthA(wsys::Hwnd window) {
  const Window* record = Live(window);
  return record ? static_cast<int>(record->text.size()) : 0;
}

std::string SimDesktop::GetWindowTextA(wsys::Hwnd window, int capacity) {
  const Window* record = Live(window);
  if (!record || capacity <= 0) return {};
  // Capacity counts the terminating null, so at most capacity - 1 characters come back: "Hello"
  // with capacity 3 gives "He".
  return record->text.substr(0, static_cast<std::size_t>(capacity - 1));
}

wsys::ProcessId SimDesktop::GetWindowProcessId(wsys::Hwnd window) {
  const Window* record = Live(window);
  return record ? record->owner : 0;
}

wsys::Hmenu SimDesktop::GetMenu(wsys::Hwnd window) {
  const Window* record = Live(window);
  // A freed or unset menu gives 0.
  return record && LiveMenu(record->menu) ? record->menu : 0;
}

wsys::Hmenu SimDesktop::GetSubMenu(wsys::Hmenu menu, int position) {
  const Menu* record = LiveMenu(menu);
  // An out-of-range position gives 0, and so does a command item, whose submenu is 0.
  if (!record || position < 0 || static_cast<std::size_t>(position) >= record->items.size()) return 0;
  return record->items[static_cast<std::size_t>(position)].submenu;
}

int SimDesktop::GetMenuItemID(wsys::Hmenu menu, int position) {
  const Menu* record = LiveMenu(menu);
  if (!record || position < 0 || static_cast<std::size_t>(position) >= record->items.size()) return -1;
  const MenuItem& item = record->items[static_cast<std::size_t>(position)];
  return item.submenu != 0 ? -1 : item.id;
}

std::intptr_t SimDesktop::SendMessageA(wsys::Hwnd window, unsigned message, std::uintptr_t wParam,
                                       std::intptr_t lParam) {
  Window* record = Live(window);
  if (!record || IsHung(record->owner)) return 0;  // a plain send to a hung window would never return
  ReceivedMessage logged{message, wParam, {}, false};
  // lParam is read as a C string, with null taken as empty. The text is stored before the
  // behaviour runs, so OnMessage sees the new text. The call returns 1 for WM_SETTEXT and 0
  // otherwise.
  if (message == wsys::kWmSetText) {
    const char* text = reinterpret_cast<const char*>(lParam);
    logged.text = text ? text : "";
    record->text = logged.text;
  }
  record->received.push_back(std::move(logged));
  if (SimProcess* behaviour = ProcessById(record->owner)->behaviour)
    behaviour->OnMessage(*this, window, message, wParam, lParam);
  return message == wsys::kWmSetText ? 1 : 0;
}

std::optional<std::intptr_t> SimDesktop::SendMessageTimeoutA(wsys::Hwnd window, unsigned message,
                                                             std::uintptr_t wParam, std::intptr_t lParam,
                                                             int timeoutMs) {
  const Window* record = Live(window);
  if (!record) return std::nullopt;
  if (IsHung(record->owner)) {
    // The hook is given the full timeout, and nothing is logged.
    if (blockedWait_) blockedWait_(timeoutMs);
    return std::nullopt;
  }
  // Not hung, so it is a plain send, which logs the message and returns its result.
  return SendMessageA(window, message, wParam, lParam);
}

bool SimDesktop::PostMessageA(wsys::Hwnd window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  Window* record = Live(window);
  if (!record) return false;
  // The message is logged now. If the window dies before Run, Deliver drops it, but the log entry
  // stays.
  ReceivedMessage logged{message, wParam, {}, true};
  // Its text pointer would not outlive the call, so it is not queued; as
  // on Windows, a posted WM_SETTEXT fails.
  if (message == wsys::kWmSetText) {
    const char* text = reinterpret_cast<const char*>(lParam);
    logged.text = text ? text : "";
    record->received.push_back(std::move(logged));
    return false;
  }
  record->received.push_back(std::move(logged));
  ProcessById(record->owner)->queue.push_back(Posted{window, message, wParam, lParam});
  return true;
}

std::vector<std::string> SimDesktop::GetMenuResources(wsys::Hwnd window) {
  const Window* record = Live(window);
  if (!record) return {};
  const SimProcess* behaviour = ProcessById(record->owner)->behaviour;
  return behaviour ? behaviour->MenuResources() : std::vector<std::string>{};
}

bool SimDesktop::ShowWindow(wsys::Hwnd window, int command) {
  Window* record = Live(window);
  if (!record) return false;
  const bool wasVisible = record->visible;
  // Any command other than hide shows the window. The previous visibility is returned, as
  // ShowWindow does.
  record->visible = command != wsys::kSwHide;
  return wasVisible;
}

}  // namespace sim
