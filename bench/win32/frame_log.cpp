#include "bench/win32/frame_log.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "bench/win32/bench_common.h"

namespace bench {

MessengerLog ReadMessengerLog(const std::string &path) {
  MessengerLog log;
  std::ifstream in(path);
  std::string line;
  FrameSteps frame;
  // Which step the frame under way has reached: 0 none, 1 command, 2
  // submitted, 3 answered.
  int step = 0;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    double at = 0;
    std::string event;
    if (!(fields >> at >> event)) continue;
    if (event == "format-command") {
      // A command while the dialog is open opens nothing; the frame goes on.
      // One after the answer starts the next frame even if the box of the
      // last was never seen to close.
      if (step == 0 || step == 3) {
        frame = FrameSteps{.command = at};
        step = 1;
      }
    } else if (event == "submitted" && step == 1) {
      frame.submitted = at;
      step = 2;
    } else if (event == "accepted" && step == 2) {
      frame.answered = at;
      step = 3;
    } else if (event == "refused") {
      ++log.refused;
      step = 0;
    } else if (event == "visible") {
      std::string window, ms;
      fields >> window >> ms;
      if (ms == "never-shown") {
        ++log.windowsNeverShown;
        log.visibleMs.push_back(0);
      } else {
        log.visibleMs.push_back(std::atof(ms.c_str()));
      }
      if (window == "information" && step == 3) {
        frame.boxClosed = at;
        log.frames.push_back(frame);
        step = 0;
      }
    }
  }
  return log;
}

void PrintMessengerLog(const std::string &prefix, const MessengerLog &log, std::size_t skip,
                       const std::string &framesPath, const std::string &visiblePath) {
  const std::size_t from = std::min(skip, log.frames.size());
  const auto series = [&](const std::function<double(const FrameSteps &)> &of) {
    std::vector<double> values;
    for (std::size_t i = from; i < log.frames.size(); ++i) values.push_back(of(log.frames[i]));
    return values;
  };
  const std::vector<double> total = series(&FrameSteps::Total);
  WriteValues(framesPath, total);
  WriteValues(visiblePath, log.visibleMs);
  Result(prefix, "frames", static_cast<double>(total.size()));
  Result(prefix, "refused", log.refused);
  Result(prefix, "frame_median_ms", Percentile(total, 50));
  Result(prefix, "frame_p90_ms", Percentile(total, 90));
  Result(prefix, "frame_max_ms", Percentile(total, 100));
  Result(prefix, "command_to_submit_median_ms", Percentile(series(&FrameSteps::CommandToSubmit), 50));
  Result(prefix, "messenger_work_median_ms", Percentile(series(&FrameSteps::MessengersWork), 50));
  Result(prefix, "answer_to_closed_median_ms", Percentile(series(&FrameSteps::AnswerToClosed), 50));
  Result(prefix, "windows", static_cast<double>(log.visibleMs.size()));
  Result(prefix, "windows_never_shown", log.windowsNeverShown);
  Result(prefix, "visible_median_ms", Percentile(log.visibleMs, 50));
  Result(prefix, "visible_p99_ms", Percentile(log.visibleMs, 99));
  Result(prefix, "visible_max_ms", Percentile(log.visibleMs, 100));
}

}  // namespace bench
