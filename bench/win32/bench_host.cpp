// animator-bench-host.exe: the messenger simulator on a second thread and,
// on the main thread, either the program's format transaction beside a
// straight-line driver (latency), the whole program playing or idle (play,
// idle), or the whole program playing against a faulty messenger for a
// long time (soak). Prints "RESULT <name> <value>" lines for
// scripts/bench.sh and writes raw samples next to the given output prefix.
//
//   animator-bench-host latency FRAMES OUT_PREFIX
//   animator-bench-host play SECONDS SPEED OUT_PREFIX [CONCEAL_TICK_MS]
//   animator-bench-host floor
//   animator-bench-host idle SECONDS OUT_PREFIX
//   animator-bench-host soak FRAMES OUT_PREFIX
//
// Exit code 0 when the run finished (and, for soak, every check held).
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "automation/dialog_concealment.h"
#include "automation/format_transaction.h"
#include "automation/messenger_windows.h"
#include "automation/screen_name_reader.h"
#include "platform/win32/user32_window_system.h"
#include "sim/win32/messenger_sim.h"
#include "toolkit/application.h"
#include "toolkit/label.h"
#include "toolkit/timer.h"
#include "toolkit/win32/win32_backend.h"
#include "ui/main/main_window.h"
#include "ui/program.h"

namespace {

using automation::MessengerWindow;
using automation::MessengerWindows;

// ---------------------------------------------------------------- figures

double PreciseMs() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    ::QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER now;
  ::QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) * 1000.0 / frequency;
}

double FileTimeMs(const FILETIME& time) {
  return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime) /
         10000.0;
}

double ProcessCpuMs() {
  FILETIME created, exited, kernel, user;
  ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
  return FileTimeMs(kernel) + FileTimeMs(user);
}

double ThreadCpuMs() {
  FILETIME created, exited, kernel, user;
  ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernel, &user);
  return FileTimeMs(kernel) + FileTimeMs(user);
}

PROCESS_MEMORY_COUNTERS_EX Memory() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  ::GetProcessMemoryInfo(::GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                         sizeof counters);
  return counters;
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(p / 100.0 * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

double Mean(const std::vector<double>& values) {
  if (values.empty()) return 0;
  double sum = 0;
  for (double v : values) sum += v;
  return sum / static_cast<double>(values.size());
}

void Result(const std::string& prefix, const std::string& name, double value) {
  std::printf("RESULT %s.%s %.3f\n", prefix.c_str(), name.c_str(), value);
  std::fflush(stdout);
}

void Note(const char* text) {
  std::printf("# %s\n", text);
  std::fflush(stdout);
}

void WriteValues(const std::string& path, const std::vector<double>& values) {
  std::ofstream out(path);
  for (double v : values) out << v << '\n';
}

// ---------------------------------------------------------------- messenger

messenger_sim::MessengerSimThread StartMessenger(const messenger_sim::MessengerSimOptions& options,
                                                 wsys::WindowSystem& windows) {
  messenger_sim::MessengerSimThread thread = messenger_sim::StartMessengerSimulatorThread(options);
  const MessengerWindows messenger(windows);
  const double start = PreciseMs();
  while (!messenger.BuddyList() && PreciseMs() - start < 10000) ::Sleep(10);
  return thread;
}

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

int CountLogLines(const std::string& logPath, const std::string& event) {
  std::ifstream in(logPath);
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string at, name;
    if (fields >> at >> name && name == event) ++count;
  }
  return count;
}

// ---------------------------------------------------------------- latency

// The same window messages as the transaction, one after another, with
// nothing in between but the look-ups that wait for the messenger: the
// fastest a frame can go through this messenger on this desktop.
bool StraightFrame(const MessengerWindows& messenger, const std::string& frame) {
  const double deadline = PreciseMs() + automation::kMessengerAnswerTimeoutMs;
  if (!automation::OpenFormatDialog(messenger)) return false;
  while (!messenger.FormatDialog())
    if (PreciseMs() > deadline) return false;
  if (!automation::SetFormatText(messenger, frame)) return false;
  automation::SubmitFormatDialog(messenger);
  MessengerWindow box;
  while (!(box = messenger.FindDialog(automation::kInformationTitle)))
    if (PreciseMs() > deadline) return false;
  // A press posted before the box is on screen can be lost: pressed again
  // every millisecond until the box is gone.
  double pressedAt = -1;
  while (messenger.FindDialog(automation::kInformationTitle)) {
    if (PreciseMs() - pressedAt >= 1.0) {
      messenger.PressFirstButton(box);
      pressedAt = PreciseMs();
    }
    if (PreciseMs() > deadline) return false;
  }
  return true;
}

