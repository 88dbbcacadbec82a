// The Win32 messenger simulator driven as the animator drives the messenger
// (run under Wine in CI): the simulator on a second thread of this program,
// found, walked, written and pressed through the user32 window-system layer;
// then its log read back. Last, messenger-sim.exe as a program of its own.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <source_location>
#include <string>
#include <vector>

#include "automation/messenger_windows.h"
#include "platform/win32/user32_window_system.h"
#include "sim/win32/buddy_list_window.h"
#include "sim/win32/messenger_sim.h"
#include "check.h"

namespace {

using messenger_sim::MessengerSimOptions;
using messenger_sim::MessengerSimThread;

// The one window-system object every helper here finds, reads, sends and posts through; only
// visibility, rectangles, focus, timed sends and process calls go to Win32 directly.
wsys::User32WindowSystem user32;

// Class searched for in BuddyList and, with an exact title, in the separate-program checks; the
// simulator's buddy list must register under this class for any of them to find it.
constexpr char kBuddyListClass[] = "_Oscar_BuddyListWin";
// The system's dialog class: message boxes and dialog-resource windows all have it, so the title
// is what tells the format dialog, Information, Error and Status boxes apart.
constexpr char kDialogClass[] = "#32770";
constexpr char kFormatTitle[] = "Format Screen Name";
// Default bound for WaitFor and for waiting on a separate process to end.
constexpr int kWaitMs = 5000;

// A null handle is never mine, and the short-circuit keeps it from reaching GetWindowProcessId;
// comparing process ids sets aside windows of the same class in other programs, such as a
// messenger-sim.exe started by SeparateProgram.
bool Mine(wsys::Hwnd window) { return window && user32.GetWindowProcessId(window) == GetCurrentProcessId(); }

wsys::Hwnd BuddyList() {
  // FindWindowA gives only the first matching top-level window, so when that one belongs to
  // another process the result is 0 even if this process has one too.
  const wsys::Hwnd window = user32.FindWindowA(kBuddyListClass, std::nullopt);
  return Mine(window) ? window : 0;
}

// The first dialog-class window of this process with this title.
wsys::Hwnd FindBox(const char* title) {
  // Passing the last match back as the "after" window makes each call continue from it, so the
  // loop visits every top-level dialog with this title until FindWindowExA returns 0.
  wsys::Hwnd window = 0;
  while ((window = user32.FindWindowExA(0, window, kDialogClass, title)) != 0)
    if (Mine(window)) return window;
  return 0;
}

// Every Status box of this process, shown or not.
std::vector<wsys::Hwnd> StatusBoxes() {
  // Hidden boxes are kept too, so StatusBoxesNowAndThen can take a snapshot of every box there is
  // and tell a newly created one from them.
  std::vector<wsys::Hwnd> boxes;
  wsys::Hwnd window = 0;
  while ((window = user32.FindWindowExA(0, window, kDialogClass, "Status")) != 0)
    if (Mine(window)) boxes.push_back(window);
  return boxes;
}

wsys::Hwnd Child(wsys::Hwnd parent, const char* className, wsys::Hwnd after = 0) {
  // With a null parent FindWindowExA would search the top-level windows, so a missing parent gives
  // 0 instead; passing an earlier child as `after` gives the next child of that class, e.g.
  // Child(dialog, "Button", Child(dialog, "Button")) is the second button.
  return parent ? user32.FindWindowExA(parent, after, className, std::nullopt) : 0;
}

// Sends WM_GETTEXT to the window's thread: never to a thread that hangs.
std::string Text(wsys::Hwnd window) {
  // The length plus one leaves room for the terminating zero; a null window gives "" without any
  // message going out.
  return window ? user32.GetWindowTextA(window, user32.GetWindowTextLengthA(window) + 1) : std::string();
}

// IsWindowVisible reads the window's style bit without a message, so it answers even for windows
// whose thread has hung.
bool Visible(wsys::Hwnd window) { return IsWindowVisible(reinterpret_cast<HWND>(window)) != 0; }

// What is on the desktop, without sending anything (the simulator may hang).
std::string Seen() {
  // Builds a line such as `buddy list open; "Error" shown; "Status" hidden`, naming only the boxes
  // that exist.
  std::string seen = BuddyList() ? "buddy list open" : "no buddy list";
  for (const char* title : {kFormatTitle, "Information", "Error", "Status"}) {
    const wsys::Hwnd box = FindBox(title);
    if (box) seen += std::string("; \"") + title + (Visible(box) ? "\" shown" : "\" hidden");
  }
  return seen;
}

// A failure also says what was on the screen, and where it was checked.
bool Check(bool ok, const std::string& what, std::source_location where = std::source_location::current()) {
  // check::Check returns whether the check held; the extra line is printed only on failure, and ok
  // is passed back so callers can write `if (!Check(...)) return;` to skip steps that need what
  // failed.
  if (!check::Check(ok, what, where)) std::printf("     saw: %s\n", Seen().c_str());
  return ok;
}

// Polls every 5 ms; the condition is tested before the deadline, so a condition already true
// returns at once and a timeout of 0 still tests once. The unsigned difference of tick counts
// stays right across the counter's wrap.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = kWaitMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (done()) return true;
    if (GetTickCount() - start >= static_cast<DWORD>(timeoutMs)) return false;
    Sleep(5);
  }
}

void Press(wsys::Hwnd button) {
  // Posted rather than sent, so the caller never waits on the button's thread, which may have
  // hung; the down-then-up pair is what a push button reads as a click.
  user32.PostMessageA(button, wsys::kWmLButtonDown, 0, 0);
  user32.PostMessageA(button, wsys::kWmLButtonUp, 0, 0);
}

// Presses the box's first button on every pass until the box is gone: a
// press that comes before the box is on screen may be lost.
bool PressUntilGone(const char* title) {
  // Every pass finds the box again and presses its first button, so a press posted before the box
  // was on screen is simply repeated; returns false when the box is still there after kWaitMs.
  return WaitFor([&] {
    const wsys::Hwnd box = FindBox(title);
    if (box) Press(Child(box, "Button"));
    return box == 0;
  });
}

// Walks the menu bar's first menu, its fifth entry and that submenu's third entry; GetMenuItemID
// gives -1 for a position that opens a submenu or does not exist, and a null menu carries through
// each call to that -1.
int FormatCommandId(wsys::Hwnd buddyList) {
  const wsys::Hmenu menu = user32.GetSubMenu(user32.GetMenu(buddyList), 0);
  return user32.GetMenuItemID(user32.GetSubMenu(menu, 4), 2);
}

