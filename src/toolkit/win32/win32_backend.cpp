#include "toolkit/win32/win32_backend.h"

#include <windows.h>

#include <commctrl.h>
#include <mmsystem.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/win32/exception_barrier.h"
#include "toolkit/win32/form_window.h"
#include "toolkit/win32/gdi_resources.h"
#include "toolkit/win32/input_box.h"
#include "toolkit/win32/input_pump.h"
#include "toolkit/win32/keyboard_keeper.h"
#include "toolkit/win32/modal_timers.h"
#include "toolkit/win32/win32_message_pump.h"
#include "toolkit/win32/window_kinds.h"
#include "toolkit/win32/window_registry.h"

namespace toolkit::win32 {
namespace {

BOOL CALLBACK EndBox(HWND window, LPARAM) {
  if (IsBox(window)) ::EndDialog(window, IDCANCEL);
  return TRUE;
}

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

// What the program's other windows do while a loop of the system's runs.
enum class OtherWindows { TakeInput, Disabled };

}  // namespace

struct Win32Backend::State {
  explicit State(std::function<TimerHost*()> host) : timers(barrier, std::move(host)) {}

  // The end of the program: every window closes at once, and the boxes'
  // loops end at their next turn.
  void CloseEverything() {
    ended = true;
    windows.CloseAll();
    ::EnumThreadWindows(::GetCurrentThreadId(), &EndBox, 0);
  }

  // Runs one of the system's modal loops (a box, the move loop) instead of
  // the program's own: the model's timers go on inside it, the controls
  // show the model as it is when it begins, and what a handler raised
  // inside comes out once it is over. Nothing runs once the program has
  // ended.
  template <typename Loop>
  void RunModal(HWND owner, OtherWindows others, Loop&& loop) {
    barrier.RethrowPending();
    if (ended) return;
    refresh.All();
    pump.LoopRan();
    {
      std::optional<OtherWindowsDisabled> disabled;
      if (others == OtherWindows::Disabled) disabled.emplace(windows.Open(), owner);
      ModalTimers::Scope running(timers);
      loop();
    }
    barrier.RethrowPending();
  }

  ExceptionBarrier barrier;
  GdiResources gdi;
  ModalTimers timers;
  NativeRefresh refresh;
  WindowServices services{gdi, barrier, timers, refresh};
  WindowRegistry windows{services};
  InputPump pump{barrier, refresh, windows};
  KeyboardKeeper keyboard;
  bool ended = false;
  bool shortWaits = false;  // the 1 ms timer tick is asked for
};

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
}

std::int64_t Win32Backend::NowMs() { return MonotonicMs(); }

void Win32Backend::DispatchPendingInput() {
  state_->windows.FreeClosed();
  state_->pump.DispatchPending();
}

void Win32Backend::WaitForInput(int maxMs) { state_->pump.Wait(maxMs); }

void Win32Backend::ShowMessageBox(std::string_view text, MsgBoxIcon icon, std::string_view title) {
  const std::string body(text), caption(title);
  HWND owner = state_->windows.BoxOwner();
  state_->RunModal(owner, OtherWindows::Disabled, [&] {
    // In front even when raised by a timer while another program is in front.
    ::MessageBoxA(owner, body.c_str(), caption.c_str(),
                  MB_OK | MB_SETFOREGROUND | static_cast<UINT>(icon) |
                      (owner ? 0u : static_cast<UINT>(MB_TASKMODAL)));
  });
}

InputBoxAnswer Win32Backend::ShowInputBox(std::string_view prompt, std::string_view title,
                                          std::string_view defaultText) {
  HWND owner = state_->windows.BoxOwner();
  std::optional<InputBoxAnswer> answer;
  state_->RunModal(owner, OtherWindows::Disabled,
                   [&] { answer = RunInputBox(owner, prompt, title, defaultText); });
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
  FormWindow* window = state.windows.Find(form);
  switch (event) {
    case FormEvent::Loaded:
      if (!state.ended) state.windows.Open(form);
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
      if (window) state.windows.Close(window);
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
  FormWindow* window = state_->windows.Find(form);
  if (!window) return;
  constexpr auto kMoveByCaption = static_cast<WPARAM>(static_cast<INT_PTR>(static_cast<std::int16_t>(0xF012)));
  HWND handle = window->Handle();
  state_->RunModal(handle, OtherWindows::TakeInput, [handle] {
    ::ReleaseCapture();
    ::SendMessageA(handle, WM_SYSCOMMAND, kMoveByCaption, 0);
  });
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

void Win32Backend::NoteKeyboardOwner() { state_->keyboard.NoteOwner(); }
void Win32Backend::TakeKeyboardBackFrom(std::uint32_t process) { state_->keyboard.TakeBack(process, true); }
void Win32Backend::KeepKeyboardFrom(std::uint32_t process) { state_->keyboard.TakeBack(process, false); }

void Win32Backend::DrawPicturesWith(PictureMaker maker) { state_->gdi.SetPictureMaker(maker); }

std::uintptr_t Win32Backend::NativeHandleOf(const Form& form) const {
  const FormWindow* window = state_->windows.Find(form);
  return window ? reinterpret_cast<std::uintptr_t>(window->Handle()) : 0;
}

std::uintptr_t Win32Backend::NativeHandleOf(const Control& control) const {
  for (const auto& window : state_->windows.Open())
    if (HWND child = window->NativeOf(control)) return reinterpret_cast<std::uintptr_t>(child);
  return 0;
}

}  // namespace toolkit::win32