int Latency(int frames, const std::string& out) {
  messenger_sim::MessengerSimOptions options;
  wsys::User32WindowSystem windows;
  messenger_sim::MessengerSimThread simulator = StartMessenger(options, windows);
  const MessengerWindows messenger(windows);
  if (!messenger.BuddyList()) {
    std::fprintf(stderr, "the simulator did not sign on\n");
    return 1;
  }
  toolkit::win32::Win32Backend backend;
  toolkit::Application app(backend);
  toolkit::Timer playback(app, "playbackTimer", 1000, false);
  toolkit::Label button("startStopButton", "Start");
  automation::FormatTransaction transaction(messenger, app, {playback, button});

  const std::string forms[] = {"AB CD", "ab cd", "Ab Cd", "aB cD"};
  for (int i = 0; i < 10; ++i) {  // warm-up
    transaction.ApplyFormat(forms[i % 4]);
    StraightFrame(messenger, forms[(i + 1) % 4]);
  }
  std::vector<double> program, straight;
  int failures = 0;
  // Interleaved, frame by frame, so that whatever else the machine does
  // meanwhile weighs on both alike.
  for (int i = 0; i < frames; ++i) {
    double start = PreciseMs();
    transaction.ApplyFormat(forms[i % 4]);
    program.push_back(PreciseMs() - start);
    start = PreciseMs();
    if (!StraightFrame(messenger, forms[(i + 2) % 4])) ++failures;
    straight.push_back(PreciseMs() - start);
  }
  messenger_sim::StopMessengerSimulatorThread(simulator);

  WriteValues(out + "-program.txt", program);
  WriteValues(out + "-straight.txt", straight);
  Result("latency", "frames", frames);
  Result("latency", "program_median_ms", Percentile(program, 50));
  Result("latency", "program_p99_ms", Percentile(program, 99));
  Result("latency", "straight_median_ms", Percentile(straight, 50));
  Result("latency", "straight_p99_ms", Percentile(straight, 99));
  Result("latency", "ratio_median", Percentile(program, 50) / Percentile(straight, 50));
  Result("latency", "ratio_p99", Percentile(program, 99) / Percentile(straight, 99));
  Result("latency", "straight_failures", failures);
  return 0;
}

// ---------------------------------------------------------------- play / idle

struct ProgramRun {
  explicit ProgramRun(const std::string& logPath, messenger_sim::MessengerSimOptions options = {}) {
    options.logFile = logPath;
    simulator = StartMessenger(options, windows);
  }
  ~ProgramRun() { messenger_sim::StopMessengerSimulatorThread(simulator); }

  wsys::User32WindowSystem windows;
  messenger_sim::MessengerSimThread simulator;
};

void SetSpeed(ui::Program& program, int speed) {
  program.mainForm.speedSlider.SetValue(speed);
  program.mainForm.speedBox.SetText(std::to_string(speed));
}

