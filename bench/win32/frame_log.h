// The frames of a run as the messenger's own log tells them (written with
// --fine-log-times): for each accepted frame, when the format command came,
// when the text was submitted, when the answer was made and when its
// Information box was closed; and each window's time on screen.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct FrameSteps {
  double command = 0, submitted = 0, answered = 0,
         boxClosed = 0;  // ms on the messenger's clock

  double Total() const { return boxClosed - command; }
  double CommandToSubmit() const { return submitted - command; }
  double MessengersWork() const { return answered - submitted; }
  double AnswerToClosed() const { return boxClosed - answered; }
};

// A window that is gone: its kind as the log names it ("format-dialog",
// "information", "error", "status") and its time on screen in all.
struct WindowOnScreen {
  std::string window;
  double ms = 0;  // never shown counts as 0
};

struct MessengerLog {
  std::vector<FrameSteps> frames;  // accepted frames, each with all four steps
  std::vector<WindowOnScreen> windows;
  int windowsNeverShown = 0;
  int refused = 0;
};

// With `skipWindows`, the first that many windows gone are left out: those
// closed before the measured stretch began.
MessengerLog ReadMessengerLog(const std::string &path, int skipWindows = 0);

// "RESULT <prefix>.<name> ..." lines of a log: the frames (the first `skip`
// left out, as warm-up) and the windows' times on screen, all together and
// for each kind of window; writes the per-frame totals to `framesPath` and
// the times on screen to `visiblePath`.
void PrintMessengerLog(const std::string &prefix, const MessengerLog &log, std::size_t skip,
                       const std::string &framesPath, const std::string &visiblePath);

}  // namespace bench