wsys::Hwnd OpenFormatDialog() {
  const wsys::Hwnd buddyList = BuddyList();
  const int command = FormatCommandId(buddyList);
  // A command of -1 or 0 is not sent at all, and the failure line names the path walked.
  if (!Check(command > 0, "format command at menu 0, item 4, item 2")) return 0;
  // Sent, so this returns only after the simulator's thread has handled the command; the dialog it
  // opens may still appear later, hence the wait below.
  user32.SendMessageA(buddyList, wsys::kWmCommand, static_cast<std::uintptr_t>(command), 0);
  wsys::Hwnd dialog = 0;
  Check(WaitFor([&] { return (dialog = FindBox(kFormatTitle)) != 0; }), "format dialog opens");
  return dialog;
}

// Opens the dialog, writes `frame` and submits it; the answer's title
// ("Information" or "Error"), or "" when none came in time.
std::string Submit(const std::string& frame, const std::string& expectedField, int answerWaitMs = kWaitMs) {
  // When no dialog opened, dialog and field are 0, the field text reads "" and the sets and
  // presses below go nowhere, so the answer comes back "".
  const wsys::Hwnd dialog = OpenFormatDialog();
  const wsys::Hwnd field = Child(dialog, "Edit");
  Check(Text(field) == expectedField, "name field starts as \"" + expectedField + "\" (is \"" + Text(field) + "\")");
  // WM_SETTEXT replaces the whole field, so the name it started with needs no clearing.
  user32.SendMessageA(field, wsys::kWmSetText, 0, reinterpret_cast<std::intptr_t>(frame.c_str()));
  Press(Child(dialog, "Button"));
  std::string answer;
  // Error is looked for after Information, so if both boxes are up the answer reads "Error"; the
  // wait ends on the first pass that finds either.
  WaitFor([&] {
    if (FindBox("Information")) answer = "Information";
    if (FindBox("Error")) answer = "Error";
    return !answer.empty();
  }, answerWaitMs);
  return answer;
}

// `before` is the name the field must hold when the dialog opens, which is the last accepted
// frame; an acceptance closes both the answer box and the format dialog and puts the frame in the
// buddy list's title.
void Accepted(const std::string& frame, const std::string& before) {
  Check(Submit(frame, before) == "Information", "\"" + frame + "\" accepted");
  Check(PressUntilGone("Information"), "Information box closed by its button");
  Check(FindBox(kFormatTitle) == 0, "format dialog closed after acceptance");
  Check(Text(BuddyList()) == frame + "'s Buddy List Window", "title shows \"" + frame + "\"");
}

// After a refusal the format dialog stays open; it is closed through its second button, pressed
// again on every pass until it is gone, and the title must keep the earlier name.
void Refused(const std::string& frame, const std::string& before) {
  Check(Submit(frame, before) == "Error", "\"" + frame + "\" refused");
  Check(PressUntilGone("Error"), "Error box closed by its button");
  const wsys::Hwnd dialog = FindBox(kFormatTitle);
  Check(dialog != 0, "format dialog still open after a refusal");
  Check(WaitFor([&] {
          const wsys::Hwnd open = FindBox(kFormatTitle);
          if (open) Press(Child(open, "Button", Child(open, "Button")));
          return open == 0;
        }),
        "format dialog closed by its second button");
  Check(Text(BuddyList()) == before + "'s Buddy List Window", "title still shows \"" + before + "\"");
}

// One log line as "ms event text"; ms stays -1 when the line does not start with a number.
struct LogLine {
  long long ms = -1;
  std::string event;
  std::string text;
};

// Binary mode keeps the bytes as written; the whole file is reread on every call, so polling it
// sees what the simulator has written so far.
std::vector<LogLine> ReadLog(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<LogLine> lines;
  std::string line;
  while (std::getline(file, line)) {
    LogLine parsed;
    // "123 accepted AB cd" splits into ms 123, event "accepted" and text "AB cd"; "456 stopped"
    // has no second space, so its event runs to the end and its text stays "".
    const std::size_t first = line.find(' ');
    const std::size_t second = line.find(' ', first + 1);
    try {
      // std::stoll stops at the first non-digit, so a fine time such as "12.345" gives 12 and
      // still orders correctly; a line with no leading number throws and is kept with ms -1.
      parsed.ms = std::stoll(line.substr(0, first));
    } catch (...) {
      parsed.ms = -1;
    }
    parsed.event = line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (second != std::string::npos) parsed.text = line.substr(second + 1);
    lines.push_back(parsed);
  }
  return lines;
}

// The answer and sign-on lines in order, as "event text".
std::vector<std::string> Events(const std::vector<LogLine>& log, std::initializer_list<const char*> kinds) {
  std::vector<std::string> events;
  for (const LogLine& line : log)
    for (const char* kind : kinds)
      if (line.event == kind) events.push_back(line.event + " " + line.text);
  return events;
}

// How many windows of this kind the log says went, each with a time or
// never-shown.
int VisibleLines(const std::vector<LogLine>& log, const std::string& window, bool& wellFormed) {
  int count = 0;
  for (const LogLine& line : log) {
    if (line.event != "visible" || line.text.rfind(window + " ", 0) != 0) continue;
    ++count;
    const std::string value = line.text.substr(window.size() + 1);
    // "visible error 1234" and "visible error never-shown" pass; "visible error 12ms" clears
    // wellFormed.
    if (value != "never-shown" && value.find_first_not_of("0123456789") != std::string::npos) wellFormed = false;
  }
  return count;
}

std::string Joined(const std::vector<std::string>& items) {
  std::string joined;
  // Each item goes on its own indented line under the check's text; an empty list adds nothing.
  for (const std::string& item : items) joined += "\n       " + item;
  return joined;
}

bool LogIsOrdered(const std::vector<LogLine>& log) {
  // Starting from 0 makes any unparsed -1 time fail, while equal times pass; an empty log fails,
  // as does one not opening with "started" and closing with "stopped".
  long long last = 0;
  for (const LogLine& line : log) {
    if (line.ms < last) return false;
    last = line.ms;
  }
  return !log.empty() && log.front().event == "started" && log.back().event == "stopped";
}

MessengerSimOptions Parsed(const std::string& arguments) {
  MessengerSimOptions options;
  std::string error;
  // On a parse failure the check records it with the parser's error and the options are still
  // returned as the parser left them.
  Check(messenger_sim::ParseMessengerSimOptions(arguments, options, error),
        "options read: " + arguments + (error.empty() ? "" : " (" + error + ")"));
  return options;
}

