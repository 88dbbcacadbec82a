// The simulated desktop keeps the window-system behaviour the automation
// counts on: z-order and matching, child order, menu look-ups, and sent
// messages handled at once while posted ones wait for the owner's next pass.
#include "sim/sim_desktop.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "sim/recording_window_system.h"

namespace {

using wsys::Hwnd;

// Notes what reaches it, with the pass it came in.
class LoggingProcess : public sim::SimProcess {
 public:
  // Each line records the target's name, the message code and wParam, the target's text at
  // delivery and the pass count, so a test can see whether a sent message's effect came before the
  // owner saw it and which pass delivered a posted one. onMessage then lets a test react, for
  // example by posting more.
  void OnMessage(sim::SimDesktop& desktop, Hwnd target, unsigned message, std::uintptr_t wParam,
                 std::intptr_t) override {
    log.push_back(desktop.NameOf(target) + " " + std::to_string(message) + "/" + std::to_string(wParam) +
                  " text=" + desktop.TextOf(target) + " run=" + std::to_string(desktop.RunsBegun()));
    if (onMessage) onMessage(target, message);
  }
  // One line per pass with its time; in the expected logs it comes after that pass's posted
  // messages.
  void OnRun(sim::SimDesktop& desktop, std::int64_t nowMs) override {
    log.push_back("run " + std::to_string(desktop.RunsBegun()) + " at " + std::to_string(nowMs));
  }
  // `next` starts at the int64 maximum, which stands for nothing planned, so until a test sets it
  // the desktop's NextEventAt depends on queued posts alone.
  std::int64_t NextEventAt() const override { return next; }

  std::vector<std::string> log;
  std::function<void(Hwnd, unsigned)> onMessage;
  std::int64_t next = std::numeric_limits<std::int64_t>::max();
};

// Front to back: buddy, info (hidden), error1, error2 (placed at the back).
struct Desktop : ::testing::Test {
  // Each new window goes in front of those before it unless it is placed at the back: adding
  // error1, info and buddy gives buddy, info, error1 from front to back, and error2 then goes
  // behind them all.
  sim::SimDesktop desktop;
  wsys::ProcessId app = desktop.AddProcess("app");
  Hwnd error1 = desktop.AddWindow({.owner = app, .className = "#32770", .text = "Error", .name = "error1"});
  Hwnd info =
      desktop.AddWindow({.owner = app, .className = "#32770", .text = "Information", .visible = false, .name = "info"});
  Hwnd buddy = desktop.AddWindow(
      {.owner = app, .className = "_Oscar_BuddyListWin", .text = "Ab Cd's Buddy List Window", .name = "buddy"});
  Hwnd error2 =
      desktop.AddWindow({.owner = app, .className = "#32770", .text = "Error", .name = "error2", .atBack = true});

