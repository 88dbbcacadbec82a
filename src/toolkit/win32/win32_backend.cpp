#include "toolkit/win32/win32_backend.h"

#include <windows.h>

#include <commctrl.h>
#include <mmsystem.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/win32/exception_barrier.h"
#include "toolkit/win32/form_window.h"
#include "toolkit/win32/gdi_resources.h"
#include "toolkit/win32/input_box.h"
#include "toolkit/win32/modal_timers.h"
#include "toolkit/win32/win32_message_pump.h"

namespace toolkit::win32 {
namespace {

// The user acting on a control: a key, a button of the mouse or its wheel,
// also on a control's scroll bar. Moving the pointer is not.
bool IsUserAction(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
         (message > WM_MOUSEMOVE && message <= WM_MOUSELAST) ||
         (message > WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

// A pump that comes this soon after the last look at the queue, with no
// wait in between, does not look again: a handler's loop may pump a hundred
// thousand times, and each look costs tens of microseconds under Wine.
constexpr double kLookEveryMs = 1;

bool IsMultiLineEdit(HWND window) {
  char className[16] = {};
  ::GetClassNameA(window, className, sizeof className);
  return lstrcmpiA(className, "Edit") == 0 && (::GetWindowLongPtrA(window, GWL_STYLE) & ES_MULTILINE) != 0;
}

// A message box or the input box: the system's dialog class.
bool IsBox(HWND window) {
  char className[16] = {};
  ::GetClassNameA(window, className, sizeof className);
  return lstrcmpA(className, "#32770") == 0;
}

bool IsOfThisThread(HWND window) {
  return window && ::GetWindowThreadProcessId(window, nullptr) == ::GetCurrentThreadId();
}

BOOL CALLBACK EndBox(HWND window, LPARAM) {
  if (IsBox(window)) ::EndDialog(window, IDCANCEL);
  return TRUE;
}

}  // namespace

struct Win32Backend::State {
  explicit State(std::function<TimerHost*()> host) : timers(barrier, std::move(host)) {}

  FormWindow* Find(const Form& form) const {
    for (const auto& window : windows)
      if (window->Model() == &form) return window.get();
    return nullptr;
  }

  bool IsOpenForm(HWND handle) const {
    return handle && std::any_of(windows.begin(), windows.end(),
                                 [handle](const auto& window) { return window->Handle() == handle; });
  }

  // The first window made that is still open: the main window.
  HWND Owner() const {
    for (const auto& window : windows)
      if (window->Handle()) return window->Handle();
    return nullptr;
  }

  // A box opens in front of the window the user works in, which owns it
  // and so stays beneath it: the program's window that was active last,
  // while it is on the screen, else the main window.
  HWND BoxOwner() const {
    HWND last = services.lastActive;
    if (IsOpenForm(last) && ::IsWindowVisible(last)) return last;
    return Owner();
  }

  void Retire(FormWindow* window) {
    auto found = std::find_if(windows.begin(), windows.end(), [window](const auto& w) { return w.get() == window; });
    if (found == windows.end()) return;
    (*found)->Close();
    retired.push_back(std::move(*found));
    windows.erase(found);
  }

  // The end of the program: every window closes at once, and the boxes'
  // loops end at their next turn.
  void CloseEverything() {
    ended = true;
    while (!windows.empty()) Retire(windows.front().get());
    ::EnumThreadWindows(::GetCurrentThreadId(), &EndBox, 0);
  }

  // The other program's windows show as a frame opens them and may take
  // the foreground, with the keys the user types meanwhile (Windows keeps a
  // program in the background from doing so; Wine does not). The window that
  // had it just before the frame gets it back, this program's or another's
  // (a person chatting goes on typing there), but only from that program:
  // a person who went to another window meanwhile keeps typing there.
  // Nothing is done when the keyboard did not move, so a list the user has
  // opened stays open.
  void TakeKeyboardBack(DWORD process, bool workEnds) {
    HWND before = workEnds ? std::exchange(foregroundAtStart, nullptr) : foregroundAtStart;
    if (!before) return;
    HWND now = ::GetForegroundWindow();
    if (now == before) return;
    if (now) {
      DWORD nowProcess = 0;
      if (!IsOfThisThread(now)) ::GetWindowThreadProcessId(now, &nowProcess);
      if (IsOfThisThread(now) || process == 0 || nowProcess != process) {
        // The user went there: it is what the keyboard goes back to from now.
        if (!workEnds) foregroundAtStart = now;
        return;
      }
    }
    // Mid-frame only for another program: the program's own windows would
    // also get it back from a messenger window that took it after the user
    // clicked into a third program, before a pass could see that click.
    if (!workEnds && IsOfThisThread(before)) return;
    if (!::IsWindow(before) || !::IsWindowVisible(before)) return;
    // A window of that program (one of its notices had the keyboard when
    // the work began) never gets it: that would take it from the window
    // the work is being done in.
    DWORD beforeProcess = 0;
    ::GetWindowThreadProcessId(before, &beforeProcess);
    if (process != 0 && beforeProcess == process) return;
    // A box opened over one of this program's windows takes it in its stead.
    HWND target = before;
    if (IsOfThisThread(target) && !::IsWindowEnabled(target)) target = ::GetWindow(target, GW_ENABLEDPOPUP);
    if (target) ::SetForegroundWindow(target);
  }

  // Closed windows are freed once none of their procedures is running.
  void FreeRetired() {
    if (services.activeProcedures == 0) retired.clear();
  }

  // Keyboard navigation as in a dialog: Tab between the controls; Enter and
  // Esc reach the form as IDOK and IDCANCEL (see FormWindow).
  bool DialogKey(MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
    HWND root = ::GetAncestor(message.hwnd, GA_ROOT);
    if (IsOpenForm(root)) {
      // Esc in a multi-line box is nothing: the box would close its window.
      if (message.wParam == VK_ESCAPE && IsMultiLineEdit(message.hwnd)) return true;
      return ::IsDialogMessageA(root, &message) != 0;
    }
    // A box of this thread's, when a pump runs inside the box's own loop (a
    // timer's transaction): its keys go to it as its loop would send them.
    if (IsOfThisThread(root) && IsBox(root))
      return ::IsDialogMessageA(root, &message) != 0;
    return false;
  }

  ExceptionBarrier barrier;
  GdiResources gdi;
  ModalTimers timers;
  NativeRefresh refresh;
  WindowServices services{gdi, barrier, timers, refresh};
  std::vector<std::unique_ptr<FormWindow>> windows;  // open, in the order made
  std::vector<std::unique_ptr<FormWindow>> retired;
  bool ended = false;
  bool shortWaits = false;  // the 1 ms timer tick is asked for
  HWND foregroundAtStart = nullptr;  // the window that had the keyboard as a frame began
  double lastLookMs = -1e18;  // the last pump that looked at the queue
  bool waitedSinceLook = true;
};

namespace {

// While a box is open, the program's other windows take no input, as with
// the box's owner.
class OtherWindowsDisabled {
 public:
  OtherWindowsDisabled(const std::vector<std::unique_ptr<FormWindow>>& windows, HWND owner) {
    for (const auto& window : windows) {
      HWND handle = window->Handle();
      if (handle && handle != owner && ::IsWindowEnabled(handle)) {
        ::EnableWindow(handle, FALSE);
        disabled_.push_back(handle);
      }
    }
  }
  ~OtherWindowsDisabled() {
    for (HWND handle : disabled_)
      if (::IsWindow(handle)) ::EnableWindow(handle, TRUE);
  }
  OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
  OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

 private:
  std::vector<HWND> disabled_;
};

}  // namespace

Win32Backend::Win32Backend()
    : state_(std::make_unique<State>([this]() -> TimerHost* { return state_->ended ? nullptr : timerHost_; })) {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES;
  ::InitCommonControlsEx(&controls);
  state_->barrier.onCaught = [this] { state_->CloseEverything(); };
  // A modal loop goes on after the timers: they may have changed the model.
  state_->timers.afterTicks = [this] { state_->refresh.All(); };
}

Win32Backend::~Win32Backend() {
  SetShortWaits(false);
  state_->barrier.onCaught = nullptr;
  state_->windows.clear();
  state_->retired.clear();
}

std::int64_t Win32Backend::NowMs() { return MonotonicMs(); }

void Win32Backend::DispatchPendingInput() {
  State& state = *state_;
  state.barrier.RethrowPending();
  state.FreeRetired();
  const double now = PreciseMs();
  state.refresh.IfDue(now);
  if (!state.waitedSinceLook && now - state.lastLookMs < kLookEveryMs) return;
  state.lastLookMs = now;
  state.waitedSinceLook = false;
  MSG message;
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) continue;  // nothing of the program's asks to quit this way
    if (IsUserAction(message.message)) state.refresh.All();
    if (!state.DialogKey(message)) {
      ::TranslateMessage(&message);
      ::DispatchMessageA(&message);
    }
    state.barrier.RethrowPending();
  }
  // Messages sent by other threads run inside PeekMessage.
  state.barrier.RethrowPending();
}

void Win32Backend::WaitForInput(int maxMs) {
  State& state = *state_;
  state.barrier.RethrowPending();
  state.refresh.All();
  state.waitedSinceLook = true;
  WaitForMessageOrTimeout(maxMs);
}

void Win32Backend::ShowMessageBox(std::string_view text, MsgBoxIcon icon, std::string_view title) {
  State& state = *state_;
  state.barrier.RethrowPending();
  if (state.ended) return;
  state.refresh.All();
  state.waitedSinceLook = true;
  const std::string body(text), caption(title);
  HWND owner = state.BoxOwner();
  {
    OtherWindowsDisabled others(state.windows, owner);
    ModalTimers::Scope timers(state.timers);
    // In front even when raised by a timer while another program is in front.
    ::MessageBoxA(owner, body.c_str(), caption.c_str(),
                  MB_OK | MB_SETFOREGROUND | static_cast<UINT>(icon) |
                      (owner ? 0u : static_cast<UINT>(MB_TASKMODAL)));
  }
  state.barrier.RethrowPending();
}

InputBoxAnswer Win32Backend::ShowInputBox(std::string_view prompt, std::string_view title,
                                          std::string_view defaultText) {
  State& state = *state_;
  state.barrier.RethrowPending();
  if (state.ended) return {};
  state.refresh.All();
  state.waitedSinceLook = true;
  HWND owner = state.BoxOwner();
  std::optional<InputBoxAnswer> answer;
  {
    OtherWindowsDisabled others(state.windows, owner);
    ModalTimers::Scope timers(state.timers);
    answer = RunInputBox(owner, prompt, title, defaultText);
  }
  state.barrier.RethrowPending();
  return answer.value_or(InputBoxAnswer{});
}

platform::Path RunningProgramFolder() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    // XP neither ends a cut-off name with a null nor says so: a length that
    // fills the buffer may be cut off.
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return L".";
    if (length < path.size()) {
      std::wstring file(path.data(), length);
      const std::size_t slash = file.find_last_of(L"\\/");
      if (slash == std::wstring::npos) return L".";
      // A drive's root keeps its backslash ("C:\").
      return file.substr(0, slash == 2 && file[1] == L':' ? slash + 1 : slash);
    }
    path.resize(path.size() * 2);
  }
}

