// animator-bench-own-process.exe MODE SECONDS OUT_PREFIX MESSENGER_EXE
//   [CONCEAL_TICK_MS] [-- SIMULATOR_OPTIONS...]:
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
// costs. SIMULATOR_OPTIONS go to the simulator as they are (e.g.
// --answer-delay 150 --status-box-every 700). Figures are named after
// OUT_PREFIX ("own-play-slow": "own_play_slow.<figure>").
//
// Prints this process's, the messenger's and the wineserver's CPU share and
// CPU time per frame the messenger accepted in the measured stretch, this
// process's peak working set, and from the messenger's own log the time of
// each frame and of its steps and each window's time on screen (all and by
// kind), and the program's window-system calls per second by kind. Writes
// the per-frame times to OUT_PREFIX-frames.txt, the times on screen to
// OUT_PREFIX-visible.txt and, playing, the playback tick intervals to
// OUT_PREFIX-intervals.txt.
//
// Only windows shown within the measured stretch count: Status boxes the
// messenger shows before it are closed as a user would close them, and a
// playing program is still playing when the messenger is closed at the end
// (it keeps the messenger's windows hidden only while it plays).
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <utility>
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
// stretch of the run, and the frames the messenger accepted meanwhile, from
// its log (flushed after every line). The log is read outside the stretch.
class Meter {
 public:
  explicit Meter(std::string logPath) : logPath_(std::move(logPath)) {
    windowsGoneBefore_ = bench::CountLogLines(logPath_, "visible");
    start_.accepted = bench::CountLogLines(logPath_, "accepted");
    Take(start_);
  }
  // The peaks are read here: a run may close the messenger before Print.
  void Stop() {
    Take(end_);
    end_.accepted = bench::CountLogLines(logPath_, "accepted");
    peakWorkingSetMb_ = static_cast<double>(bench::Memory().PeakWorkingSetSize) / 1048576.0;
    peakResidentMb_ = bench::UnixPeakResidentMb(Pids().self);
    messengerPeakResidentMb_ = bench::UnixPeakResidentMb(Pids().messenger);
  }
  // Windows the log had finished with when the stretch began.
  int WindowsGoneBefore() const { return windowsGoneBefore_; }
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
    Result(prefix, "peak_working_set_mb", peakWorkingSetMb_);
    Result(prefix, "peak_resident_unix_mb", peakResidentMb_);
    Result(prefix, "messenger_peak_resident_unix_mb", messengerPeakResidentMb_);
    // Per applied frame: the same CPU time over the frames accepted in the
    // stretch, which does not move with how many frames a slow messenger
    // lets through.
    const int frames = end_.accepted - start_.accepted;
    Result(prefix, "frames_measured", frames);
    if (frames <= 0) return;
    const auto perFrame = [&](double Sample::*field) { return (end_.*field - start_.*field) / frames; };
    Result(prefix, "process_unix_cpu_ms_per_frame", perFrame(&Sample::processUnix));
    Result(prefix, "messenger_unix_cpu_ms_per_frame", perFrame(&Sample::messenger));
    if (!bench::WineserverPid().empty()) Result(prefix, "wineserver_cpu_ms_per_frame", perFrame(&Sample::wineserver));
  }

 private:
  struct Sample {
    double wall = 0, process = 0, processUnix = 0, messenger = 0, wineserver = 0;
    int accepted = 0;
  };
  struct UnixPids {
    std::string self, messenger, wineserver;
  };
  // Looked up once, before the first sample. The messenger is the one
  // writing this run's log: one left over from another run is passed over.
  const UnixPids &Pids() const {
    static const UnixPids pids = [&] {
      char path[MAX_PATH] = {};
      ::GetModuleFileNameA(nullptr, path, MAX_PATH);
      std::string exe = path;
      exe = exe.substr(exe.find_last_of("\\/") + 1);
      char log[MAX_PATH] = {};
      ::GetFullPathNameA(logPath_.c_str(), MAX_PATH, log, nullptr);
      return UnixPids{bench::UnixPidOf(exe), bench::UnixPidOf("messenger-sim.exe", log), bench::WineserverPid()};
    }();
    return pids;
  }
  void Take(Sample &sample) const {
    const UnixPids &pids = Pids();
    sample.wall = PreciseMs();
    sample.process = bench::ProcessCpuMs();
    sample.processUnix = bench::UnixCpuMs(pids.self);
    sample.messenger = bench::UnixCpuMs(pids.messenger);
    sample.wineserver = bench::UnixCpuMs(pids.wineserver);
  }

  std::string logPath_;
  int windowsGoneBefore_ = 0;
  Sample start_, end_;
  double peakWorkingSetMb_ = 0, peakResidentMb_ = 0, messengerPeakResidentMb_ = 0;
};

// The messenger shows Status boxes from sign-on (--status-box-every): those
// up before the measured stretch are closed as a user closes them, pressed
// again until they are gone (a press before a box is on screen can be lost).
void CloseStatusBoxes() {
  wsys::User32WindowSystem user32;
  const MessengerWindows windows(user32);
  const double deadline = PreciseMs() + automation::kMessengerAnswerTimeoutMs;
  while (const MessengerWindow box = windows.FindDialog(automation::kStatusTitle)) {
    if (PreciseMs() > deadline) {
      std::fprintf(stderr, "a Status box would not close\n");
      return;
    }
    windows.PressFirstButton(box);
    ::Sleep(10);
  }
}

// A box of the program's waits for a person for good (a frame the messenger
// never answers stops the animation with one): a thread of its own closes
// each as a person would, once it is on screen, and says what it said.
class BoxCloser {
 public:
  BoxCloser() : thread_([this] { Watch(); }) {}
  ~BoxCloser() {
    stop_ = true;
    thread_.join();
  }
  BoxCloser(const BoxCloser &) = delete;
  BoxCloser &operator=(const BoxCloser &) = delete;
  int Closed() const { return closed_; }