void ValidAndInvalidFrames() {
  std::puts("-- accepted and refused frames");
  // Relative to the working directory, where ReadLog looks for it after the simulator has stopped.
  const std::string logPath = "messenger_sim_check_frames.log";
  MessengerSimOptions options;
  options.logFile = logPath;
  MessengerSimThread simulator = messenger_sim::StartMessengerSimulatorThread(options);
  // Nothing below can be driven without the buddy list, so the scenario ends here when it never
  // appears.
  if (!Check(WaitFor([] { return BuddyList() != 0; }), "buddy list appears")) return;
  Check(Text(BuddyList()) == "Ab Cd's Buddy List Window", "title starts with the display form");
  const wsys::Hmenu menu = user32.GetSubMenu(user32.GetMenu(BuddyList()), 0);
  // An ID of -1 together with a non-null submenu shows that the entry at position 4 opens a
  // submenu rather than being a command.
  Check(user32.GetMenuItemID(menu, 4) == -1 && user32.GetSubMenu(menu, 4) != 0, "menu 0, item 4 opens a submenu");

  // Each second argument is the name the field holds on opening: the last accepted frame, starting
  // from the display form.
  Accepted("AB cd", "Ab Cd");
  Refused("Ab Cd Ef", "AB cd");
  Accepted("a    B    c    D", "AB cd");       // 16 characters
  Refused("a    B    c     D", "a    B    c    D");  // 17

  // Stopping returns the thread's exit value; its windows are destroyed with the thread, so
  // BuddyList then finds none.
  Check(messenger_sim::StopMessengerSimulatorThread(simulator) == 0, "simulator stops with 0");
  Check(BuddyList() == 0, "its windows go with its thread");

  const std::vector<LogLine> log = ReadLog(logPath);
  const std::vector<std::string> answers = Events(log, {"signed-on", "accepted", "refused"});
  const std::vector<std::string> expected = {"signed-on Ab Cd", "accepted AB cd", "refused Ab Cd Ef",
                                             "accepted a    B    c    D", "refused a    B    c     D"};
  Check(answers == expected, "log: sign-on and answers in order" + Joined(answers));
  // Each of the four Submit calls logs one submit, whether accepted or refused.
  Check(Events(log, {"submitted"}).size() == 4, "log: four submits");
  bool wellFormed = true;
  // The four dialogs are one per Submit; the two Information and two Error boxes are one per
  // answer.
  Check(VisibleLines(log, "format-dialog", wellFormed) == 4, "log: four format dialogs gone");
  Check(VisibleLines(log, "information", wellFormed) == 2, "log: two Information boxes gone");
  Check(VisibleLines(log, "error", wellFormed) == 2, "log: two Error boxes gone");
  Check(wellFormed, "log: every visible time is milliseconds or never-shown");
  Check(LogIsOrdered(log), "log: started first, stopped last, times never go back");
}

void LateSignOnStatusAndRefusals() {
  std::puts("-- late sign-on, Status box, every second frame refused, slow answers");
  const std::string logPath = "messenger_sim_check_options.log";
  // --sign-on-after 0.4 means 400 ms before the buddy list exists; --refuse-every 2 refuses every
  // second submitted frame whatever it holds.
  const MessengerSimOptions options =
      Parsed("--screen-name \"Xy Zw\" --sign-on-after 0.4 --status-box --refuse-every 2 --answer-delay 30 --log " +
             logPath);
  MessengerSimThread simulator = messenger_sim::StartMessengerSimulatorThread(options);
  // Checked straight after the start, well inside the 400 ms before sign-on.
  Check(BuddyList() == 0, "no buddy list before sign-on");
  if (!Check(WaitFor([] { return BuddyList() != 0; }), "buddy list appears later")) return;
  Check(Text(BuddyList()) == "Xy Zw's Buddy List Window", "title of the given screen name");

  wsys::Hwnd status = 0;
  Check(WaitFor([&] { return (status = FindBox("Status")) != 0 && Visible(status); }), "Status box shown at sign-on");
  user32.ShowWindow(status, wsys::kSwHide);  // another thread's window: hidden without waiting
  Check(WaitFor([&] { return !Visible(status); }), "Status box hidden from outside");

  Accepted("xy zw", "Xy Zw");
  // The first, third and later odd frames take the normal rule; the second is refused by count.
  Refused("XY ZW", "xy zw");  // valid, but the second frame
  Accepted("XyZw", "xy zw");

  Check(messenger_sim::StopMessengerSimulatorThread(simulator) == 0, "simulator stops with 0");
  const std::vector<LogLine> log = ReadLog(logPath);
  const std::vector<std::string> answers = Events(log, {"signed-on", "accepted", "refused"});
  Check(answers == std::vector<std::string>{"signed-on Xy Zw", "accepted xy zw", "refused XY ZW", "accepted XyZw"},
        "log: answers by the refusal count" + Joined(answers));
  bool wellFormed = true;
  Check(VisibleLines(log, "status", wellFormed) == 1 && wellFormed, "log: the Status box's time on screen");
  // log[0] is the "started" line, so log[1] must be the sign-on, at 400 ms or more after the log's
  // start.
  Check(log.size() > 1 && log[1].event == "signed-on" && log[1].ms >= 400, "log: signed on after 0.4 s");
}

void NeverAnswersThenClosed() {
  std::puts("-- no answer; then the buddy list is closed");
  // With --never-answer a submitted frame gets neither an Information nor an Error box.
  MessengerSimThread simulator = messenger_sim::StartMessengerSimulatorThread(Parsed("--never-answer"));
  if (!Check(WaitFor([] { return BuddyList() != 0; }), "buddy list appears")) return;
  // The 500 ms bound keeps this short, since no answer is expected.
  Check(Submit("ab cd", "Ab Cd", 500).empty(), "no answer box comes within 0.5 s");
  Check(FindBox(kFormatTitle) != 0, "format dialog stays open");
  Check(Text(BuddyList()) == "Ab Cd's Buddy List Window", "title unchanged");
  user32.PostMessageA(BuddyList(), 0x0010 /* WM_CLOSE */, 0, 0);
  // Running turns false once the simulator's thread has ended on its own after the close, before
  // StopMessengerSimulatorThread is called.
  Check(WaitFor([&] { return !simulator.Running(); }), "closing the buddy list ends the thread");
  Check(FindBox(kFormatTitle) == 0, "dialog gone with the buddy list");
  Check(messenger_sim::StopMessengerSimulatorThread(simulator) == 0, "its run ended with 0");
}

