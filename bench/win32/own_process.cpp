// animator-bench-own-process.exe MODE SECONDS OUT_PREFIX MESSENGER_EXE:
// the messenger simulator in a process of its own, as a user has it, and in
// this process one of
//
//   play        the whole program playing at speed 10
//   idle        the whole program running, not playing
//   floor       a straight-line driver: one frame every 100 ms, the same
//               window messages with nothing in between but 1 ms waits for
//               the messenger
//   floor-spin  the same, looking again at once instead of waiting
//   floor-hide  the same with 1 ms waits, hiding each of the messenger's
//               windows as it finds it shown, as the program does
//   nothing     no program at all: what the messenger and Wine cost alone
//
// for SECONDS. With CONCEAL_TICK_MS (play and idle) the program's
// concealment tick runs at that interval instead of its own: what the tick
// costs. Prints this process's, the messenger's and the wineserver's
// CPU share, this process's peak working set, and from the messenger's own
// log the time of each frame and of its steps and each window's time on
// screen, and the program's window-system calls per second by kind. Writes the
// per-frame times to OUT_PREFIX-frames.txt, the times on screen to
// OUT_PREFIX-visible.txt and, playing, the playback tick intervals to
// OUT_PREFIX-intervals.txt.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "automation/format_transaction.h"
#include "automation/messenger_windows.h"
#include "bench/win32/bench_common.h"
#include "bench/win32/counting_window_system.h"
#include "bench/win32/frame_log.h"
#include "bench/win32/messenger_process.h"
#include "bench/win32/unix_process_stat.h"
#include "toolkit/application.h"
#include "toolkit/timer.h"
#include "toolkit/win32/win32_backend.h"

namespace {

using automation::MessengerWindow;
using automation::MessengerWindows;
using bench::Mean;
using bench::Percentile;
using bench::PreciseMs;
using bench::Result;

constexpr int kFramePaceMs = 100;  // speed 10
constexpr std::size_t kWarmUpFrames = 5;

// The CPU time of this process, the messenger's and the wineserver's over a
// stretch of the run.
class Meter {
 public:
  Meter() { Take(start_); }
  void Stop() { Take(end_); }
  void Print(const std::string &prefix) const {
    const double wall = end_.wall - start_.wall;
    const auto pct = [&](double Sample::*field) { return 100 * (end_.*field - start_.*field) / wall; };
    Result(prefix, "seconds", wall / 1000);
    // GetProcessTimes under Wine counts what the process's own threads did
    // as Wine sees them; /proc counts the whole Linux process.
    Result(prefix, "process_cpu_pct", pct(&Sample::process));
    Result(prefix, "process_unix_cpu_pct", pct(&Sample::processUnix));
    Result(prefix, "messenger_unix_cpu_pct", pct(&Sample::messenger));
    if (!bench::WineserverPid().empty()) Result(prefix, "measured_wineserver_cpu_pct", pct(&Sample::wineserver));
    Result(prefix, "peak_working_set_mb", static_cast<double>(bench::Memory().PeakWorkingSetSize) / 1048576.0);
    Result(prefix, "peak_resident_unix_mb", bench::UnixPeakResidentMb(Pids().self));
    Result(prefix, "messenger_peak_resident_unix_mb", bench::UnixPeakResidentMb(Pids().messenger));
  }

 private:
  struct Sample {
    double wall = 0, process = 0, processUnix = 0, messenger = 0, wineserver = 0;
  };
  struct UnixPids {
    std::string self, messenger, wineserver;
  };
  // Looked up once, before the first sample.
  static const UnixPids &Pids() {
    static const UnixPids pids = [] {
      char path[MAX_PATH] = {};
      ::GetModuleFileNameA(nullptr, path, MAX_PATH);
      std::string exe = path;
      exe = exe.substr(exe.find_last_of("\\/") + 1);
      return UnixPids{bench::UnixPidOf(exe), bench::UnixPidOf("messenger-sim.exe"), bench::WineserverPid()};
    }();
    return pids;
  }
  static void Take(Sample &sample) {
    const UnixPids &pids = Pids();
    sample.wall = PreciseMs();
    sample.process = bench::ProcessCpuMs();
    sample.processUnix = bench::UnixCpuMs(pids.self);
    sample.messenger = bench::UnixCpuMs(pids.messenger);
    sample.wineserver = bench::UnixCpuMs(pids.wineserver);
  }

