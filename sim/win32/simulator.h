// The messenger's state and its message loop on one thread: signs on,
// opens the format dialog on the menu command, answers submitted frames by
// the rules and options, and hangs when told to.
#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/win32/answer_box.h"
#include "sim/win32/answer_policy.h"
#include "sim/win32/buddy_list_window.h"
#include "sim/win32/conversation_window.h"
#include "sim/win32/format_dialog.h"
#include "sim/win32/messenger_sim.h"
#include "sim/win32/sim_log.h"

namespace messenger_sim {

class Simulator {
 public:
  // `stopEvent` (manual reset; may be null) ends the run once set, even
  // while the simulator hangs on purpose.
  Simulator(const MessengerSimOptions& options, HANDLE stopEvent);
  ~Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  // 0 after a run; 1 when it could not start.
  int Run();

 private:
  static LRESULT CALLBACK TimerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool CreateTimerWindow();

  void SignOn();
  bool OpenConversation();
  void OnFormatCommand();
  void OnSubmit(const std::string& text);
  void ScheduleAnswer(std::int64_t nowMs);
  void Answer();
  void OpenBox(BoxKind kind);

  bool DispatchToDialog(MSG& message);
  bool ShowWaitingDialogs();
  void DropClosedDialogs();
  bool HangDue() const;
  // True when the hang has ended and the loop goes on.
  bool Hang();
  void DropBuddyList();
  bool StopRequested() const;
  void Shutdown();

  MessengerSimOptions options_;
  HANDLE stopEvent_;
  SimClock clock_;
  SimLog log_{clock_};
  AnswerPolicy policy_;
  std::string displayForm_;

  // Timers and self-posted messages go to this message-only window, which
  // no look-up of top-level windows finds.
  HWND timerWindow_ = nullptr;
  std::unique_ptr<BuddyListWindow> buddyList_;
  std::unique_ptr<ConversationWindow> conversation_;
  std::vector<std::unique_ptr<ModelessDialog>> dialogs_;  // oldest first
  FormatDialog* formatDialog_ = nullptr;                  // one of dialogs_ while open

  // A press the server has yet to answer; `dialog` is the serial number of
  // the format dialog it was made on.
  struct PendingAnswer {
    std::string text;
    std::int64_t dueMs;
    std::uint64_t dialog;
  };
  // Oldest first; at most one unless every press is answered. The first
  // has the answer timer (or an answer message) on its way.
  std::deque<PendingAnswer> pendingAnswers_;
  std::uint64_t formatDialogs_ = 0;  // made so far; formatDialog_ is the last
  int answered_ = 0;
  bool hangDone_ = false;
  bool buddyListDropped_ = false;
  bool signedOn_ = false;
  bool ended_ = false;
  int exitCode_ = 0;
};

// Runs a simulator on the calling thread; see Simulator.
int RunSimulator(const MessengerSimOptions& options, HANDLE stopEvent);

}  // namespace messenger_sim