void HangsAfterOneFrame() {
  std::puts("-- hangs after one answered frame");
  const std::string logPath = "messenger_sim_check_hang.log";
  // --hang-after 1 answers one frame and then stops handling messages, writing "hung" as its last
  // log line.
  MessengerSimThread simulator =
      messenger_sim::StartMessengerSimulatorThread(Parsed("--hang-after 1 --log " + logPath));
  if (!Check(WaitFor([] { return BuddyList() != 0; }), "buddy list appears")) return;
  Check(Submit("ABCD", "Ab Cd") == "Information", "first frame answered");
  // Polls the log rather than the windows, since the hung thread answers no message.
  Check(WaitFor([&] {
          const std::vector<LogLine> log = ReadLog(logPath);
          return !log.empty() && log.back().event == "hung";
        }),
        "log says it hangs");
  const wsys::Hwnd box = FindBox("Information");
  // Posted, so this does not block on the hung thread; the press is never handled.
  Press(Child(box, "Button"));
  DWORD_PTR result = 0;
  // SMTO_ABORTIFHUNG with a 300 ms bound makes SendMessageTimeoutA return 0 instead of waiting on
  // a thread that does not pump messages.
  Check(SendMessageTimeoutA(reinterpret_cast<HWND>(BuddyList()), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 300, &result) == 0,
        "buddy list does not answer a send");
  Check(FindBox("Information") == box, "Information box stays: nobody handles its press");
  // Stopping must succeed and return 0 even though the thread no longer handles messages.
  Check(messenger_sim::StopMessengerSimulatorThread(simulator) == 0, "a hanging simulator still stops");
  Check(BuddyList() == 0 && FindBox("Information") == 0, "its windows go with it");
}

void HangsAsItsAnswerOpens() {
  std::puts("-- hangs as the first answer's box opens");
  const std::string logPath = "messenger_sim_check_hang_at_answer.log";
  MessengerSimThread simulator =
      messenger_sim::StartMessengerSimulatorThread(Parsed("--hang-after 1 --hang-at-answer --log " + logPath));
  if (!Check(WaitFor([] { return BuddyList() != 0; }), "buddy list appears")) return;
  Check(Submit("ABCD", "Ab Cd") == "Information", "first frame answered");
  Check(WaitFor([&] {
          const std::vector<LogLine> log = ReadLog(logPath);
          return !log.empty() && log.back().event == "hung";
        }),
        "log says it hangs");
  const wsys::Hwnd box = FindBox("Information");
  // The box exists but was never shown, since the hang came before showing it.
  Check(!Visible(box), "the Information box is not shown: the hang came first");
  Press(Child(box, "Button"));
  DWORD_PTR result = 0;
  Check(SendMessageTimeoutA(reinterpret_cast<HWND>(BuddyList()), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 300, &result) == 0,
        "buddy list does not answer a send");
  Check(FindBox("Information") == box, "Information box stays: nobody handles its press");
  Check(messenger_sim::StopMessengerSimulatorThread(simulator) == 0, "a hanging simulator still stops");
  Check(BuddyList() == 0 && FindBox("Information") == 0, "its windows go with it");
  // Only "accepted" and "hung" lines are taken, so the check sees the answer written before the
  // hang line.
  const std::vector<std::string> events = Events(ReadLog(logPath), {"accepted", "hung"});
  Check(events.size() == 2 && events[0] == "accepted ABCD" && events[1].starts_with("hung"),
        "log: accepted, then hung" + Joined(events));
}

// Wine takes Unix paths from CTest; it maps the Unix root to drive Z:.
std::string WindowsPath(std::string path) {
  // "/tmp/b/messenger-sim.exe" becomes "Z:\tmp\b\messenger-sim.exe"; relative paths and paths
  // already in Windows form are returned unchanged.
  if (path.empty() || path[0] != '/') return path;
  for (char& c : path)
    if (c == '/') c = '\\';
  return "Z:" + path;
}

void SeparateProgram(const std::string& exe) {
  std::puts("-- messenger-sim.exe as a program of its own");
  char logPath[MAX_PATH] = {};
  // The absolute path names the same file for the child's --log as for ReadLog here.
  GetFullPathNameA("messenger_sim_check_exe.log", MAX_PATH, logPath, nullptr);
  std::string commandLine =
      "\"" + WindowsPath(exe) + "\" --screen-name \"Qr St\" --answer-delay 5 --log \"" + logPath + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CreateProcessA takes the command line as a writable buffer, hence data() on a non-const
  // string.
  if (!Check(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process) != 0,
             "started " + commandLine))
    return;
  wsys::Hwnd buddyList = 0;
  Check(WaitFor([&] {
          // Found by class and exact title from any process; the process id check below ties it to
          // the child.
          return (buddyList = user32.FindWindowA(kBuddyListClass, "Qr St's Buddy List Window")) != 0;
        }),
        "its buddy list appears with the given name");
  Check(user32.GetWindowProcessId(buddyList) == process.dwProcessId, "in its own process");
  user32.PostMessageA(buddyList, 0x0010 /* WM_CLOSE */, 0, 0);
  // Starts at 1 so a failed GetExitCodeProcess reads as a failure; a child still running reports
  // STILL_ACTIVE, which is also not 0.
  DWORD exitCode = 1;
  Check(WaitForSingleObject(process.hProcess, kWaitMs) == WAIT_OBJECT_0, "closing the buddy list ends it");
  GetExitCodeProcess(process.hProcess, &exitCode);
  Check(exitCode == 0, "exit code 0");
  // A child that did not end within kWaitMs is killed so none is left running; both handles are
  // closed either way.
  if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  const std::vector<LogLine> log = ReadLog(logPath);
  Check(Events(log, {"signed-on"}) == std::vector<std::string>{"signed-on Qr St"} && LogIsOrdered(log),
        "its log: signed on, then stopped");
}

