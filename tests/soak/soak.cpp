// animator-soak.exe FRAMES OUT_PREFIX: the whole program playing with
// frames back to back against a faulty messenger (every tenth answer
// refused, answers 15 ms late, one hang longer than a send may take with
// an answer box open, the buddy list gone for a while) until FRAMES frames
// were applied, with a user who answers the program's boxes and starts
// again, and who meanwhile chooses other animations, opens the editor and
// closes it with OK or Cancel, and formats once through the format window.
// Fails when a fault goes unreported, playback goes on through one, the
// program has left one of the messenger's windows hidden once it has
// reported a fault, the program hangs, or memory, USER or GDI objects,
// handles, windows or menus grow (each as far as this system lets it be
// measured: under Wine the GDI objects come from its own handle table, the
// menus from its USER handles, private bytes and USER objects not at all).
// Prints "RESULT soak.<name> <value|not measured>" lines for
// scripts/bench.sh; the simulator's log and the boxes seen go next to
// OUT_PREFIX.
//
// Exit code 0 when every check held.
#include <windows.h>
#include <winternl.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bench/win32/bench_common.h"
#include "platform/win32/window_text.h"
#include "toolkit/application.h"
#include "toolkit/timer.h"
#include "toolkit/win32/win32_backend.h"
#include "ui/dialogs/editor_form.h"
#include "ui/main/main_window.h"

namespace {

using bench::PreciseMs;
using bench::Result;

// The program's window system, noting which windows the program hid and
// has not asked to show again. A show of another thread's window is
// asynchronous (the messenger may be hung), so what the program asked for,
// not what the screen shows at that moment, is what holds whatever the
// timing.
class HideRecorder final : public wsys::WindowSystem {
 public:
  explicit HideRecorder(wsys::WindowSystem& inner) : inner_(inner) {}

  // The windows the program hid and has not asked to show again that are
  // still open.
  std::vector<HWND> StillHidden() {
    std::erase_if(hidden_, [](wsys::Hwnd window) { return !::IsWindow(reinterpret_cast<HWND>(window)); });
    std::vector<HWND> hidden;
    for (const wsys::Hwnd window : hidden_) hidden.push_back(reinterpret_cast<HWND>(window));
    return hidden;
  }

  wsys::Hwnd FindWindowA(std::string_view className, std::optional<std::string_view> title) override {
    return inner_.FindWindowA(className, title);
  }
  wsys::Hwnd FindWindowExA(wsys::Hwnd parent, wsys::Hwnd after, std::string_view className,
                           std::optional<std::string_view> title) override {
    return inner_.FindWindowExA(parent, after, className, title);
  }
  int GetWindowTextLengthA(wsys::Hwnd window) override { return inner_.GetWindowTextLengthA(window); }
  std::string GetWindowTextA(wsys::Hwnd window, int capacity) override {
    return inner_.GetWindowTextA(window, capacity);
  }
  wsys::ProcessId GetWindowProcessId(wsys::Hwnd window) override { return inner_.GetWindowProcessId(window); }
  bool IsWindowVisible(wsys::Hwnd window) override { return inner_.IsWindowVisible(window); }
  std::vector<std::string> GetMenuResources(wsys::Hwnd window) override { return inner_.GetMenuResources(window); }
  wsys::Hmenu GetMenu(wsys::Hwnd window) override { return inner_.GetMenu(window); }
  wsys::Hmenu GetSubMenu(wsys::Hmenu menu, int position) override { return inner_.GetSubMenu(menu, position); }
  int GetMenuItemID(wsys::Hmenu menu, int position) override { return inner_.GetMenuItemID(menu, position); }
  std::intptr_t SendMessageA(wsys::Hwnd window, unsigned message, std::uintptr_t wParam,
                             std::intptr_t lParam) override {
    return inner_.SendMessageA(window, message, wParam, lParam);
  }
  std::optional<std::intptr_t> SendMessageTimeoutA(wsys::Hwnd window, unsigned message, std::uintptr_t wParam,
                                                   std::intptr_t lParam, int timeoutMs) override {
    return inner_.SendMessageTimeoutA(window, message, wParam, lParam, timeoutMs);
  }
  bool PostMessageA(wsys::Hwnd window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
    return inner_.PostMessageA(window, message, wParam, lParam);
  }
  bool ShowWindow(wsys::Hwnd window, int command) override {
    if (command == wsys::kSwHide) {
      hidden_.insert(window);
    } else {
      hidden_.erase(window);
    }
    return inner_.ShowWindow(window, command);
  }

