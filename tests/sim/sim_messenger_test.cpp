// The simulated messenger, driven by hand through the desktop the way the
// automation drives it: its naming rule, its delays, its dialog's shapes,
// its answers and its ways of quitting.
#include "sim/sim_messenger.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "sim/foreign_program.h"
#include "support/test_names.h"

namespace {

using wsys::Hwnd;

// A desktop, another program on it and a messenger started during construction; `now` is the
// virtual time that Pass advances.
struct OnDesktop {
  sim::SimDesktop desktop;
  // `other` and `messenger` are declared after `desktop`, so the desktop is built before them and
  // outlives them.
  sim::ForeignProgram other{desktop};
  sim::SimMessenger messenger;
  std::int64_t now = 0;

  // The script is moved into the messenger before Start opens its windows on the desktop.
  explicit OnDesktop(sim::MessengerScript script = {}) : messenger(std::move(script)) { messenger.Start(desktop); }

  void Pass(std::int64_t ms = 0) {
    // Pass moves the clock forward by `ms` and then runs exactly one desktop pass; Pass() runs a
    // pass without advancing time.
    now += ms;
    desktop.Run(now);
  }
  // Through the menu path, as the automation finds the command.
  int FormatCommandId() {
    // This follows menu path {0, 4, 2}: the bar's first submenu, that submenu's submenu at
    // position 4, then item 2. If any step is missing, GetSubMenu gives 0 and GetMenuItemID on 0
    // gives -1.
    const wsys::Hmenu menu = desktop.GetSubMenu(desktop.GetMenu(messenger.BuddyList()), 0);
    return desktop.GetMenuItemID(desktop.GetSubMenu(menu, 4), 2);
  }
  void FormatCommand() {
    // A -1 id is sent as the largest uintptr_t, which is what the messenger then records.
    desktop.SendMessageA(messenger.BuddyList(), wsys::kWmCommand, static_cast<std::uintptr_t>(FormatCommandId()), 0);
  }
  void Type(const std::string& text) {
    // The name field's text is set by a sent message, so it is in place as soon as this call
    // returns.
    desktop.SendMessageA(messenger.NameField(), wsys::kWmSetText, 0, reinterpret_cast<std::intptr_t>(text.c_str()));
  }
  void Click(Hwnd button) {
    // A click is a posted button-down followed by a button-up, so it takes effect only on the next
    // pass.
    desktop.PostMessageA(button, wsys::kWmLButtonDown, 0, 0);
    desktop.PostMessageA(button, wsys::kWmLButtonUp, 0, 0);
  }
  // The first Button child in creation order; in the dialog and the answer boxes this is OK.
  Hwnd FirstButton(Hwnd window) { return desktop.FindWindowExA(window, 0, "Button", std::nullopt); }
  // Opens the dialog, submits `form` and lets the answer come.
  void Submit(const std::string& form) {
    // The pass after the command lets the dialog appear, the next pass delivers the click, and the
    // last lets the answer appear. BothBoxesComeInOnePass shows that the answer comes one pass
    // after the click is delivered.
    FormatCommand();
    Pass();
    Type(form);
    Click(messenger.SubmitButton());
    Pass();
    Pass();
  }
  // "Class:text" of each child, in order.
  std::vector<std::string> Layout(Hwnd window) {
    std::vector<std::string> layout;
    for (const Hwnd child : desktop.ChildrenOf(window))
      layout.push_back(desktop.ClassOf(child) + ":" + desktop.TextOf(child));
    return layout;
  }
};

struct FormCase {
  const char* name;
  std::string form;
  bool accepted;
};
void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

struct SimMessengerForm : ::testing::TestWithParam<FormCase> {};

// Each form is typed and submitted once. An accepted form becomes the display form and the
// buddy-list title, closes the dialog and brings an information box; a refused one leaves "Ab Cd",
// keeps the dialog open and brings an error box.
TEST_P(SimMessengerForm, AcceptsTheNormalisedScreenNameUpToSixteenCharacters) {
  const FormCase& c = GetParam();
  OnDesktop sim;
  sim.Submit(c.form);
  EXPECT_EQ(sim.messenger.SubmittedTexts(), std::vector<std::string>{c.form});
  if (c.accepted) {
    EXPECT_EQ(sim.messenger.DisplayForm(), c.form);
    EXPECT_EQ(sim.desktop.TextOf(sim.messenger.BuddyList()), c.form + "'s Buddy List Window");
    EXPECT_EQ(sim.messenger.Dialog(), 0u);
    EXPECT_NE(sim.messenger.InformationBox(), 0u);
    EXPECT_EQ(sim.messenger.ErrorBox(), 0u);
  } else {
    EXPECT_EQ(sim.messenger.DisplayForm(), "Ab Cd");
    EXPECT_NE(sim.messenger.Dialog(), 0u);
    EXPECT_NE(sim.messenger.ErrorBox(), 0u);
    EXPECT_EQ(sim.messenger.InformationBox(), 0u);
  }
}

// A form is accepted when, without its spaces and lower-cased, it gives "abcd" and it is at most
// 16 characters long with its spaces. "   A   b   C   d" is 3+1+3+1+3+1+3+1 = 16 and passes; one
// more leading space makes 17 and fails. "ABCD" with 12 trailing spaces is 16 and with 13 is 17. A
// tab is not removed, so "Ab\tCd" fails.
INSTANTIATE_TEST_SUITE_P(
    Forms, SimMessengerForm,
    ::testing::Values(FormCase{"capitals", "AB CD", true}, FormCase{"lower case", "abcd", true},
                      FormCase{"spaces between", "a B c D", true},
                      FormCase{"sixteen with spaces", "   A   b   C   d", true},
                      FormCase{"seventeen with spaces", "    A   b   C   d", false},
                      FormCase{"sixteen with trailing spaces", "ABCD            ", true},
                      FormCase{"seventeen with trailing spaces", "ABCD             ", false},
                      FormCase{"another name", "Ab Ce", false},
                      FormCase{"a tab is not a space", "Ab\tCd", false},
                      FormCase{"a letter more", "Ab Cd E", false}, FormCase{"empty", "", false}),
    [](const auto& row) { return test_support::RowName(row.param.name); });

struct DelayCase {
  const char* name;
  sim::Delay delay;
  // The first entry is the pass at which the command is delivered and nothing has waited yet.
  std::vector<std::int64_t> advances;  // ms before each pass
  int appearsAtPass;                   // 0: before any pass
};
void PrintTo(const DelayCase& c, std::ostream* out) { *out << c.name; }

struct SimMessengerDelay : ::testing::TestWithParam<DelayCase> {};

// A delay is a count of passes and a number of ms after the command, and the dialog appears only
// once both are met. Whenever it is not immediate, the desktop's next event is delay.ms.
TEST_P(SimMessengerDelay, ActsOnceBothItsPassesAndItsVirtualTimeHaveCome) {
  const DelayCase& c = GetParam();
  sim::MessengerScript script;
  script.dialogDelay = c.delay;
  OnDesktop sim(script);
  sim.FormatCommand();
  if (c.appearsAtPass > 0) {
    EXPECT_EQ(sim.desktop.NextEventAt(), c.delay.ms);
  }
  EXPECT_EQ(sim.messenger.Dialog() != 0, c.appearsAtPass == 0);
  for (std::size_t i = 0; i < c.advances.size(); ++i) {
    sim.Pass(c.advances[i]);
    EXPECT_EQ(sim.messenger.Dialog() != 0, static_cast<int>(i) + 1 >= c.appearsAtPass) << "pass " << i + 1;
  }
}

// Worked row "one pass and 50 ms": pass 1 at 0 has the pass but not the time, pass 2 at 49 is
// still short, and pass 3 at 50 meets both, so the dialog appears at 3. In "two passes and 10 ms"
// the time is met at pass 1 and the second pass brings the dialog.
INSTANTIATE_TEST_SUITE_P(Delays, SimMessengerDelay,
                         ::testing::Values(DelayCase{"at once", {0, 0}, {0}, 0},
                                           DelayCase{"one pass", {1, 0}, {0, 0}, 1},
                                           DelayCase{"three passes", {3, 0}, {0, 0, 0, 0}, 3},
                                           DelayCase{"one pass and 50 ms", {1, 50}, {0, 49, 1, 0}, 3},
                                           DelayCase{"50 ms", {0, 50}, {50, 0}, 1},
                                           DelayCase{"two passes and 10 ms", {2, 10}, {10, 0, 0}, 2}),
                         [](const auto& row) { return test_support::RowName(row.param.name); });

// Two commands before the dialog shows and one while it is open: all three are counted, but there
// is still one dialog, in front of the buddy list, and no other top-level window of the process.
TEST(SimMessenger, FormatCommandWhileTheDialogIsOpenOrComingChangesNothing) {
  OnDesktop sim;
  sim.FormatCommand();
  sim.FormatCommand();
  sim.Pass();
  const Hwnd dialog = sim.messenger.Dialog();
  ASSERT_NE(dialog, 0u);
  sim.FormatCommand();
  sim.Pass();
  EXPECT_EQ(sim.messenger.FormatCommands(), 3);
  EXPECT_EQ(sim.messenger.Dialog(), dialog);
  EXPECT_EQ(sim.desktop.TopLevelWindows(sim.messenger.Process()),
            (std::vector<Hwnd>{dialog, sim.messenger.BuddyList()}));
}

struct MenuShapeCase {
  const char* name;
  sim::MenuShape shape;
  int expectedId;
};
void PrintTo(const MenuShapeCase& c, std::ostream* out) { *out << c.name; }

struct SimMessengerMenuShape : ::testing::TestWithParam<MenuShapeCase> {};

// Without a bar or without the format item, the menu path gives -1. That id is still sent and
// recorded, and only the scripted 99 opens the dialog.
TEST_P(SimMessengerMenuShape, DecidesWhetherTheCommandReachesTheDialog) {
  const MenuShapeCase& c = GetParam();
  sim::MessengerScript script;
  script.menu = c.shape;
  script.formatCommandId = 99;
  OnDesktop sim(script);
  EXPECT_EQ(sim.FormatCommandId(), c.expectedId);
  sim.FormatCommand();
  sim.Pass();
  EXPECT_EQ(sim.messenger.Dialog() != 0, c.expectedId == 99);
  EXPECT_EQ(sim.messenger.Commands(), std::vector<std::uintptr_t>{static_cast<std::uintptr_t>(c.expectedId)});
}

INSTANTIATE_TEST_SUITE_P(Shapes, SimMessengerMenuShape,
                         ::testing::Values(MenuShapeCase{"full", sim::MenuShape::Full, 99},
                                           MenuShapeCase{"no menu bar", sim::MenuShape::NoMenuBar, -1},
                                           MenuShapeCase{"no format item", sim::MenuShape::NoFormatItem, -1}),
                         [](const auto& row) { return test_support::RowName(row.param.name); });

struct LayoutCase {
  const char* name;
  std::vector<sim::ChildParams> extras;
  bool singleButton;
  std::vector<std::string> children;
};
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

struct SimMessengerDialogLayout : ::testing::TestWithParam<LayoutCase> {};

// The dialog is open from the start, so no command is needed. Scripted extra controls come before
// the Edit field, which holds the current display form, and a single-button dialog drops Cancel.
TEST_P(SimMessengerDialogLayout, HasTheScriptedChildrenInOrder) {
  const LayoutCase& c = GetParam();
  sim::MessengerScript script;
  script.dialogExtras = c.extras;
  script.singleButtonDialog = c.singleButton;
  script.dialogOpenAtStart = true;
  OnDesktop sim(script);
  const Hwnd dialog = sim.messenger.Dialog();
  ASSERT_NE(dialog, 0u);
  EXPECT_EQ(sim.desktop.FindWindowA("#32770", "Format Screen Name"), dialog);
  EXPECT_EQ(sim.Layout(dialog), c.children);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SimMessengerDialogLayout,
    ::testing::Values(LayoutCase{"plain", {}, false, {"Edit:Ab Cd", "Button:OK", "Button:Cancel"}},
                      LayoutCase{"extra controls first",
                                 {{"Static", "Screen name:"}, {"Button", "?"}},
                                 false,
                                 {"Static:Screen name:", "Button:?", "Edit:Ab Cd", "Button:OK", "Button:Cancel"}},
                      LayoutCase{"single button", {}, true, {"Edit:Ab Cd", "Button:OK"}}),
    [](const auto& row) { return test_support::RowName(row.param.name); });

struct ButtonsCase {
  const char* name;
  bool dismissWorks;
  bool boxesClose;
};
void PrintTo(const ButtonsCase& c, std::ostream* out) { *out << c.name; }

struct SimMessengerButtons : ::testing::TestWithParam<ButtonsCase> {};

TEST_P(SimMessengerButtons, CloseWhatTheScriptLetsThemClose) {
  const ButtonsCase& c = GetParam();
  sim::MessengerScript script;
  script.dismissWorks = c.dismissWorks;
  script.answerBoxesClose = c.boxesClose;
  OnDesktop sim(script);
  // "wrong" is refused, so an error box comes with a Static text followed by an OK button.
  sim.Submit("wrong");
  const Hwnd box = sim.messenger.ErrorBox();
  ASSERT_NE(box, 0u);
  EXPECT_EQ(sim.desktop.ClassOf(sim.desktop.ChildrenOf(box).at(0)), "Static");
  EXPECT_EQ(sim.Layout(box).at(1), "Button:OK");
  sim.Click(sim.FirstButton(box));
  sim.Pass();
  // The box closes on its OK click only if the script lets answer boxes close.
  EXPECT_EQ(sim.desktop.Exists(box), !c.boxesClose);
  // A button-up without its button-down is no click.
  sim.desktop.PostMessageA(sim.messenger.SubmitButton(), wsys::kWmLButtonUp, 0, 0);
  sim.Pass();
  EXPECT_EQ(sim.messenger.SubmitClicks(), 1);
  sim.Click(sim.messenger.DismissButton());
  sim.Pass();
  // The dismiss click is counted either way, but the dialog closes only if the script lets
  // dismissing work.
  EXPECT_EQ(sim.messenger.Dialog() != 0, !c.dismissWorks);
  EXPECT_EQ(sim.messenger.DismissClicks(), 1);
}

INSTANTIATE_TEST_SUITE_P(Scripts, SimMessengerButtons,
                         ::testing::Values(ButtonsCase{"buttons work", true, true},
                                           ButtonsCase{"buttons do nothing", false, false}),
                         [](const auto& row) { return test_support::RowName(row.param.name); });

struct AnswerCase {
  const char* name;
  sim::AnswerRule rule;
  std::string form;
  bool information, error, dialogStays;
  std::string displayForm;
};
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

struct SimMessengerAnswer : ::testing::TestWithParam<AnswerCase> {};

TEST_P(SimMessengerAnswer, FollowsItsRule) {
  const AnswerCase& c = GetParam();
  sim::MessengerScript script;
  script.answer = c.rule;
  OnDesktop sim(script);
  sim.Submit(c.form);
  // Ten passes of 100 ms leave room for any delayed answer before the boxes are checked.
  for (int i = 0; i < 10; ++i) sim.Pass(100);
  EXPECT_EQ(sim.messenger.InformationBox() != 0, c.information);
  EXPECT_EQ(sim.messenger.ErrorBox() != 0, c.error);
  EXPECT_EQ(sim.messenger.Dialog() != 0, c.dialogStays);
  EXPECT_EQ(sim.messenger.DisplayForm(), c.displayForm);
}

// AlwaysAccept takes "Zz" although the naming rule would refuse it. Never brings no box and leaves
// the dialog and the name as they were. BothBoxes shows both boxes but keeps the dialog open and
// the old name.
INSTANTIATE_TEST_SUITE_P(
    Rules, SimMessengerAnswer,
    ::testing::Values(AnswerCase{"always accept", sim::AnswerRule::AlwaysAccept, "Zz", true, false, false, "Zz"},
                      AnswerCase{"always refuse", sim::AnswerRule::AlwaysRefuse, "AB CD", false, true, true, "Ab Cd"},
                      AnswerCase{"never", sim::AnswerRule::Never, "AB CD", false, false, true, "Ab Cd"},
                      AnswerCase{"both boxes", sim::AnswerRule::BothBoxes, "AB CD", true, true, true, "Ab Cd"}),
    [](const auto& row) { return test_support::RowName(row.param.name); });

// No text is typed here; the check is that both boxes appear together in the pass after the click
// is delivered, not one pass apart.
TEST(SimMessenger, BothBoxesComeInOnePass) {
  sim::MessengerScript script;
  script.answer = sim::AnswerRule::BothBoxes;
  OnDesktop sim(script);
  sim.FormatCommand();
  sim.Pass();
  sim.Click(sim.messenger.SubmitButton());
  sim.Pass();
  EXPECT_EQ(sim.messenger.InformationBox(), 0u);
  EXPECT_EQ(sim.messenger.ErrorBox(), 0u);
  sim.Pass();
  EXPECT_NE(sim.messenger.InformationBox(), 0u);
  EXPECT_NE(sim.messenger.ErrorBox(), 0u);
}

struct QuitCase {
  const char* name;
  sim::QuitMoment moment;
  int goneAfterStep;
};
void PrintTo(const QuitCase& c, std::ostream* out) { *out << c.name; }

struct SimMessengerQuit : ::testing::TestWithParam<QuitCase> {};

// goneAfterStep is the index of the step after which the messenger has quit. For example,
// OnDialogShown quits in step 1, the pass that shows the dialog; OnSubmit quits in step 3, the
// pass that delivers the click; OnAnswerPress quits in step 6, the pass that delivers the press on
// the information box. 99 is never reached.
TEST_P(SimMessengerQuit, TakesAllItsWindowsAndOnlyThose) {
  const QuitCase& c = GetParam();
  sim::MessengerScript script;
  script.quitAt = c.moment;
  OnDesktop sim(script);
  const sim::ForeignWindow foreign = sim.other.AddWindow("#32770", "Information", {{"Button", "OK"}});
  const Hwnd buddyList = sim.messenger.BuddyList();
  const wsys::Hmenu menuBar = sim.desktop.GetMenu(buddyList);

  const std::vector<std::function<void()>> steps = {
      [&] { sim.FormatCommand(); },
      [&] { sim.Pass(); },
      [&] { sim.Click(sim.messenger.SubmitButton()); },
      [&] { sim.Pass(); },
      [&] { sim.Pass(); },
      [&] { sim.Click(sim.FirstButton(sim.messenger.InformationBox())); },
      [&] { sim.Pass(); },
  };
  for (int step = 0; step < static_cast<int>(steps.size()); ++step) {
    steps[static_cast<std::size_t>(step)]();
    const bool gone = step >= c.goneAfterStep;
    EXPECT_EQ(sim.messenger.HasQuit(), gone) << "step " << step;
    EXPECT_EQ(sim.desktop.TopLevelWindows(sim.messenger.Process()).empty(), gone) << "step " << step;
  }
  // Quitting takes the buddy list, its menu and the class lookup with it.
  if (c.moment != sim::QuitMoment::Never) {
    EXPECT_FALSE(sim.desktop.Exists(buddyList));
    EXPECT_EQ(sim.desktop.GetSubMenu(menuBar, 0), 0u);
    EXPECT_EQ(sim.desktop.FindWindowA("_Oscar_BuddyListWin", std::nullopt), 0u);
  }
  // The other program's window stays and receives nothing.
  EXPECT_TRUE(sim.desktop.Exists(foreign.window));
  EXPECT_EQ(sim.other.MessagesReceived(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Moments, SimMessengerQuit,
                         ::testing::Values(QuitCase{"on the format command", sim::QuitMoment::OnFormatCommand, 0},
                                           QuitCase{"on the dialog shown", sim::QuitMoment::OnDialogShown, 1},
                                           QuitCase{"on the submit", sim::QuitMoment::OnSubmit, 3},
                                           QuitCase{"on the answer shown", sim::QuitMoment::OnAnswerShown, 4},
                                           QuitCase{"on the answer press", sim::QuitMoment::OnAnswerPress, 6},
                                           QuitCase{"never", sim::QuitMoment::Never, 99}),
                         [](const auto& row) { return test_support::RowName(row.param.name); });

TEST(SimMessenger, QuitClosesEveryWindowAndStartOpensANewBuddyList) {
  OnDesktop sim;
  sim.Submit("wrong");
  ASSERT_NE(sim.messenger.ErrorBox(), 0u);
  const wsys::ProcessId first = sim.messenger.Process();
  // Quitting with the error box open leaves the first process with no top-level window and the
  // desktop with nothing planned.
  sim.messenger.Quit();
  EXPECT_TRUE(sim.desktop.TopLevelWindows(first).empty());
  EXPECT_EQ(sim.desktop.NextEventAt(), std::numeric_limits<std::int64_t>::max());

  // Starting again gives a new process and a new buddy list, and no dialog carries over.
  sim.messenger.Start(sim.desktop);
  EXPECT_NE(sim.messenger.Process(), first);
  EXPECT_EQ(sim.desktop.FindWindowA("_Oscar_BuddyListWin", std::nullopt), sim.messenger.BuddyList());
  EXPECT_EQ(sim.messenger.Dialog(), 0u);
}

TEST(SimMessenger, TheBuddyListClosesAndOpensAgainInTheSameProcess) {
  OnDesktop sim;
  const Hwnd first = sim.messenger.BuddyList();
  // Closing the buddy list does not quit the process; reopening it gives a new handle in the same
  // process, with its menu.
  sim.messenger.CloseBuddyList();
  EXPECT_EQ(sim.messenger.BuddyList(), 0u);
  EXPECT_EQ(sim.desktop.FindWindowA("_Oscar_BuddyListWin", std::nullopt), 0u);
  EXPECT_FALSE(sim.messenger.HasQuit());

  sim.messenger.OpenBuddyList();
  const Hwnd second = sim.messenger.BuddyList();
  ASSERT_NE(second, 0u);
  EXPECT_NE(second, first);
  EXPECT_EQ(sim.desktop.GetWindowProcessId(second), sim.messenger.Process());
  // The new one has the menu and answers the format command.
  sim.FormatCommand();
  sim.Pass();
  EXPECT_NE(sim.messenger.Dialog(), 0u);
}

// Two presses on one dialog, the second before the first answer, as a
// slow server gets them.
struct TwoPressesCase {
  const char* name;
  bool everyPress;
  sim::Delay delay;
  std::int64_t secondPressAt;  // the first is at 0; passes come every 100 ms
  std::vector<std::string> frames;
  std::vector<std::int64_t> answeredAt;  // each answer's box comes at this pass
  std::vector<std::string> accepted;
  int errorBoxes;
  std::int64_t nextEventAfterSecondPress;  // the messenger's plan just after it
};
void PrintTo(const TwoPressesCase& c, std::ostream* out) { *out << c.name; }

struct SimMessengerTwoPresses : ::testing::TestWithParam<TwoPressesCase> {};

// The NextEventAt value when nothing is planned.
constexpr std::int64_t kNoPlan = std::numeric_limits<std::int64_t>::max();

TEST_P(SimMessengerTwoPresses, AnswersEachAfterItsOwnDelayInOrderOrLosesTheSecond) {
  const TwoPressesCase& c = GetParam();
  sim::MessengerScript script;
  script.answerDelay = c.delay;
  script.answerEveryPress = c.everyPress;
  OnDesktop sim(script);
  sim.FormatCommand();
  sim.Pass();
  const Hwnd dialog = sim.messenger.Dialog();
  ASSERT_NE(dialog, 0u);
  const auto boxes = [&](std::string_view title) {
    int count = 0;
    for (const Hwnd window : sim.desktop.TopLevelWindows(sim.messenger.Process()))
      count += sim.desktop.TextOf(window) == title ? 1 : 0;
    return count;
  };

  std::vector<std::int64_t> answeredAt;
  // Passes come every 100 ms up to 5000. At 0 and at secondPressAt the dialog must still be open,
  // and the next frame is typed and submitted on it.
  for (std::int64_t t = 0; t <= 5000; t += 100) {
    if (t == 0 || t == c.secondPressAt) {
      ASSERT_EQ(sim.messenger.Dialog(), dialog) << "the dialog is open for the press at " << t;
      sim.Type(c.frames[t == 0 ? 0 : 1]);
      sim.Click(sim.messenger.SubmitButton());
    }
    // The first pass stays at time 0, so the first press is delivered at 0.
    sim.Pass(t == 0 ? 0 : 100);
    const int answers = boxes("Information") + boxes("Error");
    while (static_cast<int>(answeredAt.size()) < answers) answeredAt.push_back(t);
    if (t == c.secondPressAt) {
      // Just after the second press, the messenger plans its earliest pending answer: with a delay
      // of 1.4 s and the second press at 500, that is the first press's 1400.
      EXPECT_EQ(sim.messenger.NextEventAt(), c.nextEventAfterSecondPress);
    }
  }
  EXPECT_EQ(sim.messenger.SubmittedTexts(), c.frames);
  EXPECT_EQ(answeredAt, c.answeredAt);
  EXPECT_EQ(sim.messenger.AcceptedForms(), c.accepted);
  EXPECT_EQ(boxes("Information"), static_cast<int>(c.accepted.size()));
  EXPECT_EQ(boxes("Error"), c.errorBoxes);
  EXPECT_EQ(sim.messenger.Dialog(), 0u) << "closed by the accepted press made on it";
  EXPECT_EQ(sim.messenger.DisplayForm(), c.accepted.back());
  EXPECT_EQ(sim.messenger.NextEventAt(), kNoPlan);
}

// Worked rows, answering every press: with a 1.4 s delay the answers come at 0+1400 and 500+1400 =
// 1900, with 2 s at 2000 and 700+2000 = 2700, and with 3 s at 3000 and 1000+3000 = 4000. With {1,
// 0} the answer is due at once and comes on the next pass, at 100 and 200. One answer at a time,
// the second press is never answered and only the first form is accepted. In the refused row, "Ab
// Ce" brings an error box at 1400 and the dialog stays open until "ab CD" is accepted at 1900.
INSTANTIATE_TEST_SUITE_P(
    Delays, SimMessengerTwoPresses,
    ::testing::Values(
        TwoPressesCase{"every press at the next pass", true, {1, 0}, 100, {"AB cd", "ab CD"}, {100, 200},
                       {"AB cd", "ab CD"}, 0, 100},
        TwoPressesCase{"every press after 1.4 s", true, {1, 1400}, 500, {"AB cd", "ab CD"}, {1400, 1900},
                       {"AB cd", "ab CD"}, 0, 1400},
        TwoPressesCase{"every press after 2 s", true, {1, 2000}, 700, {"AB cd", "ab CD"}, {2000, 2700},
                       {"AB cd", "ab CD"}, 0, 2000},
        TwoPressesCase{"every press after 3 s", true, {1, 3000}, 1000, {"AB cd", "ab CD"}, {3000, 4000},
                       {"AB cd", "ab CD"}, 0, 3000},
        TwoPressesCase{"every press, the first refused", true, {1, 1400}, 500, {"Ab Ce", "ab CD"}, {1400, 1900},
                       {"ab CD"}, 1, 1400},
        TwoPressesCase{"one at a time at the next pass", false, {1, 0}, 100, {"AB cd", "ab CD"}, {100},
                       {"AB cd"}, 0, kNoPlan},
        TwoPressesCase{"one at a time after 1.4 s", false, {1, 1400}, 500, {"AB cd", "ab CD"}, {1400},
                       {"AB cd"}, 0, 1400}),
    [](const auto& row) { return test_support::RowName(row.param.name); });

struct DismissedCase {
  const char* name;
  bool everyPress;
  bool newDialogStays;
};
void PrintTo(const DismissedCase& c, std::ostream* out) { *out << c.name; }

struct SimMessengerAnswerForADismissedDialog : ::testing::TestWithParam<DismissedCase> {};

// The answer to a press on a dialog dismissed since, while another is open:
// one answer at a time, it closes whichever is open; answering every press,
// only the dialog it was pressed on.
TEST_P(SimMessengerAnswerForADismissedDialog, ClosesTheNewDialogOnlyOneAnswerAtATime) {
  const DismissedCase& c = GetParam();
  sim::MessengerScript script;
  // The press is delivered at 0, so with this delay its answer is due at 1000.
  script.answerDelay = {1, 1000};
  script.answerEveryPress = c.everyPress;
  OnDesktop sim(script);
  sim.FormatCommand();
  sim.Pass();
  sim.Type("AB cd");
  sim.Click(sim.messenger.SubmitButton());
  sim.Pass();
  sim.Click(sim.messenger.DismissButton());
  sim.Pass(100);
  ASSERT_EQ(sim.messenger.Dialog(), 0u);
  sim.FormatCommand();
  sim.Pass(100);
  const Hwnd second = sim.messenger.Dialog();
  ASSERT_NE(second, 0u);
  // The dismiss pass brings the clock to 100, the command pass to 200, and these 800 ms to 1000,
  // when the answer to the first dialog's press comes. In both modes it is accepted and shows an
  // information box; only one answer at a time does it also close the second dialog.
  sim.Pass(800);
  EXPECT_EQ(sim.messenger.AcceptedForms(), std::vector<std::string>{"AB cd"});
  EXPECT_NE(sim.messenger.InformationBox(), 0u);
  EXPECT_EQ(sim.messenger.Dialog() == second, c.newDialogStays);
}

INSTANTIATE_TEST_SUITE_P(Modes, SimMessengerAnswerForADismissedDialog,
                         ::testing::Values(DismissedCase{"one answer at a time", false, false},
                                           DismissedCase{"every press", true, true}),
                         [](const auto& row) { return test_support::RowName(row.param.name); });

TEST(SimMessenger, TitleOverrideStaysWhenTheFormChanges) {
  sim::MessengerScript script;
  script.buddyListTitle = "Buddy List";
  OnDesktop sim(script);
  sim.Submit("ABCD");
  EXPECT_EQ(sim.messenger.AcceptedForms(), std::vector<std::string>{"ABCD"});
  // With a scripted title the buddy list keeps that title after the form changes, whereas by
  // default the title follows the accepted form.
  EXPECT_EQ(sim.desktop.TextOf(sim.messenger.BuddyList()), "Buddy List");
}

}  // namespace