// The messenger in its own process, as a user has it, driven through the
// automation's look-up of the format command: the live menu walk on
// Windows; under Wine, where the walk finds nothing below the menu bar,
// the menu in messenger-sim.exe's resources. Either gives the real command.
void SeparateProgramUnwalkedMenu(const std::string& exe) {
  std::puts("-- messenger-sim.exe in its own process, opened through the format command's look-up");
  std::string commandLine = "\"" + WindowsPath(exe) + "\" --screen-name \"Uv Wx\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!Check(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process) != 0,
             "started " + commandLine))
    return;
  wsys::Hwnd buddyList = 0;
  Check(WaitFor([&] {
          return (buddyList = user32.FindWindowA(kBuddyListClass, "Uv Wx's Buddy List Window")) != 0;
        }),
        "its buddy list appears");
  // The automation's own look-up finds the buddy list and the format command as it would against
  // the real messenger.
  const automation::MessengerWindows messenger(user32);
  const int command = messenger.FormatCommandId(messenger.Locate().buddyList);
  // The result must equal the simulator's own format command identifier, not -1 from a walk that
  // found nothing.
  Check(command == static_cast<int>(messenger_sim::kFormatCommandId),
        "the real format command found (" + std::to_string(command) + ")");
  user32.SendMessageA(buddyList, wsys::kWmCommand, static_cast<std::uintptr_t>(command), 0);
  wsys::Hwnd dialog = 0;
  Check(WaitFor([&] {
          // Reset on every pass so each poll searches all dialogs from the start; only a dialog in
          // the child's process counts.
          dialog = 0;
          while ((dialog = user32.FindWindowExA(0, dialog, kDialogClass, kFormatTitle)) != 0)
            if (user32.GetWindowProcessId(dialog) == process.dwProcessId) return true;
          return false;
        }),
        "the command from the walk (" + std::to_string(command) + ") opens its format dialog");
  user32.PostMessageA(buddyList, 0x0010 /* WM_CLOSE */, 0, 0);
  Check(WaitForSingleObject(process.hProcess, kWaitMs) == WAIT_OBJECT_0, "closing the buddy list ends it");
  if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

void BadOptions() {
  std::puts("-- option errors");
  // Each of these must be refused with a non-empty error: bad or missing values, unknown options,
  // out-of-range or over-precise numbers, and values given to options that take none.
  for (const char* arguments :
       {"--answer-delay soon", "--bogus", "--refuse-every", "--sign-on-after 1.2345", "--hang-after -1",
        "--status-box=yes", "--status-box-every soon", "--hang-at-answer=1", "--fine-log-times=1",
        "--accept-unwalked-menu-command", "--answer-every-press=1", "--conversation-window=yes", "--conversation"}) {
    MessengerSimOptions options;
    std::string error;
    const bool parsed = messenger_sim::ParseMessengerSimOptions(arguments, options, error);
    Check(!parsed && !error.empty(), std::string("refused: ") + arguments + " (" + error + ")");
  }
  // Exercises "--opt=value" and "--opt value" both, and a quoted screen name with escaped quotes:
  // A "B" comes out with its inner quotes kept; 1.5 s reads as 1500 ms.
  const MessengerSimOptions options = Parsed("--sign-on-after=1.5 --hang-after 0 --screen-name=\"A \\\"B\\\"\"");
  Check(options.signOnAfterMs == 1500 && options.hangAfter == 0 && options.screenName == "A \"B\"",
        "values in both spellings, quotes kept");
  // These three flags are off unless named.
  Check(!options.fineLogTimes && !options.answerEveryPress && !options.conversationWindow,
        "whole-millisecond log, one answer at a time, no conversation window");
  Check(Parsed("--fine-log-times").fineLogTimes, "the flag read");
  const MessengerSimOptions flags = Parsed("--answer-every-press --answer-delay=1400 --conversation-window");
  Check(flags.answerEveryPress && flags.answerDelayMs == 1400 && flags.conversationWindow && !flags.inBackground,
        "answers to every press, their delay, the conversation window");
  // The usage text must mention both newer options.
  const std::string usage = messenger_sim::MessengerSimUsage();
  Check(usage.find("--answer-every-press") != std::string::npos &&
            usage.find("--conversation-window") != std::string::npos,
        "the help names both");
}

// "12.345 started" gives the stamp "12.345", the dot at index 2 and 6 - 2 = 4, so true; "12
// started" has no dot and ".345 x" has the dot first, so both are false.
bool HasThreeDecimals(const std::string& line) {
  const std::string stamp = line.substr(0, line.find(' '));
  const std::size_t dot = stamp.find('.');
  return dot != std::string::npos && dot > 0 && stamp.size() - dot == 4 &&
         stamp.find_first_not_of("0123456789.") == std::string::npos;
}

// Only the real identifier opens the dialog: what a program sends that
// could not walk the menu (GetMenuItemID's -1) is ignored, as the real
// messenger ignores it. The log's times, whole or fine.
void OnlyTheRealFormatCommand() {
  std::puts("-- command 0xFFFF ignored, the real one taken");
  // The same scenario runs twice, once with whole-millisecond times and once with
  // --fine-log-times.
  for (const bool fine : {false, true}) {
    const std::string logPath = "messenger_sim_check_unwalked.log";
    MessengerSimOptions options = Parsed(fine ? "--fine-log-times" : "");
    options.logFile = logPath;
    MessengerSimThread simulator = messenger_sim::StartMessengerSimulatorThread(options);
    const std::string what = fine ? " [fine log times]" : "";
    if (!Check(WaitFor([] { return BuddyList() != 0; }), "buddy list appears" + what)) return;
    // 0xFFFF is what the 16-bit command field of WM_COMMAND holds when GetMenuItemID's -1 is sent
    // as a command.
    user32.SendMessageA(BuddyList(), wsys::kWmCommand, 0xFFFF, 0);
    // Negated wait: passes only when no format dialog appears within 300 ms.
    Check(!WaitFor([] { return FindBox(kFormatTitle) != 0; }, 300), "nothing opens for 0xFFFF" + what);
    user32.SendMessageA(BuddyList(), wsys::kWmCommand, messenger_sim::kFormatCommandId, 0);
    if (Check(WaitFor([] { return FindBox(kFormatTitle) != 0; }), "the real command opens the dialog" + what)) {
      const wsys::Hwnd dialog = FindBox(kFormatTitle);
      user32.SendMessageA(Child(dialog, "Edit"), wsys::kWmSetText, 0, reinterpret_cast<std::intptr_t>("aB cD"));
      Press(Child(dialog, "Button"));
      Check(WaitFor([] { return FindBox("Information") != 0; }), "the frame is answered" + what);
      Check(PressUntilGone("Information"), "Information box closed" + what);
    }
    Check(messenger_sim::StopMessengerSimulatorThread(simulator) == 0, "simulator stops with 0" + what);

    const std::vector<LogLine> log = ReadLog(logPath);
    const std::vector<std::string> events = Events(log, {"format-command", "submitted", "accepted"});
    // Only the real command is logged as "format-command", with empty text, followed by the one
    // frame's submit and acceptance.
    Check(events == std::vector<std::string>{"format-command ", "submitted aB cD", "accepted aB cD"},
          "log: one command taken" + what + Joined(events));
    std::ifstream file(logPath, std::ios::binary);
    std::string line;
    // With fine times every line must carry three decimals, without them no line may.
    bool allFine = true, anyFine = false;
    while (std::getline(file, line)) {
      allFine = allFine && HasThreeDecimals(line);
      anyFine = anyFine || HasThreeDecimals(line);
    }
    Check(fine ? allFine : !anyFine, std::string(fine ? "every time with three decimals" : "whole milliseconds") + what);
    Check(LogIsOrdered(log), "log: started first, stopped last, times never go back" + what);
  }
}