 private:
  wsys::WindowSystem& inner_;
  std::set<wsys::Hwnd> hidden_;
};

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

// A message box's text (its static control has the id 0xFFFF).
std::string BoxText(HWND box) {
  char text[512] = {};
  ::GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
  return text;
}

double Mb(std::size_t bytes) { return static_cast<double>(bytes) / 1048576.0; }

// What must not grow, each figure as this system gives it; one it cannot
// measure is not measured (bench::kNotMeasured) and is not checked.
struct Snapshot {
  double privateMb = bench::kNotMeasured;     // Windows only
  double pagefileMb = bench::kNotMeasured;    // Windows: committed memory; Wine: anonymous resident memory and swap
  double workingSetMb = bench::kNotMeasured;  // with the DLLs' code pages as they are touched: not checked
  double userObjects = bench::kNotMeasured;   // Windows only
  double gdiObjects = bench::kNotMeasured;
  double handles = bench::kNotMeasured;
  double windows = bench::kNotMeasured;  // the process's windows, children included
  double menus = bench::kNotMeasured;    // Wine only; on Windows among the USER objects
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

// Counted the same way everywhere: the windows are the USER objects a
// leak would pile up most.
double OwnWindows() {
  int count = 0;
  ::EnumWindows(&CountOwnWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

// A figure of GetGuiResources, which Wine does not give (0; a process with
// windows has USER and GDI objects).
double GuiResources(DWORD kind) {
  const DWORD count = ::GetGuiResources(::GetCurrentProcess(), kind);
  return count > 0 ? count : bench::kNotMeasured;
}

// Wine's menus are the process's own: each handle of its USER handle table
// (indices from 0x20 in steps of 2; a handle without its upper half stands
// for any generation) that is a menu. Windows' table is the whole
// session's, so there the USER objects count them instead.
double WineMenus() {
  if (!bench::UnderWine()) return bench::kNotMeasured;
  int count = 0;
  for (std::uintptr_t index = 0x20; index < 0x10000; index += 2)
    if (::IsMenu(reinterpret_cast<HMENU>(index))) ++count;
  return count;
}

// Wine gives no GetGuiResources, but keeps the process's GDI objects in a
// table of its own that the PEB points to (GdiSharedHandleTable, entries
// laid out as Windows' 64-bit ones): its live entries that are not stock
// objects. The soak runs 64-bit; in a 32-bit build this is not measured.
double WineGdiObjects() {
#ifdef _WIN64
  if (!bench::UnderWine()) return bench::kNotMeasured;
  struct Entry {
    std::uint64_t object;
    std::uint16_t processId, count;
    std::uint16_t unique;  // its lowest byte's top bit: a stock object
    std::uint8_t type, flags;
    std::uint64_t user;
  };
  static_assert(sizeof(Entry) == 24);
  using QueryProcess = NTSTATUS(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
  const auto query = reinterpret_cast<QueryProcess>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
  PROCESS_BASIC_INFORMATION basic{};
  if (!query || query(::GetCurrentProcess(), ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0)
    return bench::kNotMeasured;
  const auto* peb = reinterpret_cast<const unsigned char*>(basic.PebBaseAddress);
  const Entry* table = *reinterpret_cast<const Entry* const*>(peb + 0xF8);
  if (!table) return bench::kNotMeasured;
  int count = 0;
  for (int i = 0; i < 0x10000; ++i)
    if (table[i].type != 0 && (table[i].unique & 0x80) == 0) ++count;
  return count;
#else
  return bench::kNotMeasured;
#endif
}

// Wine's GetProcessHandleCount says 0: its handles are counted one by one
// instead. It hands out the lowest free handle value first, so past a long
// run of closed values there are none.
double KernelHandles() {
  DWORD count = 0;
  if (::GetProcessHandleCount(::GetCurrentProcess(), &count) && count > 0) return count;
  int open = 0;
  DWORD flags = 0;
  for (std::uintptr_t value = 4, closedRun = 0; closedRun < 4096; value += 4) {
    if (::GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) {
      ++open;
      closedRun = 0;
    } else {
      ++closedRun;
    }
  }
  return open;
}

Snapshot Take() {
  const PROCESS_MEMORY_COUNTERS_EX memory = bench::Memory();
  const double userObjects = GuiResources(GR_USEROBJECTS);
  const double gdiObjects = GuiResources(GR_GDIOBJECTS);
  return {bench::PrivateMb(memory),
          bench::PagefileMb(memory),
          Mb(memory.WorkingSetSize),
          userObjects,
          bench::Measured(gdiObjects) ? gdiObjects : WineGdiObjects(),
          KernelHandles(),
          OwnWindows(),
          WineMenus()};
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
  // It hangs as that frame's Information box opens: the program gives up
  // on a box it has hidden, which it must show again.
  options.hangAtAnswer = true;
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
  // Each fault by the boxes that report it: the hang by "did not answer" or
  // "not responding"; the buddy list's going by "not signed on" when it went
  // during a frame, or by "aim window not found." when a tick found it gone.
  int refusalBoxes = 0, hangBoxes = 0, buddyListBoxes = 0, otherBoxes = 0, restarts = 0;
  int animationsChosen = 0, editorOks = 0, editorCancels = 0, oneOffs = 0;
  std::ofstream boxes(out + "-boxes.txt");  // "<ms since the simulator started> <title>"
  Snapshot early, late;
  const double wall0 = PreciseMs();
  {
    bench::ProgramRun run(logPath, options);
    const double simStartMs = PreciseMs();
    HideRecorder windows(run.windows);
    toolkit::win32::Win32Backend backend;
    toolkit::Application app(backend);
    ui::Program program(app, windows);
    ui::MainForm& form = program.mainForm;
    try {
      program.Start();
      app.RunFor(500);
      bench::SetSpeed(program, 10);
      form.playbackTimer.SetInterval(1);  // frames back to back
      // The format window, once made, is only hidden: made before the first
      // figures are taken, it is not counted as left behind.
      program.formatWindow.Open();
      program.formatWindow.Form()->cancelButton.UserClick();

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
      // Once a fault is reported, whatever of the messenger's the program hid
      // is open no longer or was asked to show again.
      const auto checkNothingHidden = [&](const std::string& fault) {
        const std::vector<HWND> hidden = windows.StillHidden();
        std::string titles;
        for (const HWND window : hidden) titles += " \"" + wsys::StoredWindowText(window) + "\"";
        check(hidden.empty(), fault + ": the messenger's windows left hidden:" + titles);
      };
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
              checkNothingHidden("refusal " + std::to_string(refusalBoxes));
            } else if (title == ui::kNoAnswerTitle || title == ui::kNotRespondingTitle) {
              ++hangBoxes;
              check(!playing && caption == ui::kStoppedByFaultCaption,
                    "hang " + std::to_string(hangBoxes) + ": playing " + std::to_string(playing) + ", caption " +
                        caption);
              checkNothingHidden("hang " + std::to_string(hangBoxes));
            } else if (title == ui::kSignedOffTitle) {
              ++buddyListBoxes;
              check(!playing && caption == ui::kStoppedByFaultCaption,
                    "buddy list gone during a frame: playing " + std::to_string(playing) + ", caption " + caption);
              checkNothingHidden("buddy list gone during a frame");
            } else if (title.empty() && BoxText(box) == ui::kBuddyListGoneText) {
              ++buddyListBoxes;
              goneBox = box;
              checkNothingHidden("buddy list gone");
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

      // The user's other doings, one at a time while no box is open: another
      // animation chosen, the editor opened and closed with OK, then with
      // Cancel, and a one-off format. A timer of their own, so that the user
      // above answers the boxes they bring.
      int step = 0;
      toolkit::Timer doings(app, "soakDoings", 250, true);
      doings.onTimer = [&] {
        if (ProgramBox() || applied >= frames) return;
        switch (step % 6) {
          case 0:
            form.animationList.UserSelect((form.animationList.ListIndex() + 1) % 10);
            ++animationsChosen;
            break;
          case 1:
          case 3:
            program.editorWindow.Open();
            break;
          case 2:
          case 4:
            if (ui::EditorForm* editor = program.editorWindow.Form()) {
              (step % 6 == 2 ? editor->okButton : editor->cancelButton).UserClick();
              ++(step % 6 == 2 ? editorOks : editorCancels);
            }
            break;
          default:
            // While playing, with the messenger there: a fault of this frame
            // is then reported as one that stopped the animation.
            if (!form.playbackTimer.Enabled() || !program.messenger.BuddyList()) return;
            program.formatWindow.Open();
            program.formatWindow.Form()->okButton.UserClick();
            ++oneOffs;
            break;
        }
        ++step;
      };

      form.startStopButton.onClick();
      while (applied < frames) app.RunFor(200);
      doings.SetEnabled(false);
      if (ui::EditorForm* editor = program.editorWindow.Form()) editor->cancelButton.UserClick();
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
  check(hangBoxes >= 1, "the hang was not reported");
  // The user starts again only once the buddy list is back: one box.
  check(buddyListBoxes == 1, "the buddy list's going was reported " + std::to_string(buddyListBoxes) + " times");
  // A figure measured at both ends may grow by the margin; one not measured
  // here is said so, not checked.
  const auto checkGrowth = [&](const std::string& what, double atStart, double atEnd, double margin) {
    if (!bench::Measured(atStart) || !bench::Measured(atEnd)) {
      bench::Note(what + ": not measured here, not checked");
      return;
    }
    char figures[64];
    std::snprintf(figures, sizeof figures, " grew from %.2f to %.2f", atStart, atEnd);
    check(atEnd <= atStart + margin, what + figures);
  };
  checkGrowth("private memory (MB)", early.privateMb, late.privateMb, early.privateMb * 0.10 + 0.5);
  checkGrowth("pagefile usage (MB)", early.pagefileMb, late.pagefileMb, early.pagefileMb * 0.10 + 0.5);
  checkGrowth("USER objects", early.userObjects, late.userObjects, 5);
  checkGrowth("GDI objects", early.gdiObjects, late.gdiObjects, 5);
  checkGrowth("kernel handles", early.handles, late.handles, 5);
  checkGrowth("windows", early.windows, late.windows, 2);
  checkGrowth("menus", early.menus, late.menus, 2);
  check(animationsChosen > 0 && editorOks > 0 && editorCancels > 0 && oneOffs > 0,
        "the user did not do everything: another animation, the editor's OK and Cancel, a one-off format");

  Result("soak", "frames", applied);
  Result("soak", "minutes", wall / 60000);
  Result("soak", "accepted", accepted);
  Result("soak", "refused", refused);
  Result("soak", "refusals_reported", refusalBoxes);
  Result("soak", "hang_reported", hangBoxes);
  Result("soak", "buddy_list_gone_reported", buddyListBoxes);
  Result("soak", "other_boxes", otherBoxes);
  Result("soak", "restarts", restarts);
  Result("soak", "animations_chosen", animationsChosen);
  Result("soak", "editor_oks", editorOks);
  Result("soak", "editor_cancels", editorCancels);
  Result("soak", "one_off_formats", oneOffs);
  const auto figure = [](const std::string& name, double atStart, double atEnd) {
    Result("soak", name + "_at_100", atStart);
    Result("soak", name + "_at_end", atEnd);
  };
  figure("private_mb", early.privateMb, late.privateMb);
  figure("pagefile_mb", early.pagefileMb, late.pagefileMb);
  figure("working_set_mb", early.workingSetMb, late.workingSetMb);
  figure("user_objects", early.userObjects, late.userObjects);
  figure("gdi_objects", early.gdiObjects, late.gdiObjects);
  figure("handles", early.handles, late.handles);
  figure("windows", early.windows, late.windows);
  figure("menus", early.menus, late.menus);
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
