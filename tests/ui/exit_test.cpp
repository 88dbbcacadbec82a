// Leaving the program: Exit writes the shortcut file, closing the main
// window ends at once, and an end in the middle of a transaction first
// closes what the transaction opened in the messenger.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>

#include "support/program_fixture.h"
#include "ui/main/exit_shortcut.h"

namespace {

const std::string kShortcut = "[Internetshortcut]\r\nURL=https://screen-name-animator.example.org/\r\n";

struct Exit : test_support::ProgramFixture {
  void ClickExit() { Guard([&] { main().exitButton.UserClick(); }); }
};

TEST_F(Exit, WritesTheTwoLineShortcutAndEnds) {
  StartMessenger();
  StartProgram();
  ClickExit();
  EXPECT_TRUE(ended);
  EXPECT_EQ(folder.Read("vornel-site.url"), kShortcut);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"vornel-site.url"});  // no temporary file left
  EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(Exit, ReplacesAnOlderShortcutWhole) {
  folder.Write("vornel-site.url", "[Internetshortcut]\r\nURL=http://old.example/a/much/longer/address\r\nX=1\r\n");
  StartProgram();  // Exit works without the messenger too
  ClickExit();
  EXPECT_TRUE(ended);
  EXPECT_EQ(folder.Read("vornel-site.url"), kShortcut);
}

TEST_F(Exit, AShortcutThatCannotBeWrittenIsReportedAndTheProgramStillEnds) {
  std::filesystem::create_directory(folder.Path() / "vornel-site.url");
  StartMessenger();
  StartProgram();
  ClickExit();
  EXPECT_TRUE(ended);
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].text, ui::kShortcutFailedText);
  EXPECT_EQ(MessageBoxes()[0].icon, toolkit::MsgBoxIcon::Exclamation);
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "vornel-site.url"));
}

TEST_F(Exit, AShortcutPathTooLongIsReportedAsSuch) {
  // Too long for POSIX, as a full path over 259 characters is for Windows
  // without long-path support.
  backend.SetProgramFolder(folder.Path() / std::string(300, 'd'));
  StartMessenger();
  StartProgram();
  ClickExit();
  EXPECT_TRUE(ended);
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].text, ui::kShortcutPathTooLongText);
  EXPECT_EQ(MessageBoxes()[0].icon, toolkit::MsgBoxIcon::Exclamation);
  EXPECT_NE(ui::kShortcutPathTooLongText.find("259 characters"), std::string::npos);
}

// Nothing reaches the messenger after the click, though the failure box
// stays open for seconds and its loop runs the program's timers.
TEST_F(Exit, NoFrameIsSentOnceExitIsClickedEvenWhileItsBoxIsOpen) {
  std::filesystem::create_directory(folder.Path() / "vornel-site.url");
  StartMessenger();
  StartProgram();
  main().speedSlider.UserSetValue(10);
  main().startStopButton.UserClick();
  RunFor(1000);
  ASSERT_GE(messenger.SubmittedTexts().size(), 3u);
  // Clicked in the middle of a frame, with one more frame asked for while
  // that one is under way.
  backend.SetMessageBoxesOpenFor(3000);
  bool playingWhenBoxShown = true;
  backend.onMessageBox = [&](const auto&) { playingWhenBoxShown = main().playbackTimer.Enabled(); };
  bool clicked = false;
  for (int t = 1; t <= 300; ++t)
    backend.ScheduleInput(t, [&] {
      if (clicked || !program->transaction.Running()) return;
      clicked = true;
      program->transaction.ApplyFormat("ab cd");
      main().exitButton.UserClick();
    });
  const std::size_t sentBeforeExit = messenger.SubmittedTexts().size();
  RunFor(5000);
  ASSERT_TRUE(clicked);

  EXPECT_TRUE(ended);
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_FALSE(playingWhenBoxShown);
  EXPECT_LE(messenger.SubmittedTexts().size(), sentBeforeExit + 1);
  EXPECT_EQ(std::count(messenger.SubmittedTexts().begin(), messenger.SubmittedTexts().end(), "ab cd"), 0);
}

TEST_F(Exit, ClosingTheMainWindowEndsWithoutAFile) {
  StartMessenger();
  StartProgram();
  Guard([&] { main().Unload(); });
  EXPECT_TRUE(ended);
  EXPECT_FALSE(folder.Has("vornel-site.url"));
}

struct EndCase {
  const char* name;
  sim::AnswerRule answer;
  bool byExit;
};

struct EndDuringATransaction : Exit, ::testing::WithParamInterface<EndCase> {};