wsys::Hwnd Conversation() {
  // Found by its class and title, and only in this process.
  const wsys::Hwnd window = user32.FindWindowA("MessengerSimConversation", "Buddy - Instant Message");
  return Mine(window) ? window : 0;
}

// Rereads the log on each call, so it can be polled inside WaitFor while the simulator runs.
std::vector<std::string> LogEvents(const std::string& logPath, std::initializer_list<const char*> kinds) {
  return Events(ReadLog(logPath), kinds);
}

RECT RectOf(wsys::Hwnd window) {
  // Screen coordinates; a zero rectangle when the call fails.
  RECT rect{};
  GetWindowRect(reinterpret_cast<HWND>(window), &rect);
  return rect;
}

// The conversation window the user chats in: a window of its own beside
// the buddy list, which the look-up of the messenger's windows does not
// take for the buddy list, and whose typing box logs every change.
void ConversationWindow() {
  std::puts("-- the conversation window");
  // The same checks run with the window in the foreground and with --in-background; only the
  // keyboard focus check is skipped in the background.
  for (const bool background : {false, true}) {
    const std::string what = background ? " [in the background]" : "";
    const std::string logPath = "messenger_sim_check_conversation.log";
    MessengerSimThread simulator = messenger_sim::StartMessengerSimulatorThread(
        Parsed("--conversation-window --log " + logPath + (background ? " --in-background" : "")));
    wsys::Hwnd window = 0;
    if (!Check(WaitFor([&] { return (window = Conversation()) != 0 && Visible(window); }),
               "\"Buddy - Instant Message\" shown" + what))
      return;
    const wsys::Hwnd box = Child(window, "Edit");
    // A second Edit after the first must not exist, so the box is the only one.
    Check(box != 0 && Visible(box) && Child(window, "Edit", box) == 0, "one typing box in it" + what);
    const HWND handle = reinterpret_cast<HWND>(window);
    char className[64] = {};
    GetClassNameA(handle, className, sizeof className);
    // Not of the dialog class, parented to the desktop and with no owner: a top-level window of
    // its own.
    Check(std::string(className) != kDialogClass && GetAncestor(handle, GA_PARENT) == GetDesktopWindow() &&
              GetWindow(handle, GW_OWNER) == nullptr,
          "a top-level window of its own, not a dialog" + what);
    // The automation's buddy-list look-up must still pick the buddy list, not this second
    // top-level window.
    Check(automation::MessengerWindows(user32).BuddyList().Handle() == BuddyList() && BuddyList() != 0,
          "the messenger's buddy list is still the one found" + what);

    // Clear of the buddy list, on the screen, the box most of it.
    RECT overlap{};
    const RECT place = RectOf(window), buddyList = RectOf(BuddyList());
    Check(!IntersectRect(&overlap, &place, &buddyList), "clear of the buddy list" + what);
    // Bounded by the primary screen's size as GetSystemMetrics reports it.
    Check(place.left >= 0 && place.top >= 0 && place.right <= GetSystemMetrics(SM_CXSCREEN) &&
              place.bottom <= GetSystemMetrics(SM_CYSCREEN),
          "on the screen" + what);
    RECT client{}, typing{};
    GetClientRect(handle, &client);
    GetClientRect(reinterpret_cast<HWND>(box), &typing);
    // Client at least 280 x 180 and the typing box over half its area: a 300 x 200 client is
    // 60000, and a 290 x 110 box is 31900, doubled 63800, so it passes.
    Check(client.right >= 280 && client.bottom >= 180 &&
              typing.right * typing.bottom * 2 > client.right * client.bottom,
          "about 300 x 200 inside, the typing box over half of it" + what);
    if (!background) {
      GUITHREADINFO thread{};
      thread.cbSize = sizeof thread;
      // In the foreground the window must be the foreground one and its thread's focus must be the
      // typing box.
      Check(WaitFor([&] {
              return GetForegroundWindow() == handle &&
                     GetGUIThreadInfo(GetWindowThreadProcessId(handle, nullptr), &thread) &&
                     thread.hwndFocus == reinterpret_cast<HWND>(box);
            }),
            "it takes the keyboard, into its typing box");
    }

    // Keys one by one (as typed: each a change of its own), then the text
    // replaced and cleared.
    for (const char key : std::string("Hi 1\b")) user32.PostMessageA(box, WM_CHAR, static_cast<unsigned char>(key), 1);
    // Waiting for all five key lines first matters: a message sent from another thread is handled
    // ahead of posted ones still queued, so without it the text sets could land between the keys.
    Check(WaitFor([&] { return LogEvents(logPath, {"conversation-text"}).size() >= 5; }),
          "a log line for each key" + what);
    // Each set of the text counts as one change, bringing the log to seven lines.
    user32.SendMessageA(box, wsys::kWmSetText, 0, reinterpret_cast<std::intptr_t>("set  from outside"));
    user32.SendMessageA(box, wsys::kWmSetText, 0, reinterpret_cast<std::intptr_t>(""));
    Check(WaitFor([&] { return LogEvents(logPath, {"conversation-text"}).size() >= 7; }),
          "a log line for each text set" + what);
    Check(messenger_sim::StopMessengerSimulatorThread(simulator) == 0, "simulator stops with 0" + what);
    Check(Conversation() == 0, "the conversation window goes with its thread" + what);

    const std::vector<LogLine> log = ReadLog(logPath);
    const std::vector<std::string> typed = Events(log, {"conversation-text"});
    // The keys H, i, space, 1 and backspace give five texts, the last back to "Hi ", then the two
    // sets, the second leaving it empty.
    Check(typed == std::vector<std::string>{"conversation-text H", "conversation-text Hi", "conversation-text Hi ",
                                            "conversation-text Hi 1", "conversation-text Hi ",
                                            "conversation-text set  from outside", "conversation-text "},
          "log: the box's whole text after each change, in order" + what + Joined(typed));
    const std::vector<std::string> opened = Events(log, {"signed-on", "conversation-opened"});
    // The window opens once, right after the sign-on, with empty text.
    Check(opened == std::vector<std::string>{"signed-on Ab Cd", "conversation-opened "},
          "log: opened once, at sign-on" + what + Joined(opened));
    Check(LogIsOrdered(log), "log: started first, stopped last, times never go back" + what);
  }
}

