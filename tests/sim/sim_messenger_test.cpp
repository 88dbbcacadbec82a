// The simulated messenger, driven by hand through the desktop the way the
// automation drives it: its naming rule, its delays, its dialog's shapes,
// its answers and its ways of quitting.
#include "sim/sim_messenger.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "sim/foreign_program.h"

namespace {

using wsys::Hwnd;

struct OnDesktop {
  sim::SimDesktop desktop;
  sim::ForeignProgram other{desktop};
  sim::SimMessenger messenger;
  std::int64_t now = 0;

  explicit OnDesktop(sim::MessengerScript script = {}) : messenger(std::move(script)) { messenger.Start(desktop); }

  void Pass(std::int64_t ms = 0) {
    now += ms;
    desktop.Run(now);
  }
  // Through the menu path, as the automation finds the command.
  int FormatCommandId() {
    const wsys::Hmenu menu = desktop.GetSubMenu(desktop.GetMenu(messenger.BuddyList()), 0);
    return desktop.GetMenuItemID(desktop.GetSubMenu(menu, 4), 2);
  }
  void FormatCommand() {
    desktop.SendMessageA(messenger.BuddyList(), wsys::kWmCommand, static_cast<std::uintptr_t>(FormatCommandId()), 0);
  }
  void Type(const std::string& text) {
    desktop.SendMessageA(messenger.NameField(), wsys::kWmSetText, 0, reinterpret_cast<std::intptr_t>(text.c_str()));
  }
  void Click(Hwnd button) {
    desktop.PostMessageA(button, wsys::kWmLButtonDown, 0, 0);
    desktop.PostMessageA(button, wsys::kWmLButtonUp, 0, 0);
  }
  Hwnd FirstButton(Hwnd window) { return desktop.FindWindowExA(window, 0, "Button", std::nullopt); }
  // Opens the dialog, submits `form` and lets the answer come.
  void Submit(const std::string& form) {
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

TEST(SimMessenger, AcceptsTheNormalisedScreenNameUpToSixteenCharacters) {
  struct Case {
    std::string form;
    bool accepted;
  };
  const Case cases[] = {
      {"AB CD", true},
      {"abcd", true},
      {"a B c D", true},
      {"   A   b   C   d", true},    // 16
      {"    A   b   C   d", false},  // 17
      {"ABCD            ", true},    // 16, trailing spaces count
      {"ABCD             ", false},  // 17
      {"Ab Ce", false},
      {"Ab\tCd", false},  // only spaces are ignored
      {"Ab Cd E", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.form + "\"");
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
}

TEST(SimMessenger, ActsOnceBothItsPassesAndItsVirtualTimeHaveCome) {
  struct Case {
    sim::Delay delay;
    std::vector<std::int64_t> advances;  // ms before each pass
    int appearsAtPass;                   // 0: before any pass
  };
  const Case cases[] = {
      {{0, 0}, {0}, 0},      {{1, 0}, {0, 0}, 1},      {{3, 0}, {0, 0, 0, 0}, 3}, {{1, 50}, {0, 49, 1, 0}, 3},
      {{0, 50}, {50, 0}, 1}, {{2, 10}, {10, 0, 0}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.delay.passes) + " passes, " + std::to_string(c.delay.ms) + " ms");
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
}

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

TEST(SimMessenger, MenuShapesDecideWhetherTheCommandReachesTheDialog) {
  struct Case {
    sim::MenuShape shape;
    int expectedId;
  };
  for (const Case& c :
       {Case{sim::MenuShape::Full, 99}, Case{sim::MenuShape::NoMenuBar, -1}, Case{sim::MenuShape::NoFormatItem, -1}}) {
    SCOPED_TRACE(static_cast<int>(c.shape));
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
}

TEST(SimMessenger, DialogLayouts) {
  struct Case {
    std::vector<sim::ChildParams> extras;
    bool singleButton;
    std::vector<std::string> children;
  };
  const Case cases[] = {
      {{}, false, {"Edit:Ab Cd", "Button:OK", "Button:Cancel"}},
      {{{"Static", "Screen name:"}, {"Button", "?"}},
       false,
       {"Static:Screen name:", "Button:?", "Edit:Ab Cd", "Button:OK", "Button:Cancel"}},
      {{}, true, {"Edit:Ab Cd", "Button:OK"}},
  };
  for (const Case& c : cases) {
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
}

TEST(SimMessenger, ButtonsCloseWhatTheScriptLetsThemClose) {
  struct Case {
    bool dismissWorks;
    bool boxesClose;
  };
  for (const Case& c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.dismissWorks);
    sim::MessengerScript script;
    script.dismissWorks = c.dismissWorks;
    script.answerBoxesClose = c.boxesClose;
    OnDesktop sim(script);
    sim.Submit("wrong");
    const Hwnd box = sim.messenger.ErrorBox();
    ASSERT_NE(box, 0u);
    EXPECT_EQ(sim.desktop.ClassOf(sim.desktop.ChildrenOf(box).at(0)), "Static");
    EXPECT_EQ(sim.Layout(box).at(1), "Button:OK");
    sim.Click(sim.FirstButton(box));
    sim.Pass();
    EXPECT_EQ(sim.desktop.Exists(box), !c.boxesClose);
    // A button-up without its button-down is no click.
    sim.desktop.PostMessageA(sim.messenger.SubmitButton(), wsys::kWmLButtonUp, 0, 0);
    sim.Pass();
    EXPECT_EQ(sim.messenger.SubmitClicks(), 1);
    sim.Click(sim.messenger.DismissButton());
    sim.Pass();
    EXPECT_EQ(sim.messenger.Dialog() != 0, !c.dismissWorks);
    EXPECT_EQ(sim.messenger.DismissClicks(), 1);
  }
}

TEST(SimMessenger, AnswerRules) {
  struct Case {
    sim::AnswerRule rule;
    std::string form;
    bool information, error, dialogStays;
    std::string displayForm;
  };
  const Case cases[] = {
      {sim::AnswerRule::AlwaysAccept, "Zz", true, false, false, "Zz"},
      {sim::AnswerRule::AlwaysRefuse, "AB CD", false, true, true, "Ab Cd"},
      {sim::AnswerRule::Never, "AB CD", false, false, true, "Ab Cd"},
      {sim::AnswerRule::BothBoxes, "AB CD", true, true, true, "Ab Cd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rule));
    sim::MessengerScript script;
    script.answer = c.rule;
    OnDesktop sim(script);
    sim.Submit(c.form);
    for (int i = 0; i < 10; ++i) sim.Pass(100);
    EXPECT_EQ(sim.messenger.InformationBox() != 0, c.information);
    EXPECT_EQ(sim.messenger.ErrorBox() != 0, c.error);
    EXPECT_EQ(sim.messenger.Dialog() != 0, c.dialogStays);
    EXPECT_EQ(sim.messenger.DisplayForm(), c.displayForm);
  }
}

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

TEST(SimMessenger, QuittingAtEachMomentTakesAllItsWindowsAndOnlyThose) {
  struct Case {
    sim::QuitMoment moment;
    int goneAfterStep;
  };
  const Case cases[] = {
      {sim::QuitMoment::OnFormatCommand, 0}, {sim::QuitMoment::OnDialogShown, 1}, {sim::QuitMoment::OnSubmit, 3},
      {sim::QuitMoment::OnAnswerShown, 4},   {sim::QuitMoment::OnAnswerPress, 6}, {sim::QuitMoment::Never, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.moment));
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
    if (c.moment != sim::QuitMoment::Never) {
      EXPECT_FALSE(sim.desktop.Exists(buddyList));
      EXPECT_EQ(sim.desktop.GetSubMenu(menuBar, 0), 0u);
      EXPECT_EQ(sim.desktop.FindWindowA("_Oscar_BuddyListWin", std::nullopt), 0u);
    }
    EXPECT_TRUE(sim.desktop.Exists(foreign.window));
    EXPECT_EQ(sim.other.MessagesReceived(), 0u);
  }
}

TEST(SimMessenger, QuitClosesEveryWindowAndStartOpensANewBuddyList) {
  OnDesktop sim;
  sim.Submit("wrong");
  ASSERT_NE(sim.messenger.ErrorBox(), 0u);
  const wsys::ProcessId first = sim.messenger.Process();
  sim.messenger.Quit();
  EXPECT_TRUE(sim.desktop.TopLevelWindows(first).empty());
  EXPECT_EQ(sim.desktop.NextEventAt(), std::numeric_limits<std::int64_t>::max());

  sim.messenger.Start(sim.desktop);
  EXPECT_NE(sim.messenger.Process(), first);
  EXPECT_EQ(sim.desktop.FindWindowA("_Oscar_BuddyListWin", std::nullopt), sim.messenger.BuddyList());
  EXPECT_EQ(sim.messenger.Dialog(), 0u);
}

TEST(SimMessenger, TheBuddyListClosesAndOpensAgainInTheSameProcess) {
  OnDesktop sim;
  const Hwnd first = sim.messenger.BuddyList();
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

TEST(SimMessenger, TitleOverrideStaysWhenTheFormChanges) {
  sim::MessengerScript script;
  script.buddyListTitle = "Buddy List";
  OnDesktop sim(script);
  sim.Submit("ABCD");
  EXPECT_EQ(sim.messenger.AcceptedForms(), std::vector<std::string>{"ABCD"});
  EXPECT_EQ(sim.desktop.TextOf(sim.messenger.BuddyList()), "Buddy List");
}

}  // namespace
