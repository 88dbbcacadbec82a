/*
 * Turns the messenger's timestamped log into frames and window lifetimes, then into RESULT lines
 * and value files. ReadMessengerLog reads lines in order with a small state machine following
 * command, submitted, accepted and the closing of the Information box. PrintMessengerLog drops the
 * warm-up frames and prints percentiles of whole frames, their three parts, and the time on screen
 * of each kind of window.
 */
#include "bench/win32/frame_log.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "bench/win32/bench_common.h"

namespace bench {

// Each line must begin with a time and an event word; a line that does not parse as both is
// skipped. frame is reused and only reset when a command opens a new one.
MessengerLog ReadMessengerLog(const std::string &path, int skipWindows) {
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
      // The skip counts windows of every kind, never-shown ones included. A skipped Information
      // window can still close a frame below, because that check stands outside this chain.
      if (skipWindows > 0) {
        --skipWindows;
      } else if (ms == "never-shown") {
        ++log.windowsNeverShown;
        // Recorded as 0 ms, so never-shown windows pull the visible percentiles down.
        log.windows.push_back({window, 0});
      } else {
        log.windows.push_back({window, std::atof(ms.c_str())});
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
  // Clamped so that a skip larger than the frame count gives empty series instead of an
  // out-of-range start.
  const std::size_t from = std::min(skip, log.frames.size());
  // Applies a FrameSteps member function to each kept frame; std::function accepts the member
  // function pointers passed below.
  const auto series = [&](const std::function<double(const FrameSteps &)> &of) {
    std::vector<double> values;
    for (std::size_t i = from; i < log.frames.size(); ++i) values.push_back(of(log.frames[i]));
    return values;
  };
  const std::vector<double> total = series(&FrameSteps::Total);
  WriteValues(framesPath, total);
  // An empty kind selects every window. Windows are not subject to the frame skip.
  const auto onScreen = [&](const std::string &kind) {
    std::vector<double> values;
    for (const WindowOnScreen &window : log.windows)
      if (kind.empty() || window.window == kind) values.push_back(window.ms);
    return values;
  };
  const std::vector<double> visible = onScreen("");
  WriteValues(visiblePath, visible);
  Result(prefix, "frames", static_cast<double>(total.size()));
  Result(prefix, "refused", log.refused);
  Result(prefix, "frame_median_ms", Percentile(total, 50));
  Result(prefix, "frame_p90_ms", Percentile(total, 90));
  Result(prefix, "frame_max_ms", Percentile(total, 100));
  Result(prefix, "command_to_submit_median_ms", Percentile(series(&FrameSteps::CommandToSubmit), 50));
  Result(prefix, "messenger_work_median_ms", Percentile(series(&FrameSteps::MessengersWork), 50));
  Result(prefix, "answer_to_closed_median_ms", Percentile(series(&FrameSteps::AnswerToClosed), 50));
  Result(prefix, "windows", static_cast<double>(visible.size()));
  Result(prefix, "windows_never_shown", log.windowsNeverShown);
  Result(prefix, "visible_median_ms", Percentile(visible, 50));
  Result(prefix, "visible_p99_ms", Percentile(visible, 99));
  Result(prefix, "visible_max_ms", Percentile(visible, 100));
  // Only kinds that have windows print. Dashes become underscores, so format-dialog gives
  // windows_format_dialog and visible_format_dialog_median_ms.
  for (const std::string kind : {"format-dialog", "information", "error", "status"}) {
    const std::vector<double> values = onScreen(kind);
    if (values.empty()) continue;
    std::string name = kind;
    std::replace(name.begin(), name.end(), '-', '_');
    Result(prefix, "windows_" + name, static_cast<double>(values.size()));
    Result(prefix, "visible_" + name + "_median_ms", Percentile(values, 50));
    Result(prefix, "visible_" + name + "_max_ms", Percentile(values, 100));
  }
}

}  // namespace bench