platform::Path Win32Backend::ProgramFolder() { return RunningProgramFolder(); }

void Win32Backend::EndProgram() {
  state_->CloseEverything();
  throw ProgramEnded{};
}

void Win32Backend::LetOthersRun(int maxMs) {
  state_->barrier.RethrowPending();
  ::Sleep(static_cast<DWORD>(std::max(maxMs, 0)));
}

void Win32Backend::OnFormEvent(Form& form, FormEvent event) {
  State& state = *state_;
  FormWindow* window = state.Find(form);
  switch (event) {
    case FormEvent::Loaded:
      if (window || state.ended) return;
      state.windows.push_back(std::make_unique<FormWindow>(form, state.services));
      return;
    case FormEvent::Shown:
      // Its first paint shows the model as it is now.
      state.refresh.All();
      if (window) window->SetVisible(true);
      return;
    case FormEvent::Hidden:
      if (window) window->SetVisible(false);
      return;
    case FormEvent::Unloaded:
      if (window) state.Retire(window);
      return;
    case FormEvent::CaptionChanged:
      if (window) window->UpdateCaption();
      return;
  }
}

// The system's move loop of a caption drag: the move command 0xF012
// (SC_MOVE | HTCAPTION), sent as the 16-bit value it once was, widened with
// its sign. The pointer's capture is let go first, or the loop ends at once.
void Win32Backend::BeginMove(const Form& form) {
  FormWindow* window = state_->Find(form);
  if (!window) return;
  state_->refresh.All();
  state_->waitedSinceLook = true;
  constexpr auto kMoveByCaption = static_cast<WPARAM>(static_cast<INT_PTR>(static_cast<std::int16_t>(0xF012)));
  ::ReleaseCapture();
  ::SendMessageA(window->Handle(), WM_SYSCOMMAND, kMoveByCaption, 0);
}