// `concealMs` > 0: the concealment tick runs at that interval instead of
// the program's own, to measure what the tick costs.
int PlayOrIdle(bool play, int seconds, int speed, const std::string& out, int concealMs = 0) {
  const std::string logPath = out + "-sim.log";
  const std::string name =
      (play ? "play" + std::to_string(speed) : "idle") + (concealMs > 0 ? "_conceal" + std::to_string(concealMs) : "");
  std::vector<double> ticks;
  double simStartMs = 0;
  {
    ProgramRun run(logPath);
    simStartMs = PreciseMs();  // near enough the simulator's own start
    toolkit::win32::Win32Backend backend;
    toolkit::Application app(backend);
    ui::Program program(app, run.windows);
    try {
      program.Start();
      app.RunFor(1000);  // start-up settles
      SetSpeed(program, speed);
      toolkit::Timer& playback = program.mainForm.playbackTimer;
      const auto original = playback.onTimer;
      playback.onTimer = [&] {
        ticks.push_back(PreciseMs());
        original();
      };
      if (play) program.mainForm.startStopButton.onClick();
      if (concealMs > 0) program.mainForm.concealTimer.SetInterval(concealMs);
      const double wall0 = PreciseMs(), process0 = ProcessCpuMs(), thread0 = ThreadCpuMs();
      const double fromSimMs = wall0 - simStartMs;
      app.RunFor(static_cast<std::int64_t>(seconds) * 1000);
      const double wall = PreciseMs() - wall0;
      const double process = ProcessCpuMs() - process0, thread = ThreadCpuMs() - thread0;
      const PROCESS_MEMORY_COUNTERS_EX memory = Memory();
      const bool stillPlaying = playback.Enabled();
      if (play && stillPlaying) program.mainForm.startStopButton.onClick();
      app.RunFor(500);

      Result(name, "seconds", wall / 1000);
      Result(name, "program_thread_cpu_pct", 100 * thread / wall);
      Result(name, "process_cpu_pct", 100 * process / wall);
      Result(name, "peak_working_set_mb", static_cast<double>(memory.PeakWorkingSetSize) / 1048576.0);
      Result(name, "private_mb", static_cast<double>(memory.PrivateUsage) / 1048576.0);
      if (play) {
        Result(name, "still_playing_at_end", stillPlaying ? 1 : 0);
        const int interval = program.mainForm.playbackTimer.Interval();
        std::vector<double> intervals;
        for (std::size_t i = 1; i < ticks.size(); ++i) intervals.push_back(ticks[i] - ticks[i - 1]);
        WriteValues(out + "-intervals.txt", intervals);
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
        WriteValues(out + "-visible.txt", visible.perWindow);
        Result(name, "frames_accepted", CountLogLines(logPath, "accepted"));
        Result(name, "windows", visible.windows);
        Result(name, "windows_never_shown", visible.neverShown);
        Result(name, "visible_median_ms", Percentile(visible.perWindow, 50));
        Result(name, "visible_p99_ms", Percentile(visible.perWindow, 99));
        Result(name, "visible_max_ms", Percentile(visible.perWindow, 100));
        Result(name, "visible_over_20ms",
               static_cast<double>(std::count_if(visible.perWindow.begin(), visible.perWindow.end(),
                                                 [](double v) { return v > 20; })));
      }
    } catch (const toolkit::ProgramEnded&) {
      std::fprintf(stderr, "the program ended early\n");
      return 1;
    }
  }
  return 0;
}

// ---------------------------------------------------------------- soak

struct BoxSearch {
  HWND found = nullptr;
};

BOOL CALLBACK FindOwnBox(HWND window, LPARAM data) {
  char className[16] = {};
  ::GetClassNameA(window, className, sizeof className);
  if (lstrcmpA(className, "#32770") != 0) return TRUE;
  reinterpret_cast<BoxSearch*>(data)->found = window;
  return FALSE;
}