 private:
  static BOOL CALLBACK FindBox(HWND window, LPARAM found) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    char className[16] = {};
    ::GetClassNameA(window, className, sizeof className);
    if (process != ::GetCurrentProcessId() || std::string(className) != "#32770" || !::IsWindowVisible(window))
      return TRUE;
    *reinterpret_cast<HWND *>(found) = window;
    return FALSE;
  }
  void Watch() {
    HWND last = nullptr;
    while (!stop_) {
      HWND box = nullptr;
      ::EnumWindows(&FindBox, reinterpret_cast<LPARAM>(&box));
      if (box && box != last) {
        char title[128] = {}, text[512] = {};
        ::GetWindowTextA(box, title, sizeof title);
        ::GetDlgItemTextA(box, 0xFFFF, text, sizeof text);  // a message box's text
        std::fprintf(stderr, "the program showed a box \"%s\": %s\n", title, text);
        ++closed_;
        last = box;
      }
      if (box) ::PostMessageA(box, WM_COMMAND, IDOK, 0);
      ::Sleep(100);
    }
  }

  std::atomic<bool> stop_{false};
  std::atomic<int> closed_{0};
  std::thread thread_;
};

// Runs `body` between the meter's start and stop; the messenger is closed
// after it (if `body` has not closed it), so that its log is whole, and the
// log's figures printed.
int Measured(const std::string &name, const std::string &out, bench::MessengerProcess &messenger,
             const std::function<void(Meter &)> &body) {
  CloseStatusBoxes();
  Meter meter(out + "-sim.log");
  body(meter);
  meter.Print(name);
  messenger.Close();
  bench::PrintMessengerLog(name, bench::ReadMessengerLog(out + "-sim.log", meter.WindowsGoneBefore()), kWarmUpFrames,
                           out + "-frames.txt", out + "-visible.txt");
  return 0;
}

// Figures are named after the output files: "own-play-slow" gives
// "own_play_slow.<figure>".
std::string NameOf(const std::string &out) {
  std::string name = out.substr(out.find_last_of("\\/") + 1);
  for (char &c : name)
    if (c == '-') c = '_';
  return name;
}

int Program(const std::string &mode, int seconds, const std::string &out, bench::MessengerProcess &messenger,
            int concealMs) {
  const std::string name = NameOf(out);
  bench::CountingWindowSystem windows;
  toolkit::win32::Win32Backend backend;
  toolkit::Application app(backend);
  ui::Program program(app, windows);
  const bool play = mode == "play";
  std::vector<double> ticks;
  const BoxCloser boxes;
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
    bool stillPlaying = false;
    Measured(name, out, messenger, [&](Meter &meter) {
      if (play) program.mainForm.startStopButton.onClick();
      if (concealMs > 0) program.mainForm.concealTimer.SetInterval(concealMs);
      const bench::CountingWindowSystem::Tally before = windows.Counted();
      const double start = PreciseMs(), end = start + seconds * 1000.0;
      // A program that stops playing by itself (a frame given up, its box
      // closed) ends the stretch: what follows is not playing.
      do {
        app.RunFor(100);
      } while (PreciseMs() < end && (!play || playback.Enabled()));
      meter.Stop();
      bench::PrintCalls(name, before, windows.Counted(), (PreciseMs() - start) / 1000);
      // No transaction runs between two turns of the loop: the last frame
      // has ended. The messenger goes while the program still plays, so
      // that every window it showed was shown while playing.
      stillPlaying = playback.Enabled();
      if (stillPlaying) {
        messenger.Close();
        program.mainForm.startStopButton.onClick();
      }
      app.RunFor(500);
    });
    if (!play) return 0;
    Result(name, "still_playing_at_end", stillPlaying ? 1 : 0);
    Result(name, "program_boxes", boxes.Closed());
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
  const std::string name = NameOf(out);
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
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto dashes = std::find(args.begin(), args.end(), "--");
  const std::vector<std::string> positional(args.begin(), dashes);
  if (positional.size() != 4 && positional.size() != 5) {
    std::fputs(
        "usage: animator-bench-own-process play|idle|floor|floor-spin|floor-hide|nothing "
        "SECONDS OUT_PREFIX MESSENGER_EXE"
        " [CONCEAL_TICK_MS] [-- SIMULATOR_OPTIONS...]\n",
        stderr);
    return 2;
  }
  const std::string mode = positional[0], out = positional[2];
  const int seconds = std::atoi(positional[1].c_str());
  const int concealMs = positional.size() == 5 ? std::atoi(positional[4].c_str()) : 0;
  char logPath[MAX_PATH] = {};
  ::GetFullPathNameA((out + "-sim.log").c_str(), MAX_PATH, logPath, nullptr);
  std::string options = "--fine-log-times --log \"" + std::string(logPath) + "\"";
  if (dashes != args.end())
    for (auto option = dashes + 1; option != args.end(); ++option) options += " " + *option;
  bench::MessengerProcess messenger(positional[3], options);
  if (!messenger.Running()) {
    std::fprintf(stderr, "the messenger did not sign on: %s\n", positional[3].c_str());
    return 1;
  }
  if (mode == "play" || mode == "idle") return Program(mode, seconds, out, messenger, concealMs);
  if (mode == "floor" || mode == "floor-spin" || mode == "floor-hide") return Floor(mode, seconds, out, messenger);
  if (mode == "nothing")
    return Measured(NameOf(out), out, messenger, [&](Meter &meter) {
      ::Sleep(static_cast<DWORD>(seconds) * 1000);
      meter.Stop();
    });
  std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
  return 2;
}
