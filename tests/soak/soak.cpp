// animator-soak.exe FRAMES OUT_PREFIX: the whole program playing with
// frames back to back against a faulty messenger (every tenth answer
// refused, answers 15 ms late, one hang longer than a send may take, the
// buddy list gone for a while) until FRAMES frames were applied, with a
// user who answers the program's boxes and starts again. Fails when a
// fault goes unreported, playback goes on through one, the program hangs,
// or memory, USER/GDI objects or windows grow. Prints "RESULT soak.<name>
// <value>" lines for scripts/bench.sh; the simulator's log and the boxes
// seen go next to OUT_PREFIX.
//
// Exit code 0 when every check held.
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "bench/win32/bench_common.h"
#include "platform/win32/window_text.h"
#include "toolkit/application.h"
#include "toolkit/timer.h"
#include "toolkit/win32/win32_backend.h"
#include "ui/main/main_window.h"

namespace {

using bench::PreciseMs;
using bench::Result;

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
  const PROCESS_MEMORY_COUNTERS_EX memory = bench::Memory();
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
    bench::ProgramRun run(logPath, options);
    const double simStartMs = PreciseMs();
    toolkit::win32::Win32Backend backend;
    toolkit::Application app(backend);
    ui::Program program(app, run.windows);
    ui::MainForm& form = program.mainForm;
    try {
      program.Start();
      app.RunFor(500);
      bench::SetSpeed(program, 10);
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
            const std::string title = wsys::WindowText(box);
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
        if (PreciseMs() - boxClosedAt >= 300 && !form.playbackTimer.Enabled() && applied < frames &&
            program.messenger.BuddyList() && !program.transaction.Running()) {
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

  const int refused = bench::CountLogLines(logPath, "refused");
  const int accepted = bench::CountLogLines(logPath, "accepted");
  check(refused == refusalBoxes, "refusals in the log " + std::to_string(refused) + ", reported " +
                                     std::to_string(refusalBoxes));
  check(refused >= (accepted + refused) / 10 - 1, "fewer refusals than one in ten answers");
  check(bench::CountLogLines(logPath, "hung") == 1 && bench::CountLogLines(logPath, "resumed") == 1,
        "one hang, resumed");
  check(bench::CountLogLines(logPath, "buddy-list-closed") == 1, "buddy list closed once");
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
  if (failures == 0) bench::Note("soak: every check held");
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: animator-soak FRAMES OUT_PREFIX\n", stderr);
    return 2;
  }
  return Soak(std::atoi(argv[1]), argv[2]);
}