TEST_P(EndDuringATransaction, ClosesWhatItOpenedInTheMessenger) {
  const EndCase& c = GetParam();
  sim::MessengerScript script;
  script.answer = c.answer;
  script.answerDelay = {1, 20};
  StartMessenger(script);
  StartProgram();
  main().speedSlider.UserSetValue(10);
  main().startStopButton.UserClick();
  // The user ends the program inside the first tick's transaction, at the
  // first moment the window of this case is open.
  const auto open = [&] {
    switch (c.answer) {
      case sim::AnswerRule::AlwaysRefuse: return messenger.ErrorBox() != 0;
      case sim::AnswerRule::AlwaysAccept: return messenger.InformationBox() != 0;
      default: return messenger.Dialog() != 0;
    }
  };
  for (int t = 100; t < 400; ++t)
    backend.ScheduleInput(t, [&] {
      if (ended || !open()) return;
      if (c.byExit)
        main().exitButton.UserClick();
      else
        main().Unload();
    });
  RunFor(1000);

  EXPECT_TRUE(ended);
  EXPECT_FALSE(program->transaction.Running());
  for (const wsys::Hwnd window : desktop.TopLevelWindows(messenger.Process()))
    EXPECT_EQ(window, messenger.BuddyList()) << desktop.TextOf(window) << " left open";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndDuringATransaction,
    ::testing::Values(EndCase{"DialogWaitingForAnAnswerExit", sim::AnswerRule::Never, true},
                      EndCase{"DialogWaitingForAnAnswerWindowClosed", sim::AnswerRule::Never, false},
                      EndCase{"ErrorBoxAndDialogOpenExit", sim::AnswerRule::AlwaysRefuse, true},
                      EndCase{"InformationBoxOpenWindowClosed", sim::AnswerRule::AlwaysAccept, false}),
    [](const ::testing::TestParamInfo<EndCase>& param) { return std::string(param.param.name); });

// A fault that unwinds the program in the middle of a frame (here the
// memory running out in a handler): what the transaction opened in the
// messenger is closed first, then the user reads one clear sentence.
struct FaultDuringATransaction : Exit, ::testing::WithParamInterface<sim::AnswerRule> {};

TEST_P(FaultDuringATransaction, ClosesWhatItOpenedThenSaysWhy) {
  sim::MessengerScript script;
  script.answer = GetParam();
  script.answerDelay = {1, 20};
  StartMessenger(script);
  program = std::make_unique<ui::Program>(app, desktop);
  backend.ScheduleInput(50, [&] {
    main().speedSlider.UserSetValue(10);
    main().startStopButton.UserClick();
  });
  const auto open = [&] {
    switch (GetParam()) {
      case sim::AnswerRule::AlwaysRefuse: return messenger.ErrorBox() != 0;
      case sim::AnswerRule::AlwaysAccept: return messenger.InformationBox() != 0;
      default: return messenger.Dialog() != 0;
    }
  };
  bool faulted = false;
  for (int t = 100; t < 400; ++t)
    backend.ScheduleInput(t, [&] {
      if (faulted || !open()) return;
      faulted = true;
      throw std::bad_alloc();
    });

  std::string told;
  try {
    program->Run();
  } catch (const ui::ProgramFault& fault) {
    told = fault.what();
  }

  ASSERT_TRUE(faulted);
  EXPECT_EQ(told, ui::kOutOfMemoryText);
  backend.LetOthersRun(10);  // the messenger takes the last presses
  for (const wsys::Hwnd window : desktop.TopLevelWindows(messenger.Process()))
    EXPECT_EQ(window, messenger.BuddyList()) << desktop.TextOf(window) << " left open";
}

INSTANTIATE_TEST_SUITE_P(Cases, FaultDuringATransaction,
                         ::testing::Values(sim::AnswerRule::Never, sim::AnswerRule::AlwaysRefuse,
                                           sim::AnswerRule::AlwaysAccept),
                         [](const ::testing::TestParamInfo<sim::AnswerRule>& param) {
                           switch (param.param) {
                             case sim::AnswerRule::AlwaysRefuse: return std::string("ErrorBoxAndDialogOpen");
                             case sim::AnswerRule::AlwaysAccept: return std::string("InformationBoxOpen");
                             default: return std::string("DialogWaitingForAnAnswer");
                           }
                         });

TEST(FaultText, SaysWhatHappenedAndThatTheProgramCloses) {
  EXPECT_EQ(ui::FaultText(std::bad_alloc()), ui::kOutOfMemoryText);
  EXPECT_EQ(ui::FaultText(std::runtime_error("disk on fire")),
            "The program met an error it cannot recover from and has to close (disk on fire). It closed the AIM "
            "windows it had opened first.");
}

}  // namespace