// Windows rounds a wait up to its timer tick, 15.6 ms unless a program asks
// for 1 ms; a transaction that waits 1 ms at a time would take many ticks
// per frame. The finer tick costs power, so it is asked for only while a
// transaction runs.
void Win32Backend::SetShortWaits(bool wanted) {
  if (wanted == state_->shortWaits) return;
  state_->shortWaits = wanted;
  if (wanted)
    ::timeBeginPeriod(1);
  else
    ::timeEndPeriod(1);
}

void Win32Backend::NoteKeyboardOwner() {
  State& state = *state_;
  state.foregroundAtStart = ::GetForegroundWindow();
}

void Win32Backend::TakeKeyboardBackFrom(std::uint32_t process) { state_->TakeKeyboardBack(process, true); }
void Win32Backend::KeepKeyboardFrom(std::uint32_t process) { state_->TakeKeyboardBack(process, false); }

std::uintptr_t Win32Backend::NativeHandleOf(const Form& form) const {
  const FormWindow* window = state_->Find(form);
  return window ? reinterpret_cast<std::uintptr_t>(window->Handle()) : 0;
}

std::uintptr_t Win32Backend::NativeHandleOf(const Control& control) const {
  for (const auto& window : state_->windows)
    if (HWND child = window->NativeOf(control)) return reinterpret_cast<std::uintptr_t>(child);
  return 0;
}

}  // namespace toolkit::win32
