// Runs the forms toolkit model without a screen: a virtual clock that moves
// only while the program waits (or when a test runs the main loop), message
// boxes recorded and closed at once, input-box answers given by the test.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/form.h"

namespace toolkit {

// Something outside the program that runs whenever the program pumps or
// waits: in tests, the other processes of a simulated desktop.
class ExternalWorld {
 public:
  virtual ~ExternalWorld() = default;
  virtual void Run(std::int64_t nowMs) = 0;
  // When the world next has something to do; max() for nothing planned.
  virtual std::int64_t NextEventAt() const { return std::numeric_limits<std::int64_t>::max(); }
};

class HeadlessBackend : public ToolkitBackend {
 public:
  struct MessageBoxRecord {
    std::string text;
    MsgBoxIcon icon;
    std::string title;
    bool operator==(const MessageBoxRecord&) const = default;
  };
  struct InputBoxRecord {
    std::string prompt, title, defaultText;
  };

  std::int64_t NowMs() override { return now_; }
  void DispatchPendingInput() override;
  void WaitForInput(int maxMs) override;
  void ShowMessageBox(std::string_view text, MsgBoxIcon icon, std::string_view title) override;
  InputBoxAnswer ShowInputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) override;
  platform::Path ProgramFolder() override { return programFolder_; }
  [[noreturn]] void EndProgram() override;
  void LetOthersRun(int maxMs) override;
  void BeginMove(const Form& form) override { moves_.push_back(form.Name()); }
  void SetShortWaits(bool wanted) override { shortWaits_ = wanted; }

  // --- set-up and observation by tests ---
  void SetProgramFolder(platform::Path folder) { programFolder_ = std::move(folder); }
  void SetWorld(ExternalWorld* world) { world_ = world; }

  // Time passes while the program is blocked inside a call (a send to a
  // hung window); nothing runs meanwhile.
  void AdvanceClock(std::int64_t ms) { now_ += std::max<std::int64_t>(ms, 0); }

  // The user acts `delayMs` from now, at the first pump after that moment.
  void ScheduleInput(std::int64_t delayMs, std::function<void()> action);

  // Answers for the coming input boxes, in order; none left means Cancel.
  void QueueInputBoxAnswer(std::string answer) { inputAnswers_.push_back({std::move(answer), true}); }
  // An answer with characters the system's code page lacks, which the
  // program receives as `asConverted` (look-alikes, "?").
  void QueueInputBoxAnswerOutsideCodePage(std::string asConverted) {
    inputAnswers_.push_back({std::move(asConverted), false});
  }

  // Runs while a message box is open, before it closes (for instance to let
  // a test see the program's state at that moment).
  std::function<void(const MessageBoxRecord&)> onMessageBox;

  // How long the user takes to close each message box. Meanwhile time passes
  // and the program's timers and the other programs go on, as on Windows,
  // where a box's own loop keeps dispatching. 0: closed at once.
  void SetMessageBoxesOpenFor(std::int64_t ms) { messageBoxOpenMs_ = ms; }
  // The same for the input boxes: the user takes this long to type.
  void SetInputBoxesOpenFor(std::int64_t ms) { inputBoxOpenMs_ = ms; }
  // Runs as an input box opens.
  std::function<void(const InputBoxRecord&)> onInputBox;

  const std::vector<MessageBoxRecord>& MessageBoxes() const { return messageBoxes_; }
  const std::vector<InputBoxRecord>& InputBoxes() const { return inputBoxes_; }
  void ClearMessageBoxes() { messageBoxes_.clear(); }

  // Whether short waits are asked for now.
  bool ShortWaits() const { return shortWaits_; }

  // The names of the forms the user began to move, in order.
  const std::vector<std::string>& Moves() const { return moves_; }

  int Pumps() const { return pumps_; }
  int Waits() const { return waits_; }
  bool Ended() const { return ended_; }

 private:
  struct Scheduled {
    std::int64_t at;
    std::function<void()> action;
  };

  void RunModalLoopUntil(std::int64_t closeAt);

  std::int64_t now_ = 0;
  std::int64_t messageBoxOpenMs_ = 0;
  std::int64_t inputBoxOpenMs_ = 0;
  platform::Path programFolder_ = platform::Path::Current();
  ExternalWorld* world_ = nullptr;
  std::deque<Scheduled> scheduled_;
  std::deque<InputBoxAnswer> inputAnswers_;
  std::vector<MessageBoxRecord> messageBoxes_;
  std::vector<InputBoxRecord> inputBoxes_;
  std::vector<std::string> moves_;
  bool shortWaits_ = false;
  int pumps_ = 0;
  int waits_ = 0;
  bool ended_ = false;
};

}  // namespace toolkit
