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

struct MessengerLog {
  std::vector<FrameSteps> frames;  // accepted frames, each with all four steps
  std::vector<double> visibleMs;   // per window gone; never shown counts as 0
  int windowsNeverShown = 0;
  int refused = 0;
};

MessengerLog ReadMessengerLog(const std::string &path);

// "RESULT <prefix>.<name> ..." lines of a log: the frames (the first `skip`
// left out, as warm-up) and the windows' times on screen; writes the
// per-frame totals to `framesPath` and the times on screen to `visiblePath`.
void PrintMessengerLog(const std::string &prefix, const MessengerLog &log, std::size_t skip,
                       const std::string &framesPath, const std::string &visiblePath);

}  // namespace bench
