// What a format transaction needs from the program that runs it. The
// transaction is a plain synchronous call; the host keeps the program alive
// inside its waits, tells it whether an animation plays, and hears how a
// frame that was not accepted ended.
#pragma once

#include <cstdint>

namespace automation {

enum class FormatFailure {
  Refused,          // the messenger answered with its Error box
  NoAnswer,         // it handles messages but did not finish the frame in time
  NotResponding,    // it stopped handling messages (hung)
  SignedOff,        // its buddy list went away: signed off or closed
  NoFormatCommand,  // its menu has no format command where it keeps it: nothing was sent
};

// The failures after which the transaction gave the frame up, closing what
// it could and showing again what it had hidden.
constexpr bool FrameWasGivenUp(FormatFailure failure) {
  return failure == FormatFailure::NoAnswer || failure == FormatFailure::NotResponding ||
         failure == FormatFailure::SignedOff;
}

class TransactionHost {
 public:
  virtual ~TransactionHost() = default;

  // Runs the program's pending input and due timers once.
  virtual void Pump() = 0;

  // Milliseconds on a clock that only moves forward.
  virtual std::int64_t NowMs() = 0;

  // Sleeps until input arrives or `maxMs` pass.
  virtual void WaitForEvents(int maxMs) = 0;

  // Waits up to `maxMs` while other programs work, running nothing of the
  // program's own: for the last clean-up when the program ends.
  virtual void LetOthersRun(int maxMs) = 0;

  // An animation plays: the transaction then hides every window it finds.
  virtual bool Playing() = 0;

  // A frame got no answer and the transaction has closed what it could; it
  // then shows again what it had hidden and could not close. Called before
  // that: an animation that plays stops here, so that nothing hidden is
  // shown again while it plays.
  virtual void FrameGivenUp() {}

  // A frame ended without being accepted, after the transaction closed what
  // it could. Called once per such frame, before the next queued one runs.
  virtual void FormatFailed(FormatFailure failure) = 0;

  // A transaction begins (true) or has ended (false): its waits of a
  // millisecond should then last a millisecond, not the system's default
  // timer tick.
  virtual void TransactionUnderWay(bool /*underWay*/) {}

  // Called on every pass of a transaction's waits: a window of the
  // messenger may have taken the keyboard since the last one.
  virtual void KeyboardMayBeTaken() {}
};

}  // namespace automation
