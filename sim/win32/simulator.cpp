#include "sim/win32/simulator.h"

#include <algorithm>
#include <cstdio>

namespace messenger_sim {
namespace {

constexpr char kTimerWindowClass[] = "MessengerSimTimers";
constexpr UINT_PTR kSignOnTimer = 1;
constexpr UINT_PTR kAnswerTimer = 2;
constexpr UINT_PTR kDropBuddyListTimer = 3;
constexpr UINT_PTR kStatusBoxTimer = 4;
constexpr UINT kAnswerNow = WM_APP + 1;

bool RegisterTimerWindowClass(WNDPROC procedure) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  if (GetClassInfoExA(instance, kTimerWindowClass, &windowClass)) return true;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kTimerWindowClass;
  return RegisterClassExA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

Simulator::Simulator(const MessengerSimOptions& options, HANDLE stopEvent)
    : options_(options),
      stopEvent_(stopEvent),
      policy_(options.screenName, options.refuseEvery),
      displayForm_(options.screenName) {}

Simulator::~Simulator() { Shutdown(); }

int Simulator::Run() {
  if (!options_.logFile.empty() && !log_.Open(options_.logFile, options_.fineLogTimes)) {
    std::fprintf(stderr, "messenger-sim: cannot write the log file \"%s\"\n", options_.logFile.c_str());
    return 1;
  }
  log_.Write("started");
  if (!CreateTimerWindow()) {
    std::fprintf(stderr, "messenger-sim: cannot create a window (error %lu)\n", GetLastError());
    return 1;
  }
  if (options_.signOnAfterMs > 0) {
    SetTimer(timerWindow_, kSignOnTimer, static_cast<UINT>(options_.signOnAfterMs), nullptr);
  } else {
    SignOn();
  }

  MSG message;
  while (!ended_) {
    bool quit = false;
    while (!ended_ && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        quit = true;
        break;
      }
      if (!DispatchToDialog(message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
    }
    if (quit || ended_ || StopRequested()) break;
    DropClosedDialogs();
    // Showing makes work of its own (painting); the queue is looked at again.
    if (ShowWaitingDialogs()) continue;
    if (HangDue()) {
      if (Hang()) continue;
      break;
    }
    const DWORD handles = stopEvent_ ? 1 : 0;
    MsgWaitForMultipleObjectsEx(handles, stopEvent_ ? &stopEvent_ : nullptr, INFINITE, QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
  }
  Shutdown();
  return exitCode_;
}

bool Simulator::CreateTimerWindow() {
  if (!RegisterTimerWindowClass(&Simulator::TimerProcedure)) return false;
  timerWindow_ = CreateWindowExA(0, kTimerWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
  if (!timerWindow_) return false;
  SetWindowLongPtrA(timerWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  return true;
}

LRESULT CALLBACK Simulator::TimerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<Simulator*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self && message == WM_TIMER) {
    if (wParam == kStatusBoxTimer) {
      if (self->signedOn_) self->OpenBox(BoxKind::Status);
      return 0;
    }
    KillTimer(window, wParam);
    if (wParam == kSignOnTimer) self->SignOn();
    if (wParam == kAnswerTimer) self->Answer();
    if (wParam == kDropBuddyListTimer) self->DropBuddyList();
    return 0;
  }
  if (self && message == kAnswerNow) {
    self->Answer();
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void Simulator::SignOn() {
  if (signedOn_) return;
  buddyList_ = std::make_unique<BuddyListWindow>(BuddyListWindow::Handlers{
      .onFormatCommand = [this] { OnFormatCommand(); },
      .onClosed = [this] { ended_ = ended_ || !buddyListDropped_; },
  });
  if (!buddyList_->Create(displayForm_, !options_.inBackground)) {
    std::fprintf(stderr, "messenger-sim: cannot create the buddy list (error %lu)\n", GetLastError());
    buddyList_.reset();
    exitCode_ = 1;
    ended_ = true;
    return;
  }
  signedOn_ = true;
  log_.Write("signed-on", displayForm_);
  if (options_.conversationWindow && !OpenConversation()) {
    std::fprintf(stderr, "messenger-sim: cannot create the conversation window (error %lu)\n", GetLastError());
    exitCode_ = 1;
    ended_ = true;
    return;
  }
  if (options_.statusBox) OpenBox(BoxKind::Status);
  if (options_.statusBoxEveryMs > 0)
    SetTimer(timerWindow_, kStatusBoxTimer, static_cast<UINT>(options_.statusBoxEveryMs), nullptr);
}

// Opened at every sign-on unless it is still open from the last one; it
// outlives a sign-off, as a conversation window does.
bool Simulator::OpenConversation() {
  if (conversation_ && conversation_->IsOpen()) return true;
  conversation_ = std::make_unique<ConversationWindow>(ConversationWindow::Handlers{
      .onTextChanged = [this](const std::string& text) { log_.Write("conversation-text", text); },
  });
  if (!conversation_->Create(!options_.inBackground)) return false;
  log_.Write("conversation-opened");
  return true;
}

// The send that brings this returns at once: the dialog is made hidden and
// shows when the thread is next idle.
void Simulator::OnFormatCommand() {
  log_.Write("format-command");
  if (formatDialog_ && formatDialog_->IsOpen()) return;
  auto dialog = std::make_unique<FormatDialog>(clock_, log_, FormatDialog::Handlers{
                                                                 .onSubmit = [this](const std::string& text) {
                                                                   OnSubmit(text);
                                                                 },
                                                             });
  if (!dialog->Create(buddyList_->Handle(), displayForm_)) return;
  formatDialog_ = dialog.get();
  ++formatDialogs_;
  dialogs_.push_back(std::move(dialog));
}

// One answer at a time: a press while the last one is still due is lost,
// unless every press is answered, each after the delay from its own press.
void Simulator::OnSubmit(const std::string& text) {
  log_.Write("submitted", text);
  if (options_.neverAnswer) return;
  if (!pendingAnswers_.empty() && !options_.answerEveryPress) return;
  const std::int64_t nowMs = clock_.NowMs();
  pendingAnswers_.push_back({text, nowMs + options_.answerDelayMs, formatDialogs_});
  if (pendingAnswers_.size() == 1) ScheduleAnswer(nowMs);
}

// For the oldest press. One due already is answered after what is being
// handled now (the press itself), not inside it.
void Simulator::ScheduleAnswer(std::int64_t nowMs) {
  if (pendingAnswers_.empty()) return;
  const std::int64_t waitMs = pendingAnswers_.front().dueMs - nowMs;
  if (waitMs > 0) {
    SetTimer(timerWindow_, kAnswerTimer, static_cast<UINT>(waitMs), nullptr);
  } else {
    PostMessageA(timerWindow_, kAnswerNow, 0, 0);
  }
}

void Simulator::Answer() {
  if (pendingAnswers_.empty()) return;
  const PendingAnswer answer = std::move(pendingAnswers_.front());
  pendingAnswers_.pop_front();
  ScheduleAnswer(clock_.NowMs());
  const std::string& text = answer.text;
  ++answered_;
  if (!policy_.Accept(text)) {
    log_.Write("refused", text);
    OpenBox(BoxKind::Error);
  } else {
    displayForm_ = text;
    if (buddyList_) buddyList_->SetDisplayForm(displayForm_);
    log_.Write("accepted", text);
    // Answering every press, an answer closes only the dialog it was asked
    // from: a dialog opened since stays for its own answer.
    const bool itsDialog = !options_.answerEveryPress || answer.dialog == formatDialogs_;
    if (formatDialog_ && formatDialog_->IsOpen() && itsDialog) formatDialog_->Close();
    OpenBox(BoxKind::Information);
    if (options_.dropBuddyListAfter && answered_ == *options_.dropBuddyListAfter)
      SetTimer(timerWindow_, kDropBuddyListTimer, 1, nullptr);
  }
  // The box just made is neither shown nor pressed until the hang ends.
  if (options_.hangAtAnswer && HangDue() && !Hang()) ended_ = true;
}

// As when the user signs off and on again: the buddy list and the windows it
// owns go, and the buddy list comes back after a while.
void Simulator::DropBuddyList() {
  if (!buddyList_) return;
  buddyListDropped_ = true;
  for (const auto& dialog : dialogs_) dialog->Close();
  buddyList_.reset();
  buddyListDropped_ = false;
  signedOn_ = false;
  log_.Write("buddy-list-closed");
  SetTimer(timerWindow_, kSignOnTimer, static_cast<UINT>(std::max(options_.buddyListBackAfterMs, 1)), nullptr);
}

void Simulator::OpenBox(BoxKind kind) {
  auto box = std::make_unique<AnswerBox>(clock_, log_, kind);
  if (box->Create(buddyList_ ? buddyList_->Handle() : nullptr)) dialogs_.push_back(std::move(box));
}

bool Simulator::DispatchToDialog(MSG& message) {
  for (const auto& dialog : dialogs_)
    if (dialog->IsOpen() && IsDialogMessageA(dialog->Handle(), &message)) return true;
  return false;
}

bool Simulator::ShowWaitingDialogs() {
  bool shown = false;
  for (const auto& dialog : dialogs_) shown = dialog->ShowIfWaiting(!options_.inBackground) || shown;
  return shown;
}

void Simulator::DropClosedDialogs() {
  if (formatDialog_ && !formatDialog_->IsOpen()) formatDialog_ = nullptr;
  std::erase_if(dialogs_, [](const std::unique_ptr<ModelessDialog>& dialog) { return !dialog->IsOpen(); });
}

bool Simulator::HangDue() const {
  return !hangDone_ && options_.hangAfter && signedOn_ && answered_ >= *options_.hangAfter;
}

// For good unless --hang-for gave a length: nothing is handled meanwhile.
// Only the host's stop ends a hang for good.
bool Simulator::Hang() {
  log_.Write("hung");
  const DWORD length = options_.hangForMs > 0 ? static_cast<DWORD>(options_.hangForMs) : INFINITE;
  if (stopEvent_) {
    if (WaitForSingleObject(stopEvent_, length) == WAIT_OBJECT_0) return false;
  } else {
    Sleep(length);
    if (length == INFINITE) return false;
  }
  hangDone_ = true;
  log_.Write("resumed");
  return true;
}

bool Simulator::StopRequested() const { return stopEvent_ && WaitForSingleObject(stopEvent_, 0) == WAIT_OBJECT_0; }

// Dialogs first, while they can still log; then the buddy list, quietly.
void Simulator::Shutdown() {
  if (!timerWindow_) return;
  for (const auto& dialog : dialogs_) dialog->Close();
  dialogs_.clear();
  formatDialog_ = nullptr;
  buddyList_.reset();
  conversation_.reset();
  DestroyWindow(timerWindow_);
  timerWindow_ = nullptr;
  log_.Write("stopped");
}

int RunSimulator(const MessengerSimOptions& options, HANDLE stopEvent) {
  Simulator simulator(options, stopEvent);
  return simulator.Run();
}

}  // namespace messenger_sim