  // A window given a parent is that parent's child, not a top-level window; the name is only what
  // NameOf prints in assertions.
  Hwnd Child(Hwnd parent, std::string className, std::string text, std::string name) {
    return desktop.AddWindow({.owner = app, .parent = parent, .className = className, .text = text, .name = name});
  }
};

TEST_F(Desktop, FindWindowTakesTheFrontmostMatchIgnoringCaseAndVisibility) {
  struct Case {
    std::string className;
    std::optional<std::string> title;
    std::string expected;
  };
  // Class and title match without regard to case but only as whole strings, a nullopt title
  // matches any title, and hidden windows still count, so the hidden info dialog, which is in
  // front, wins a class-only search. "0" is what NameOf gives for the null handle when nothing
  // matches.
  const Case cases[] = {
      {"#32770", std::nullopt, "info"},  // hidden, but in front
      {"#32770", "error", "error1"},
      {"#32770", "ERROR", "error1"},
      {"_oscar_buddylistwin", std::nullopt, "buddy"},
      {"_OSCAR_BUDDYLISTWIN", "ab cd's buddy list window", "buddy"},
      {"#32770", "Err", "0"},  // the whole title or nothing
      {"#32770", "Error ", "0"},
      {"#3277", std::nullopt, "0"},
      {"Edit", std::nullopt, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className + " / " + c.title.value_or("*"));
    // The string_view points into c.title, which outlives the FindWindowA call.
    std::optional<std::string_view> title;
    if (c.title) title = *c.title;
    EXPECT_EQ(desktop.NameOf(desktop.FindWindowA(c.className, title)), c.expected);
  }
}

TEST_F(Desktop, ZOrderFollowsCreationFrontAndBackMovesAndHiding) {
  // This is the creation order from the fixture, front to back.
  EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<Hwnd>{buddy, info, error1, error2}));

  // Moving error2 forward and back decides which of the two Error dialogs a title search finds
  // first.
  desktop.BringToFront(error2);
  EXPECT_EQ(desktop.FindWindowA("#32770", "Error"), error2);
  desktop.SendToBack(error2);
  EXPECT_EQ(desktop.FindWindowA("#32770", "Error"), error1);

  // Hiding with 0 leaves error1 findable in the same place; 5 shows it again, as IsVisible
  // confirms.
  EXPECT_TRUE(desktop.ShowWindow(error1, 0));
  EXPECT_FALSE(desktop.IsVisible(error1));
  EXPECT_EQ(desktop.FindWindowA("#32770", "Error"), error1);
  desktop.ShowWindow(error1, 5);
  EXPECT_TRUE(desktop.IsVisible(error1));

  // A topmost window stays in front of later ones.
  const Hwnd pinned = desktop.AddWindow({.owner = app, .className = "#32770", .text = "Error", .topmost = true});
  // The topmost window stays first, and the later window goes directly behind it rather than in
  // front, so the walk after `pinned` yields `later`.
  const Hwnd later = desktop.AddWindow({.owner = app, .className = "#32770", .text = "Error"});
  EXPECT_EQ(desktop.TopLevelWindows().front(), pinned);
  EXPECT_EQ(desktop.FindWindowExA(0, pinned, "#32770", "Error"), later);
}

TEST_F(Desktop, FindWindowExWalksDirectChildrenInOrderOrTheTopLevelWindows) {
  // The children are kept in creation order: label, field, ok, cancel; the grandchild hangs under
  // field.
  const Hwnd label = Child(error1, "Static", "Something went wrong", "label");
  const Hwnd field = Child(error1, "Edit", "Ab Cd", "field");
  const Hwnd ok = Child(error1, "Button", "OK", "ok");
  const Hwnd cancel = Child(error1, "Button", "Cancel", "cancel");
  Child(field, "Button", "Inner", "grandchild");

  // Starting from 0 gives the first matching child, passing `ok` resumes after it, and after
  // `cancel` no Button is left.
  EXPECT_EQ(desktop.FindWindowExA(error1, 0, "Button", std::nullopt), ok);
  EXPECT_EQ(desktop.FindWindowExA(error1, ok, "Button", std::nullopt), cancel);
  EXPECT_EQ(desktop.FindWindowExA(error1, cancel, "Button", std::nullopt), 0u);
  EXPECT_EQ(desktop.FindWindowExA(error1, 0, "BUTTON", "cancel"), cancel);
  EXPECT_EQ(desktop.FindWindowExA(error1, 0, "Edit", std::nullopt), field);
  // The walk starts after `label`, so the only Static child is skipped and the result is 0.
  EXPECT_EQ(desktop.FindWindowExA(error1, label, "Static", std::nullopt), 0u);
  // The grandchild is found only when its own parent is searched, because the walk covers direct
  // children only.
  EXPECT_EQ(desktop.FindWindowExA(field, 0, "Button", std::nullopt), desktop.ChildrenOf(field).at(0));
  // Children are not top-level windows, and `after` must be a sibling.
  EXPECT_EQ(desktop.FindWindowA("Edit", std::nullopt), 0u);
  // An `after` that is not a child of the given parent ends the walk with 0; `ok` as `after` at
  // top level fails the same way.
  EXPECT_EQ(desktop.FindWindowExA(error1, buddy, "Button", std::nullopt), 0u);
  EXPECT_EQ(desktop.FindWindowExA(0, ok, "#32770", std::nullopt), 0u);

  std::vector<Hwnd> dialogs;
  // Restarting each search from the last hit lists every top-level #32770 from front to back,
  // hidden info included; buddy is skipped by its class.
  for (Hwnd window = 0; (window = desktop.FindWindowExA(0, window, "#32770", std::nullopt)) != 0;)
    dialogs.push_back(window);
  EXPECT_EQ(dialogs, (std::vector<Hwnd>{info, error1, error2}));
}