// The program's own message box (on this thread), not the messenger's.
HWND ProgramBox() {
  BoxSearch search;
  ::EnumThreadWindows(::GetCurrentThreadId(), &FindOwnBox, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string TitleOf(HWND window) {
  char title[128] = {};
  ::GetWindowTextA(window, title, sizeof title);
  return title;
}

struct Snapshot {
  double privateMb = 0;
  double workingSetMb = 0;
  DWORD userObjects = 0;
  DWORD gdiObjects = 0;
  int windows = 0;  // the process's windows, children included
};

BOOL CALLBACK CountChild(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

BOOL CALLBACK CountOwnWindow(HWND window, LPARAM count) {
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  if (process != ::GetCurrentProcessId()) return TRUE;
  ++*reinterpret_cast<int*>(count);
  ::EnumChildWindows(window, &CountChild, count);
  return TRUE;
}

// Wine's GetGuiResources counts nothing; the windows of the process are
// the USER objects that a leak would pile up there.
int OwnWindows() {
  int count = 0;
  ::EnumWindows(&CountOwnWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

Snapshot Take() {
  const PROCESS_MEMORY_COUNTERS_EX memory = Memory();
  return {static_cast<double>(memory.PrivateUsage) / 1048576.0, static_cast<double>(memory.WorkingSetSize) / 1048576.0,
          ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS),
          ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS), OwnWindows()};
}

int Soak(int frames, const std::string& out) {
  const std::string logPath = out + "-sim.log";
  messenger_sim::MessengerSimOptions options;
  options.refuseEvery = 10;
  options.answerDelayMs = 15;
  // The hang and the buddy list's going come after an accepted frame (every
  // tenth answer is refused): a messenger that hangs on a refusal is
  // reported as not answering, not as refusing.
  options.hangAfter = frames / 20 * 10 + 5;
  options.hangForMs = 6000;  // longer than a send may take: reported as no answer
  options.dropBuddyListAfter = frames * 3 / 40 * 10 + 5;
  options.buddyListBackAfterMs = 1500;

  std::atomic<int> applied{0};
  std::atomic<bool> finished{false};
  // A hang of the program: no frame for this long ends the run as failed.
  std::thread watchdog([&] {
    int last = -1;
    double since = PreciseMs();
    while (!finished) {
      ::Sleep(250);
      if (applied != last) {
        last = applied;
        since = PreciseMs();
      } else if (PreciseMs() - since > 30000) {
        std::printf("RESULT soak.hang 1\n# no frame for 30 s at frame %d: the program hangs\n", last);
        std::fflush(stdout);
        ::ExitProcess(3);
      }
    }
  });

  int failures = 0;
  const auto check = [&](bool condition, const std::string& what) {
    if (condition) return;
    ++failures;
    std::printf("# FAILED: %s\n", what.c_str());
    std::fflush(stdout);
  };
  int refusalBoxes = 0, noAnswerBoxes = 0, goneBoxes = 0, otherBoxes = 0, restarts = 0;
  std::ofstream boxes(out + "-boxes.txt");  // "<ms since the simulator started> <title>"
  Snapshot early, late;
  const double wall0 = PreciseMs();
  {
    ProgramRun run(logPath, options);
    const double simStartMs = PreciseMs();
    toolkit::win32::Win32Backend backend;
    toolkit::Application app(backend);
    ui::Program program(app, run.windows);
    ui::MainForm& form = program.mainForm;
    try {
      program.Start();
      app.RunFor(500);
      SetSpeed(program, 10);
      form.playbackTimer.SetInterval(1);  // frames back to back

      const auto original = form.playbackTimer.onTimer;
      form.playbackTimer.onTimer = [&] {
        if (!program.transaction.Running()) {
          ++applied;
          if (applied == 100) early = Take();
        }
        original();
      };

      // The user: answers the program's boxes, checking the playback state
      // each one reports, and starts playback again once none is open. Runs
      // on the program's thread, inside the boxes' loops too.
      HWND lastBox = nullptr;
      HWND goneBox = nullptr;  // the buddy list's "not found" box, until it closes
      double boxClosedAt = 0;
      toolkit::Timer user(app, "soakUser", 10, true);
      user.onTimer = [&] {
        const HWND box = ProgramBox();
        // A tick that finds the buddy list gone shows its box first and
        // stops playback once the box is closed, so playback may still be
        // on while that box is open. Once it is closed, it must be off.
        if (goneBox && box != goneBox) {
          check(!form.playbackTimer.Enabled() && form.startStopButton.Caption() == ui::kStartCaption,
                "buddy list gone: still playing after its box was closed");
          goneBox = nullptr;
        }
        if (box) {
          if (box != lastBox) {
            lastBox = box;
            const std::string title = TitleOf(box);
            const bool playing = form.playbackTimer.Enabled();
            const std::string caption = form.startStopButton.Caption();
            boxes << static_cast<long long>(PreciseMs() - simStartMs) << ' ' << title << std::endl;
            if (title == ui::kRefusedTitle) {
              ++refusalBoxes;
              check(!playing && caption == ui::kStoppedByFaultCaption,
                    "refusal " + std::to_string(refusalBoxes) + ": playing " + std::to_string(playing) +
                        ", caption " + caption);
            } else if (title == ui::kNoAnswerTitle) {
              ++noAnswerBoxes;
              check(!playing && caption == ui::kStoppedByFaultCaption, "no answer: playback state");
            } else if (title.empty()) {
              ++goneBoxes;  // the buddy list has gone
              goneBox = box;
            } else {
              ++otherBoxes;
              std::printf("# box: %s\n", title.c_str());
            }
          }
          ::PostMessageA(box, WM_COMMAND, IDOK, 0);
          boxClosedAt = PreciseMs();
          return;
        }
        lastBox = nullptr;
        // As a person would: Start again a moment after closing a box.
        if (PreciseMs() - boxClosedAt >= 300 && !form.playbackTimer.Enabled() && applied < frames && program.messenger.BuddyList() &&
            !program.transaction.Running()) {
          ++restarts;
          form.startStopButton.onClick();
        }
      };
      form.startStopButton.onClick();
      while (applied < frames) app.RunFor(200);
      if (form.playbackTimer.Enabled()) form.startStopButton.onClick();
      app.RunFor(1000);
      late = Take();
      user.SetEnabled(false);
    } catch (const toolkit::ProgramEnded&) {
      check(false, "the program ended");
    }
    finished = true;
    messenger_sim::StopMessengerSimulatorThread(run.simulator);
  }
  watchdog.join();
  const double wall = PreciseMs() - wall0;

  const int refused = CountLogLines(logPath, "refused");
  const int accepted = CountLogLines(logPath, "accepted");
  check(refused == refusalBoxes, "refusals in the log " + std::to_string(refused) + ", reported " +
                                     std::to_string(refusalBoxes));
  check(refused >= (accepted + refused) / 10 - 1, "fewer refusals than one in ten answers");
  check(CountLogLines(logPath, "hung") == 1 && CountLogLines(logPath, "resumed") == 1, "one hang, resumed");
  check(CountLogLines(logPath, "buddy-list-closed") == 1, "buddy list closed once");
  check(noAnswerBoxes >= 1, "the hang was reported");
  check(goneBoxes + noAnswerBoxes >= 2, "the buddy list's going was reported");
  check(late.privateMb <= early.privateMb * 1.10 + 0.5, "private memory grew");
  check(late.userObjects <= early.userObjects + 5, "USER objects grew");
  check(late.gdiObjects <= early.gdiObjects + 5, "GDI objects grew");
  check(late.windows <= early.windows + 2, "windows were left behind");

  Result("soak", "frames", applied);
  Result("soak", "minutes", wall / 60000);
  Result("soak", "accepted", accepted);
  Result("soak", "refused", refused);
  Result("soak", "refusals_reported", refusalBoxes);
  Result("soak", "no_answer_reported", noAnswerBoxes);
  Result("soak", "buddy_list_gone_reported", goneBoxes);
  Result("soak", "other_boxes", otherBoxes);
  Result("soak", "restarts", restarts);
  Result("soak", "private_mb_at_100", early.privateMb);
  Result("soak", "private_mb_at_end", late.privateMb);
  Result("soak", "working_set_mb_at_100", early.workingSetMb);
  Result("soak", "working_set_mb_at_end", late.workingSetMb);
  Result("soak", "user_objects_at_100", early.userObjects);
  Result("soak", "user_objects_at_end", late.userObjects);
  Result("soak", "gdi_objects_at_100", early.gdiObjects);
  Result("soak", "gdi_objects_at_end", late.gdiObjects);
  Result("soak", "windows_at_100", early.windows);
  Result("soak", "windows_at_end", late.windows);
  Result("soak", "failed_checks", failures);
  if (failures == 0) Note("soak: every check held");
  return failures == 0 ? 0 : 1;
}

// What a Wine process with the simulator's windows and no program takes:
// the floor under the program's working set.
int Floor() {
  messenger_sim::MessengerSimOptions options;
  wsys::User32WindowSystem windows;
  messenger_sim::MessengerSimThread simulator = StartMessenger(options, windows);
  ::Sleep(2000);
  const PROCESS_MEMORY_COUNTERS_EX memory = Memory();
  messenger_sim::StopMessengerSimulatorThread(simulator);
  Result("floor", "peak_working_set_mb", static_cast<double>(memory.PeakWorkingSetSize) / 1048576.0);
  return 0;
}

int Usage() {
  std::fputs("usage: animator-bench-host latency FRAMES OUT | play SECONDS SPEED OUT [CONCEAL_MS] | idle SECONDS OUT | "
             "soak FRAMES OUT | floor\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string mode = argv[1];
  if (mode == "latency" && argc == 4) return Latency(std::atoi(argv[2]), argv[3]);
  if (mode == "play" && (argc == 5 || argc == 6))
    return PlayOrIdle(true, std::atoi(argv[2]), std::atoi(argv[3]), argv[4], argc == 6 ? std::atoi(argv[5]) : 0);
  if (mode == "floor") return Floor();
  if (mode == "idle" && argc == 4) return PlayOrIdle(false, std::atoi(argv[2]), 10, argv[3]);
  if (mode == "soak" && argc == 4) return Soak(std::atoi(argv[2]), argv[3]);
  return Usage();
}