  Sample start_, end_;
};

// Runs `body` between the meter's start and stop; the messenger is closed
// after it, so that its log is whole, and the log's figures printed.
int Measured(const std::string &name, const std::string &out, bench::MessengerProcess &messenger,
             const std::function<void(Meter &)> &body) {
  Meter meter;
  body(meter);
  meter.Print(name);
  messenger.Close();
  bench::PrintMessengerLog(name, bench::ReadMessengerLog(out + "-sim.log"), kWarmUpFrames, out + "-frames.txt",
                           out + "-visible.txt");
  return 0;
}

// Figures are named "own_<mode>.<figure>".
std::string NameOf(std::string mode) {
  for (char &c : mode)
    if (c == '-') c = '_';
  return "own_" + mode;
}

int Program(const std::string &mode, int seconds, const std::string &out, bench::MessengerProcess &messenger,
            int concealMs) {
  const std::string name = NameOf(mode) + (concealMs > 0 ? "_conceal" + std::to_string(concealMs) : "");
  bench::CountingWindowSystem windows;
  toolkit::win32::Win32Backend backend;
  toolkit::Application app(backend);
  ui::Program program(app, windows);
  const bool play = mode == "play";
  std::vector<double> ticks;
  try {
    program.Start();
    app.RunFor(1000);  // start-up settles
    bench::SetSpeed(program, 10);
    toolkit::Timer &playback = program.mainForm.playbackTimer;
    const auto original = playback.onTimer;
    playback.onTimer = [&] {
      ticks.push_back(PreciseMs());
      original();
    };
    if (play) program.mainForm.startStopButton.onClick();
    if (concealMs > 0) program.mainForm.concealTimer.SetInterval(concealMs);
    bool stillPlaying = false;
    Measured(name, out, messenger, [&](Meter &meter) {
      const bench::CountingWindowSystem::Tally before = windows.Counted();
      app.RunFor(static_cast<std::int64_t>(seconds) * 1000);
      meter.Stop();
      bench::PrintCalls(name, before, windows.Counted(), seconds);
      stillPlaying = playback.Enabled();
      if (stillPlaying) program.mainForm.startStopButton.onClick();
      app.RunFor(500);  // the last frame ends
    });
    if (!play) return 0;
    Result(name, "still_playing_at_end", stillPlaying ? 1 : 0);
    std::vector<double> intervals;
    for (std::size_t i = 1; i < ticks.size(); ++i) intervals.push_back(ticks[i] - ticks[i - 1]);
    bench::WriteValues(out + "-intervals.txt", intervals);
    const double interval = playback.Interval();
    Result(name, "ticks", static_cast<double>(ticks.size()));
    Result(name, "interval_mean_ms", Mean(intervals));
    Result(name, "mean_error_pct", 100 * (Mean(intervals) - interval) / interval);
    if (ticks.size() >= 2)
      Result(name, "drift_ms", ticks.back() - ticks.front() - interval * static_cast<double>(ticks.size() - 1));
  } catch (const toolkit::ProgramEnded &) {
    std::fprintf(stderr, "the program ended early\n");
    return 1;
  }
  return 0;
}

// The window messages of a frame one after another; `wait` runs between
// two looks for what the messenger has not done yet. With `hide`, each
// window of the frame is hidden on every look that finds it shown, as the
// program does while it plays: the fastest frame that also keeps the
// messenger's windows off the screen.
bool StraightFrame(const MessengerWindows& windows, const std::string& frame, const std::function<void()>& wait,
                   bool hide) {
  const auto conceal = [&](MessengerWindow window) {
    if (hide) windows.Hide(window);
  };
  const double deadline = PreciseMs() + automation::kMessengerAnswerTimeoutMs;
  const automation::Messenger messenger = windows.Locate();
  if (!automation::OpenFormatDialog(windows, messenger)) return false;
  MessengerWindow dialog;
  while (!(dialog = windows.FormatDialog(messenger))) {
    if (PreciseMs() > deadline) return false;
    wait();
  }
  conceal(dialog);
  if (!automation::SetFormatText(windows, messenger, frame)) return false;
  conceal(dialog);
  automation::SubmitFormatDialog(windows, messenger);
  MessengerWindow box;
  while (!(box = windows.FindDialog(messenger, automation::kInformationTitle))) {
    if (PreciseMs() > deadline) return false;
    conceal(dialog);
    wait();
  }
  // A press posted before the box is on screen can be lost: pressed again
  // each millisecond until the box is gone.
  double pressedAt = -1;
  while (windows.FindDialog(messenger, automation::kInformationTitle)) {
    conceal(box);
    if (PreciseMs() - pressedAt >= 1.0) {
      windows.PressFirstButton(box);
      pressedAt = PreciseMs();
    }
    if (PreciseMs() > deadline) return false;
    wait();
  }
  return true;
}

int Floor(const std::string &mode, int seconds, const std::string &out, bench::MessengerProcess &messenger) {
  const std::string name = NameOf(mode);
  wsys::User32WindowSystem user32;
  const MessengerWindows windows(user32);
  const std::function<void()> wait = mode == "floor-spin" ? std::function<void()>([] {}) : [] { ::Sleep(1); };
  const bool hide = mode == "floor-hide";
  const std::string forms[] = {"AB CD", "ab cd", "Ab Cd", "aB cD"};
  int failures = 0;
  Measured(name, out, messenger, [&](Meter &meter) {
    const double end = PreciseMs() + seconds * 1000.0;
    double next = PreciseMs();
    for (int i = 0; PreciseMs() < end; ++i) {
      if (!StraightFrame(windows, forms[i % 4], wait, hide)) ++failures;
      next += kFramePaceMs;
      const double now = PreciseMs();
      if (next > now) {
        ::Sleep(static_cast<DWORD>(next - now));
      } else {
        next = now;  // behind: the next frame at once, and the pace from there
      }
    }
    meter.Stop();
  });
  Result(name, "failures", failures);
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 5 && argc != 6) {
    std::fputs(
        "usage: animator-bench-own-process play|idle|floor|floor-spin|nothing "
        "SECONDS OUT_PREFIX MESSENGER_EXE"
        " [CONCEAL_TICK_MS]\n",
        stderr);
    return 2;
  }
  const std::string mode = argv[1], out = argv[3];
  const int seconds = std::atoi(argv[2]);
  char logPath[MAX_PATH] = {};
  ::GetFullPathNameA((out + "-sim.log").c_str(), MAX_PATH, logPath, nullptr);
  bench::MessengerProcess messenger(
      argv[4], "--accept-unwalked-menu-command --fine-log-times --log \"" + std::string(logPath) + "\"");
  if (!messenger.Running()) {
    std::fprintf(stderr, "the messenger did not sign on: %s\n", argv[4]);
    return 1;
  }
  if (mode == "play" || mode == "idle")
    return Program(mode, seconds, out, messenger, argc == 6 ? std::atoi(argv[5]) : 0);
  if (mode == "floor" || mode == "floor-spin" || mode == "floor-hide") return Floor(mode, seconds, out, messenger);
  if (mode == "nothing")
    return Measured(NameOf(mode), out, messenger, [&](Meter &meter) {
      ::Sleep(static_cast<DWORD>(seconds) * 1000);
      meter.Stop();
    });
  std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
  return 2;
}