// Destroying error1 also destroys its child ok, and the next window created gets a handle
// different from both.
TEST_F(Desktop, DestroyedHandlesStayDeadAndAreNeverReused) {
  const Hwnd ok = Child(error1, "Button", "OK", "ok");
  EXPECT_EQ(desktop.GetWindowProcessId(ok), app);
  desktop.Destroy(error1);

  const Hwnd fresh = desktop.AddWindow({.owner = app, .className = "#32770", .text = "Error"});
  EXPECT_NE(fresh, error1);
  EXPECT_NE(fresh, ok);
  // Each call on a dead handle returns its failure value (0, false, an empty string) and reaches
  // no other window.
  for (const Hwnd dead : {error1, ok}) {
    SCOPED_TRACE(desktop.NameOf(dead));
    EXPECT_FALSE(desktop.Exists(dead));
    EXPECT_EQ(desktop.GetWindowProcessId(dead), 0u);
    EXPECT_EQ(desktop.GetWindowTextLengthA(dead), 0);
    EXPECT_EQ(desktop.GetWindowTextA(dead, 100), "");
    EXPECT_EQ(desktop.SendMessageA(dead, wsys::kWmCommand, 1, 0), 0);
    EXPECT_FALSE(desktop.PostMessageA(dead, wsys::kWmLButtonDown, 0, 0));
    EXPECT_FALSE(desktop.ShowWindow(dead, 0));
    EXPECT_EQ(desktop.FindWindowExA(dead, 0, "Button", std::nullopt), 0u);
  }
  // A dead handle used as `after` ends the walk instead of restarting from the front.
  EXPECT_EQ(desktop.FindWindowExA(0, error1, "#32770", std::nullopt), 0u);
  EXPECT_EQ(desktop.FindWindowA("#32770", "Error"), fresh);
  // The null handle is treated like a dead one.
  EXPECT_EQ(desktop.GetWindowTextA(0, 10), "");
  EXPECT_EQ(desktop.GetWindowProcessId(0), 0u);
}

TEST_F(Desktop, WindowTextIsCutToTheCapacityLessTheTerminatingZero) {
  // The title has 25 characters. A capacity of n yields at most n − 1 of them: 26 gives the whole
  // title, 6 gives "Ab Cd", and 1 or 0 give nothing.
  EXPECT_EQ(desktop.GetWindowTextLengthA(buddy), 25);
  EXPECT_EQ(desktop.GetWindowTextA(buddy, 26), "Ab Cd's Buddy List Window");
  EXPECT_EQ(desktop.GetWindowTextA(buddy, 6), "Ab Cd");
  EXPECT_EQ(desktop.GetWindowTextA(buddy, 1), "");
  EXPECT_EQ(desktop.GetWindowTextA(buddy, 0), "");
}