// Without the conversation window option there is none.
void NoConversationWindowUnasked() {
  std::puts("-- no conversation window unless asked for");
  // --status-box only, so the buddy list and a Status box come up but no conversation window.
  MessengerSimThread simulator = messenger_sim::StartMessengerSimulatorThread(Parsed("--status-box"));
  Check(WaitFor([] { return BuddyList() != 0 && FindBox("Status") != 0; }), "buddy list and Status box up");
  // The class search without a title covers windows of any process, not only this one.
  Check(Conversation() == 0 && user32.FindWindowA("MessengerSimConversation", std::nullopt) == 0,
        "no conversation window");
  Check(messenger_sim::StopMessengerSimulatorThread(simulator) == 0, "simulator stops with 0");
}

// Counts only this process's boxes with this title that are shown, so a hidden box does not count.
int CountBoxes(const char* title) {
  int count = 0;
  wsys::Hwnd window = 0;
  while ((window = user32.FindWindowExA(0, window, kDialogClass, title)) != 0)
    if (Mine(window) && Visible(window)) ++count;
  return count;
}

// One scenario: the options, the frames pressed on one dialog, the answers the log must hold, and
// the shown boxes each kind of answer must leave.
struct TwoPressCase {
  const char* arguments;
  std::vector<std::string> frames;   // pressed one after the other on one dialog
  std::vector<std::string> answers;  // the log's answer lines, in order
  int informationBoxes, errorBoxes;
};

// A slow server: both presses come before the first answer. By default the
// second is lost; answering every press, each gets its own answer and box,
// in order, the delay after its own press.
void TwoPressesBeforeTheFirstAnswer() {
  std::puts("-- two presses before the first answer");
  constexpr int kDelayMs = 1000;
  // By default the second press is lost and only the first frame is answered; with
  // --answer-every-press both are, and a refused first frame leaves an Error box beside the
  // accepted second one's Information box.
  const std::vector<TwoPressCase> cases = {
      {"", {"AB cd", "ab CD"}, {"accepted AB cd"}, 1, 0},
      {"--answer-every-press", {"AB cd", "ab CD"}, {"accepted AB cd", "accepted ab CD"}, 2, 0},
      {"--answer-every-press", {"Ab Ce", "ab CD"}, {"refused Ab Ce", "accepted ab CD"}, 1, 1},
  };
  for (const TwoPressCase& c : cases) {
    const std::string logPath = "messenger_sim_check_two_presses.log";
    const std::string arguments =
        std::string(c.arguments) + " --answer-delay " + std::to_string(kDelayMs) + " --log " + logPath;
    // An empty arguments string is labelled "one answer at a time" in the check text.
    const std::string what = std::string(" [") + (*c.arguments ? c.arguments : "one answer at a time") + ": " +
                             c.frames[0] + ", then " + c.frames[1] + "]";
    MessengerSimThread simulator = messenger_sim::StartMessengerSimulatorThread(Parsed(arguments));
    if (!Check(WaitFor([] { return BuddyList() != 0; }), "buddy list appears" + what)) return;
    const wsys::Hwnd dialog = OpenFormatDialog();
    if (!Check(WaitFor([&] { return Visible(dialog); }), "format dialog shown" + what)) return;
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      user32.SendMessageA(Child(dialog, "Edit"), wsys::kWmSetText, 0,
                          reinterpret_cast<std::intptr_t>(c.frames[i].c_str()));
      Press(Child(dialog, "Button"));
      // Taken before the next frame is written over it.
      Check(WaitFor([&] { return LogEvents(logPath, {"submitted"}).size() == i + 1; }),
            "press " + std::to_string(i + 1) + " taken" + what);
    }
    // Both presses were taken well within the 1000 ms delay, so no answer can be logged yet.
    Check(LogEvents(logPath, {"accepted", "refused"}).empty(), "no answer yet after both presses" + what);
    // Waits up to three delays for the expected number of answers, then 600 ms more in which no
    // extra answer may come.
    Check(WaitFor([&] { return LogEvents(logPath, {"accepted", "refused"}).size() >= c.answers.size(); }, 3 * kDelayMs),
          "the answers come" + what);
    Check(!WaitFor([&] { return LogEvents(logPath, {"accepted", "refused"}).size() > c.answers.size(); }, 600),
          "and no other" + what);
    Check(WaitFor([&] {
            return CountBoxes("Information") == c.informationBoxes && CountBoxes("Error") == c.errorBoxes;
          }),
          "a box for each answer: " + std::to_string(c.informationBoxes) + " Information, " +
              std::to_string(c.errorBoxes) + " Error" + what);
    Check(FindBox(kFormatTitle) == 0, "the accepted frame closed the dialog" + what);
    // The title is the text of the last answer: "accepted ab CD" gives "ab CD", so the title must
    // read "ab CD's Buddy List Window".
    Check(Text(BuddyList()) == c.answers.back().substr(c.answers.back().find(' ') + 1) + "'s Buddy List Window",
          "the title shows the last accepted frame" + what);
    Check(messenger_sim::StopMessengerSimulatorThread(simulator) == 0, "simulator stops with 0" + what);

    const std::vector<LogLine> log = ReadLog(logPath);
    const std::vector<std::string> answers = Events(log, {"accepted", "refused"});
    Check(answers == c.answers, "log: the answers in the order of the presses" + what + Joined(answers));
    std::vector<long long> pressed, answered;
    for (const LogLine& line : log) {
      if (line.event == "submitted") pressed.push_back(line.ms);
      if (line.event == "accepted" || line.event == "refused") answered.push_back(line.ms);
    }
    // The i-th answer is paired with the i-th press; with presses at 500 and 520 ms and answers at
    // 1500 and 1520 ms each gap is 1000, which meets the delay.
    bool late = answered.size() <= pressed.size();
    for (std::size_t i = 0; late && i < answered.size(); ++i) late = answered[i] - pressed[i] >= kDelayMs;
    Check(late, "log: each answer the delay after its own press" + what);
    bool wellFormed = true;
    Check(VisibleLines(log, "information", wellFormed) == c.informationBoxes &&
              VisibleLines(log, "error", wellFormed) == c.errorBoxes && wellFormed,
          "log: each box's time on screen" + what);
  }
}

