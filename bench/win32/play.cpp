// animator-bench-play.exe SECONDS SPEED OUT_PREFIX [CONCEAL_TICK_MS]: the
// whole program playing at SPEED for SECONDS: its cost, the pace of its
// playback ticks, and how long each of the messenger's windows was on
// screen (from the simulator's log). With CONCEAL_TICK_MS the concealment
// tick runs at that interval instead of the program's own, to measure what
// the tick costs. Writes the tick intervals and the times on screen to
// OUT_PREFIX-intervals.txt and OUT_PREFIX-visible.txt.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/win32/bench_common.h"
#include "toolkit/application.h"
#include "toolkit/timer.h"
#include "toolkit/win32/win32_backend.h"

namespace {

using bench::Mean;
using bench::Percentile;
using bench::PreciseMs;
using bench::Result;

// "<ms> visible <window> <ms>|never-shown" lines of the simulator's log.
struct Visibility {
  std::vector<double> perWindow;  // never shown counts as 0
  int windows = 0;
  int neverShown = 0;
};

Visibility ReadVisibility(const std::string& logPath, double fromMs) {
  Visibility result;
  std::ifstream in(logPath);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    double at = 0;
    std::string event, window, ms;
    if (!(fields >> at >> event >> window >> ms) || event != "visible" || at < fromMs) continue;
    ++result.windows;
    if (ms == "never-shown") {
      ++result.neverShown;
      result.perWindow.push_back(0);
    } else {
      result.perWindow.push_back(std::atof(ms.c_str()));
    }
  }
  return result;
}

int Play(int seconds, int speed, const std::string& out, int concealMs) {
  const std::string logPath = out + "-sim.log";
  const std::string name = "play" + std::to_string(speed) + (concealMs > 0 ? "_conceal" + std::to_string(concealMs) : "");
  std::vector<double> ticks;
  bench::ProgramRun run(logPath);
  const double simStartMs = PreciseMs();  // near enough the simulator's own start
  toolkit::win32::Win32Backend backend;
  toolkit::Application app(backend);
  ui::Program program(app, run.windows);
  try {
    program.Start();
    app.RunFor(1000);  // start-up settles
    bench::SetSpeed(program, speed);
    toolkit::Timer& playback = program.mainForm.playbackTimer;
    const auto original = playback.onTimer;
    playback.onTimer = [&] {
      ticks.push_back(PreciseMs());
      original();
    };
    program.mainForm.startStopButton.onClick();
    if (concealMs > 0) program.mainForm.concealTimer.SetInterval(concealMs);
    bench::CostMeter cost;
    const double fromSimMs = cost.StartMs() - simStartMs;
    app.RunFor(static_cast<std::int64_t>(seconds) * 1000);
    cost.Stop();
    const bool stillPlaying = playback.Enabled();
    if (stillPlaying) program.mainForm.startStopButton.onClick();
    app.RunFor(500);

    cost.Print(name);
    Result(name, "still_playing_at_end", stillPlaying ? 1 : 0);
    const int interval = playback.Interval();
    std::vector<double> intervals;
    for (std::size_t i = 1; i < ticks.size(); ++i) intervals.push_back(ticks[i] - ticks[i - 1]);
    bench::WriteValues(out + "-intervals.txt", intervals);
    Result(name, "interval_ms", interval);
    Result(name, "ticks", static_cast<double>(ticks.size()));
    Result(name, "interval_mean_ms", Mean(intervals));
    Result(name, "interval_p50_ms", Percentile(intervals, 50));
    Result(name, "interval_p99_ms", Percentile(intervals, 99));
    Result(name, "mean_error_pct", 100 * (Mean(intervals) - interval) / interval);
    // Drift: how far the last tick is from where the first one's pace puts it.
    if (ticks.size() >= 2)
      Result(name, "drift_ms", ticks.back() - ticks.front() - interval * static_cast<double>(ticks.size() - 1));
    // The simulator writes a window's line when it is gone; stop first.
    messenger_sim::StopMessengerSimulatorThread(run.simulator);
    const Visibility visible = ReadVisibility(logPath, fromSimMs);
    bench::WriteValues(out + "-visible.txt", visible.perWindow);
    Result(name, "frames_accepted", bench::CountLogLines(logPath, "accepted"));
    Result(name, "windows", visible.windows);
    Result(name, "windows_never_shown", visible.neverShown);
    Result(name, "visible_median_ms", Percentile(visible.perWindow, 50));
    Result(name, "visible_p99_ms", Percentile(visible.perWindow, 99));
    Result(name, "visible_max_ms", Percentile(visible.perWindow, 100));
    Result(name, "visible_over_20ms",
           static_cast<double>(std::count_if(visible.perWindow.begin(), visible.perWindow.end(),
                                             [](double v) { return v > 20; })));
  } catch (const toolkit::ProgramEnded&) {
    std::fprintf(stderr, "the program ended early\n");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fputs("usage: animator-bench-play SECONDS SPEED OUT_PREFIX [CONCEAL_TICK_MS]\n", stderr);
    return 2;
  }
  return Play(std::atoi(argv[1]), std::atoi(argv[2]), argv[3], argc == 5 ? std::atoi(argv[4]) : 0);
}