TEST_F(Desktop, MenuLookUpsGiveMinusOneForSubmenusMissingItemsAndNoMenu) {
  // The bar holds one submenu, "file", which holds commands 7 and 8; the bar is attached to buddy.
  const wsys::Hmenu bar = desktop.AddMenu("bar");
  const wsys::Hmenu file = desktop.AddMenu("file");
  desktop.AppendSubmenu(bar, file);
  desktop.AppendCommand(file, 7);
  desktop.AppendCommand(file, 8);
  desktop.SetMenuBar(buddy, bar);

  EXPECT_EQ(desktop.GetMenu(buddy), bar);
  EXPECT_EQ(desktop.GetMenu(error1), 0u);
  EXPECT_EQ(desktop.GetSubMenu(bar, 0), file);
  // A command item has no submenu, so the lookup gives 0.
  EXPECT_EQ(desktop.GetSubMenu(file, 0), 0u);  // a command, not a submenu

  struct Case {
    wsys::Hmenu menu;
    int position;
    int expected;
  };
  // GetMenuItemID gives the command at a position and -1 past the end, at a negative position, on
  // a submenu item ({bar, 0}) or on the null menu.
  const Case cases[] = {{file, 0, 7}, {file, 1, 8}, {file, 2, -1}, {file, -1, -1}, {bar, 0, -1}, {0, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(desktop.NameOf(c.menu) + " @" + std::to_string(c.position));
    EXPECT_EQ(desktop.GetMenuItemID(c.menu, c.position), c.expected);
  }

  // The window's menu goes with it, submenus included.
  desktop.Destroy(buddy);
  EXPECT_EQ(desktop.GetMenu(buddy), 0u);
  EXPECT_EQ(desktop.GetSubMenu(bar, 0), 0u);
  EXPECT_EQ(desktop.GetMenuItemID(file, 0), -1);
}

TEST_F(Desktop, SentMessagesAreHandledBeforeReturnPostedOnesAtTheOwnersNextPassInOrder) {
  LoggingProcess logging;
  const wsys::ProcessId owner = desktop.AddProcess("owner", &logging);
  const Hwnd window = desktop.AddWindow({.owner = owner, .className = "Edit", .text = "old", .name = "w"});

  const std::string text = "new";
  // A sent WM_SETTEXT returns 1 and sets the text before the owner is called, so the log shows
  // text=new; run=0 because no pass has run yet.
  EXPECT_EQ(desktop.SendMessageA(window, wsys::kWmSetText, 0, reinterpret_cast<std::intptr_t>(text.c_str())), 1);
  // The text was set before the owner saw the message.
  EXPECT_EQ(logging.log, (std::vector<std::string>{"w 12/0 text=new run=0"}));
  logging.log.clear();

  // Posted messages are only queued here, and NextEventAt becomes Now, which tells a driver to run
  // a pass at once.
  EXPECT_TRUE(desktop.PostMessageA(window, wsys::kWmLButtonDown, 1, 0));
  EXPECT_TRUE(desktop.PostMessageA(window, wsys::kWmLButtonUp, 2, 0));
  // Posted while the first ones are being delivered: waits for the next pass.
  logging.onMessage = [&](Hwnd target, unsigned message) {
    // The command is posted while the button-up is being delivered, so it waits for pass 2 instead
    // of joining pass 1.
    if (message == wsys::kWmLButtonUp) desktop.PostMessageA(target, wsys::kWmCommand, 3, 0);
  };
  EXPECT_TRUE(logging.log.empty());
  EXPECT_EQ(desktop.NextEventAt(), desktop.Now());

  // Pass 1 at 10 delivers both button messages in order and then calls OnRun; pass 2 at 20
  // delivers the command and then calls OnRun. The log numbers are the codes of the constants
  // sent.
  desktop.Run(10);
  desktop.Run(20);
  EXPECT_EQ(logging.log, (std::vector<std::string>{"w 513/1 text=new run=1", "w 514/2 text=new run=1", "run 1 at 10",
                                                   "w 273/3 text=new run=2", "run 2 at 20"}));

  // Nothing queued: the processes say when they next act.
  logging.next = 55;
  // With no posts queued, the desktop's next event is the process's own `next`.
  EXPECT_EQ(desktop.NextEventAt(), 55);
}

TEST_F(Desktop, PostsToAWindowDestroyedBeforeThePassAreDropped) {
  LoggingProcess logging;
  const wsys::ProcessId owner = desktop.AddProcess("owner", &logging);
  const Hwnd window = desktop.AddWindow({.owner = owner, .className = "Button", .name = "w"});
  desktop.PostMessageA(window, wsys::kWmLButtonDown, 0, 0);
  desktop.Destroy(window);
  // The post to the destroyed window is dropped, and the pass still runs for the owner.
  desktop.Run(0);
  EXPECT_EQ(logging.log, (std::vector<std::string>{"run 1 at 0"}));
}

TEST_F(Desktop, EveryWindowLogsWhatItWasSentOrPosted) {
  const std::string text = "typed";
  // MessagesOf keeps one entry per window for each message, with the text a WM_SETTEXT carried and
  // a flag that is true for posted messages.
  desktop.SendMessageA(error1, wsys::kWmSetText, 0, reinterpret_cast<std::intptr_t>(text.c_str()));
  desktop.PostMessageA(error1, wsys::kWmLButtonDown, 0, 0);
  // A posted WM_SETTEXT fails, as on Windows, but still shows in the log.
  EXPECT_FALSE(desktop.PostMessageA(error1, wsys::kWmSetText, 0, reinterpret_cast<std::intptr_t>(text.c_str())));
  EXPECT_EQ(desktop.TextOf(error1), "typed");
  EXPECT_EQ(desktop.MessagesOf(error1), (std::vector<sim::ReceivedMessage>{{wsys::kWmSetText, 0, "typed", false},
                                                                           {wsys::kWmLButtonDown, 0, "", true},
                                                                           {wsys::kWmSetText, 0, "typed", true}}));
  // Logs are per window, so info has received nothing.
  EXPECT_TRUE(desktop.MessagesOf(info).empty());
}

TEST_F(Desktop, RecorderWritesOneStableLinePerCall) {
  const wsys::Hmenu bar = desktop.AddMenu("bar");
  desktop.AppendCommand(bar, 4660);
  desktop.SetMenuBar(buddy, bar);
  const Hwnd field = Child(error1, "Edit", "", "field");
  // The two lambdas let the recorder print handles and processes by name, such as "buddy" and
  // "app".
  sim::RecordingWindowSystem recorder(
      desktop, [&](std::uintptr_t h) { return desktop.NameOf(h); },
      [&](wsys::ProcessId p) { return desktop.ProcessName(p); });

  const std::string text = "AB CD";
  recorder.FindWindowA("_Oscar_BuddyListWin", std::nullopt);
  recorder.FindWindowExA(0, 0, "#32770", "Error");
  recorder.GetWindowProcessId(buddy);
  recorder.GetMenuItemID(desktop.GetMenu(buddy), 0);
  recorder.SendMessageA(buddy, wsys::kWmCommand, static_cast<std::uintptr_t>(-1), 0);
  recorder.SendMessageA(field, wsys::kWmSetText, 0, reinterpret_cast<std::intptr_t>(text.c_str()));
  recorder.Note("pump");
  recorder.PostMessageA(field, wsys::kWmLButtonDown, 0, 0);
  recorder.SetRecording(false);
  recorder.ShowWindow(field, wsys::kSwHide);

  // Lookups end in "-> result" and sends and posts do not; a nullopt title prints as *, titles and
  // WM_SETTEXT text are quoted, a wParam of uintptr(-1) prints as -1, Note adds its text as a
  // line, and the post prints only its target and message name.
  EXPECT_EQ(recorder.Lines(), (std::vector<std::string>{
                                  "FindWindowA(_Oscar_BuddyListWin, *) -> buddy",
                                  "FindWindowExA(0, 0, #32770, \"Error\") -> error1",
                                  "GetWindowProcessId(buddy) -> app",
                                  "GetMenuItemID(bar, 0) -> 4660",
                                  "SendMessageA(buddy, WM_COMMAND, -1, 0)",
                                  "SendMessageA(field, WM_SETTEXT, 0, \"AB CD\")",
                                  "pump",
                                  "PostMessageA(field, WM_LBUTTONDOWN)",
                              }));
  // After SetRecording(false) the ShowWindow call leaves no line but still hides the field; the
  // earlier recorded send also set its text.
  EXPECT_FALSE(desktop.IsVisible(field));  // not recorded, still passed on
  EXPECT_EQ(desktop.TextOf(field), "AB CD");
}

}  // namespace