// An answer to a press on a dialog dismissed since: answering every press,
// the dialog opened meanwhile stays for its own answer; one answer at a
// time, the answer closes whichever dialog is open, as it always has.
void AnswerAfterItsDialogWasDismissed() {
  std::puts("-- an answer for a dialog dismissed since");
  // Run once answering one press at a time and once answering every press.
  for (const bool everyPress : {false, true}) {
    const std::string logPath = "messenger_sim_check_dismissed.log";
    const std::string arguments = std::string(everyPress ? "--answer-every-press " : "") +
                                  "--answer-delay 800 --log " + logPath;
    const std::string what = " [" + arguments + "]";
    MessengerSimThread simulator = messenger_sim::StartMessengerSimulatorThread(Parsed(arguments));
    if (!Check(WaitFor([] { return BuddyList() != 0; }), "buddy list appears" + what)) return;
    const wsys::Hwnd first = OpenFormatDialog();
    if (!Check(WaitFor([&] { return Visible(first); }), "format dialog shown" + what)) return;
    user32.SendMessageA(Child(first, "Edit"), wsys::kWmSetText, 0, reinterpret_cast<std::intptr_t>("AB cd"));
    Press(Child(first, "Button"));
    Check(WaitFor([&] { return LogEvents(logPath, {"submitted"}).size() == 1; }), "pressed" + what);
    // The first dialog is dismissed through its second button, pressed again until it is gone,
    // while its frame's answer is still pending.
    Check(WaitFor([&] {
            if (FindBox(kFormatTitle) == first) Press(Child(first, "Button", Child(first, "Button")));
            return FindBox(kFormatTitle) == 0;
          }),
          "dismissed" + what);
    const wsys::Hwnd second = OpenFormatDialog();
    // The second dialog must be open before any answer is logged, so the answer arrives while it
    // is up.
    Check(LogEvents(logPath, {"accepted"}).empty() && second != 0, "another dialog open before the answer" + what);
    Check(WaitFor([] { return FindBox("Information") != 0; }), "the answer comes" + what);
    // Answering every press, the late answer leaves the new dialog open; otherwise it closes
    // whichever format dialog is open.
    Check((FindBox(kFormatTitle) == second) == everyPress,
          std::string(everyPress ? "the new dialog stays open" : "the new dialog is closed by it") + what);
    Check(messenger_sim::StopMessengerSimulatorThread(simulator) == 0, "simulator stops with 0" + what);
  }
}

}  // namespace

// In the background its dialog and answer box show without asking for the
// keyboard, and answer as ever. (Whether the window manager hands them the
// keyboard all the same is its own choice, so not checked here.)
void InBackground() {
  std::puts("-- in the background");
  // --in-background changes only how windows come forward; the accepted frame must behave as in
  // the foreground.
  MessengerSimThread simulator = messenger_sim::StartMessengerSimulatorThread(Parsed("--in-background"));
  Check(WaitFor([] { return BuddyList() != 0; }), "buddy list up");
  Accepted("ab cd", "Ab Cd");
  Check(messenger_sim::StopMessengerSimulatorThread(simulator) == 0, "simulator stops with 0");
}

// Notices that come on their own while the user chats: a new Status box
// every so often, each a window of its own, and showing one leaves a box
// hidden from outside hidden.
void StatusBoxesNowAndThen() {
  std::puts("-- a Status box every 150 ms");
  // --status-box-every 150 creates a new Status box every 150 ms after sign-on.
  MessengerSimThread simulator = messenger_sim::StartMessengerSimulatorThread(Parsed("--status-box-every 150"));
  if (!Check(WaitFor([] { return BuddyList() != 0; }), "buddy list up")) return;
  // Run at once: the first shown Status box, or 0 when none is shown within kWaitMs.
  const wsys::Hwnd first = [] {
    wsys::Hwnd box = 0;
    WaitFor([&] { return (box = FindBox("Status")) != 0 && Visible(box); });
    return box;
  }();
  if (!Check(first != 0, "a Status box comes")) return;
  // Another thread's window: the hide is asked for here and done when the
  // simulator's thread next handles its messages, after the show it is busy
  // with. Until then the box still counts as shown, and a box that was
  // already there (this thread may be late under load) is no proof that
  // showing a new one left this one alone.
  user32.ShowWindow(first, wsys::kSwHide);
  Check(WaitFor([&] { return !Visible(first); }), "the Status box is hidden from outside");
  // Taken only after the hide has been seen, so every box already there is in it and any box not
  // in it was created later.
  const std::vector<wsys::Hwnd> before = StatusBoxes();
  wsys::Hwnd next = 0;
  Check(WaitFor([&] {
          for (const wsys::Hwnd box : StatusBoxes())
            if (std::find(before.begin(), before.end(), box) == before.end() && Visible(box)) next = box;
          return next != 0;
        }),
        "a new Status box comes and shows after the hide");
  // The new box's show must not have shown the hidden one again.
  Check(!Visible(first), "the hidden one stays hidden");
  Check(messenger_sim::StopMessengerSimulatorThread(simulator) == 0, "simulator stops with 0");
}

int main(int argc, char* argv[]) {
  // Each scenario starts its own simulator and stops it before the next begins.
  BadOptions();
  StatusBoxesNowAndThen();
  ValidAndInvalidFrames();
  LateSignOnStatusAndRefusals();
  NeverAnswersThenClosed();
  HangsAfterOneFrame();
  HangsAsItsAnswerOpens();
  InBackground();
  OnlyTheRealFormatCommand();
  ConversationWindow();
  NoConversationWindowUnasked();
  TwoPressesBeforeTheFirstAnswer();
  AnswerAfterItsDialogWasDismissed();
  // argv[1] is the path of messenger-sim.exe; without it the two separate-process scenarios are
  // skipped.
  if (argc > 1) {
    SeparateProgram(argv[1]);
    SeparateProgramUnwalkedMenu(argv[1]);
  }
  // check::Summary's result is the exit code of the whole run.
  return check::Summary();
}
