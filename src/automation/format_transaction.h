// The format transaction: makes the messenger display the screen name in one
// given form by driving its Format Screen Name dialog as a user would. It is
// synchronous and pumps events in every pass of its waits, so the rest of the
// program keeps running inside it.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "automation/messenger_windows.h"
#include "automation/transaction_host.h"

namespace automation {

// How long any one wait of a transaction may last before the messenger is
// taken as not answering.
inline constexpr std::int64_t kMessengerAnswerTimeoutMs = 5000;

// After a pass that found nothing to go on with, the transaction sleeps until
// input arrives or this long, so that it does not spin the processor.
inline constexpr int kPassIdleMs = 1;

// How often a wait makes sure that the messenger is still there: each pass
// looks for its windows, so a messenger that quits shows as nothing found,
// and this only tells that apart from one that is slow.
inline constexpr int kStillThereEveryMs = 10;

// How long the submit waits for the dialog to have been on the screen once.
inline constexpr int kDialogShowWaitMs = 250;

// A submit that brought no answer and left the dialog open this long was
// lost (under Wine a window that takes the keyboard between the button's
// mouse down and up loses the click) and is pressed again. Three times the
// slowest answer seen from messengers, so a slow one is not pressed twice.
inline constexpr std::int64_t kSubmitAgainAfterMs = 1500;

// How long the program, when it ends in the middle of a transaction, goes on
// closing what the transaction opened in the messenger.
inline constexpr int kCloseOnEndBoundMs = 1000;

// The four actions on the dialog of the given messenger. The two sends
// return false when the messenger did not handle them in time (a hung
// messenger); the command is not sent at all, and false returned, when the
// messenger's menu has no format command.
bool OpenFormatDialog(const MessengerWindows& windows, const Messenger& messenger);
bool SetFormatText(const MessengerWindows& windows, const Messenger& messenger, std::string_view text);
void SubmitFormatDialog(const MessengerWindows& windows, const Messenger& messenger);
void DismissFormatDialog(const MessengerWindows& windows, const Messenger& messenger);

// The same on whichever messenger runs now.
inline bool OpenFormatDialog(const MessengerWindows& windows) { return OpenFormatDialog(windows, windows.Locate()); }
inline bool SetFormatText(const MessengerWindows& windows, std::string_view text) {
  return SetFormatText(windows, windows.Locate(), text);
}
inline void SubmitFormatDialog(const MessengerWindows& windows) { SubmitFormatDialog(windows, windows.Locate()); }
inline void DismissFormatDialog(const MessengerWindows& windows) { DismissFormatDialog(windows, windows.Locate()); }

class FormatTransaction {
 public:
  FormatTransaction(const MessengerWindows& messenger, TransactionHost& host) : messenger_(messenger), host_(host) {}

  // Applies one frame. One transaction runs at a time: a request made while
  // one runs (from inside its pumps) is queued and runs when it has ended.
  void ApplyFormat(std::string frame);

  // The program is leaving: frames asked for from now on, and those queued,
  // are dropped; a transaction under way is left to the end of the program.
  void TakeNoMoreFrames() {
    takingFrames_ = false;
    queued_.clear();
  }

  // A transaction is under way; playback ticks skip their frame meanwhile.
  bool Running() const { return running_; }

  // The messenger the running transaction addresses, or the last one did;
  // none before the first.
  const Messenger& Target() const { return target_; }

  // The program is ending in the middle of a transaction, or after a fault
  // cut one short: presses the answer boxes and dismisses the dialog until
  // none is left or kCloseOnEndBoundMs have passed, running nothing of the
  // program's meanwhile, so the messenger is not left with a dialog the
  // concealment has hidden. Nothing to do otherwise.
  void CloseWhatItOpened();

 private:
  enum class Outcome { Accepted, Refused, NoAnswer, NoFormatCommand };

  Outcome Run(const std::string& frame);
  template <typename Pass>
  bool Wait(Pass pass);
  bool CloseBox(std::string_view title);
  void Conceal(MessengerWindow window);
  // The frame under way hides the messenger's windows.
  bool Concealing();
  bool Abandon();
  FormatFailure WhyNoAnswer() const;
  // A send made at `sentAtMs` failed.
  Outcome SendFailed(std::int64_t sentAtMs);
  // The dialog's name field holds exactly `frame` (or there is none).
  bool NameFieldHolds(const std::string& frame) const;

  const MessengerWindows& messenger_;
  TransactionHost& host_;
  // The messenger the running transaction addresses; kept afterwards, so
  // the next one keeps to the same messenger while it runs.
  Messenger target_;
  bool running_ = false;
  bool frameWhilePlaying_ = false;  // the frame under way began while playing
  bool cutShort_ = false;
  // The frame under way gave up because a send to the messenger timed out.
  bool sendTimedOut_ = false;
  bool takingFrames_ = true;
  std::deque<std::string> queued_;
};

}  // namespace automation
