// The one-off format window: created at its first opening and then only
// hidden and shown; its case options and Remove Spaces; OK through the one
// format transaction, alone and during playback; Cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "automation/format_transaction.h"
#include "support/program_fixture.h"

namespace {

using toolkit::HeadlessBackend;
using toolkit::MsgBoxIcon;
using Lines = std::vector<std::string>;

struct FormatWindowTest : test_support::ProgramFixture {
  void SetUp() override {
    StartMessenger(script);  // "Ab Cd"; the screen-name box gets "abcd"
    StartProgram();
  }

  ui::FormatForm& fw() { return formatWindow(); }
  void Open() { main().formatButton.UserClick(); }
  void PressOk() {
    Guard([&] { fw().okButton.UserClick(); });
  }
  // Puts the window back to Manual with `text` typed, as a user would.
  void Retype(const std::string& text) {
    fw().manualOption.UserClick();
    fw().formText.UserType(text);
  }
  toolkit::OptionButton* SelectedOption() {
    for (toolkit::OptionButton* option : {&fw().upperCaseOption, &fw().lowerCaseOption, &fw().manualOption})
      if (option->Value()) return option;
    return nullptr;
  }
  std::size_t Submits() const { return messenger.SubmittedTexts().size(); }

  sim::MessengerScript script;
};

TEST_F(FormatWindowTest, TheFirstOpeningCopiesTheScreenNameLaterOnesShowItAsItWasLeft) {
  EXPECT_EQ(program->formatWindow.Form(), nullptr);

  Open();
  EXPECT_TRUE(fw().Visible());
  EXPECT_EQ(fw().formText.Text(), "abcd");
  EXPECT_EQ(SelectedOption(), &fw().manualOption);
  EXPECT_TRUE(fw().formText.Enabled());

  fw().formText.UserType("ab Cd");
  fw().upperCaseOption.UserClick();
  ASSERT_EQ(fw().formText.Text(), "AB CD");
  ASSERT_FALSE(fw().formText.Enabled());

  // Format again while it is on the screen: nothing changes, Load included.
  main().screenNameBox.UserType("wxyz");
  Open();
  EXPECT_TRUE(fw().Visible());
  EXPECT_EQ(fw().formText.Text(), "AB CD");

  fw().cancelButton.UserClick();
  EXPECT_FALSE(fw().Visible());
  EXPECT_TRUE(fw().Loaded());
  RunFor(200);

  // Reopened after Cancel, with the screen-name box changed meanwhile: the
  // same window, not loaded again.
  Open();
  EXPECT_TRUE(fw().Visible());
  EXPECT_EQ(fw().formText.Text(), "AB CD");
  EXPECT_EQ(SelectedOption(), &fw().upperCaseOption);
  EXPECT_FALSE(fw().formText.Enabled());
  EXPECT_EQ(messenger.FormatCommands(), 0) << "Cancel applies nothing";
  EXPECT_TRUE(MessageBoxes().empty());
}

// Closed by the system (Alt+F4 unloads it), the window comes back as it was
// first: the screen name copied again, Manual chosen, the box editable, the
// buttons in their first colours.
TEST_F(FormatWindowTest, UnloadedItComesBackFresh) {
  Open();
  fw().formText.UserType("ab Cd");
  fw().upperCaseOption.UserClick();
  fw().removeSpacesButton.UserMouseDown();
  fw().removeSpacesButton.UserMouseUp();
  ASSERT_FALSE(fw().formText.Enabled());
  ASSERT_EQ(fw().removeSpacesButton.ForeColor(), 0xFFFFFFu);
  main().screenNameBox.UserType("wxyz");

  fw().Unload();
  EXPECT_EQ(program->formatWindow.Form(), nullptr);
  Open();

  EXPECT_TRUE(fw().Visible());
  EXPECT_EQ(fw().formText.Text(), "wxyz");
  EXPECT_EQ(SelectedOption(), &fw().manualOption);
  EXPECT_TRUE(fw().formText.Enabled());
  EXPECT_EQ(fw().removeSpacesButton.ForeColor(), 0xE0E0E0u);
  EXPECT_FALSE(fw().removeSpacesButton.Underline());
  // The new window works as the first did.
  fw().lowerCaseOption.UserClick();
  EXPECT_EQ(fw().formText.Text(), "wxyz");
  EXPECT_FALSE(fw().formText.Enabled());
}

TEST_F(FormatWindowTest, CaseOptionsConvertTheTextAndLockOrUnlockTheBox) {
  struct Case {
    const char* what;
    std::vector<toolkit::OptionButton ui::FormatForm::*> clicks;
    std::string text;
    bool enabled;
    toolkit::OptionButton ui::FormatForm::*selected;
  };
  using F = ui::FormatForm;
  // Start text: "aB c\td" and e-acute (Windows-1252 0xE9, upper 0xC9).
  const Case cases[] = {
      {"Upper-case", {&F::upperCaseOption}, "AB C\tD\xC9", false, &F::upperCaseOption},
      {"Lower-case", {&F::lowerCaseOption}, "ab c\td\xE9", false, &F::lowerCaseOption},
      {"Manual", {&F::manualOption}, "aB c\td\xE9", true, &F::manualOption},
      {"Lower-case while disabled by Upper-case", {&F::upperCaseOption, &F::lowerCaseOption}, "ab c\td\xE9", false,
       &F::lowerCaseOption},
      {"Manual after Upper-case keeps upper case", {&F::upperCaseOption, &F::manualOption}, "AB C\tD\xC9", true,
       &F::manualOption},
      {"Upper-case after Lower-case", {&F::lowerCaseOption, &F::upperCaseOption}, "AB C\tD\xC9", false,
       &F::upperCaseOption},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Retype("aB c\td\xE9");
    for (const auto click : c.clicks) (fw().*click).UserClick();
    EXPECT_EQ(fw().formText.Text(), c.text);
    EXPECT_EQ(fw().formText.Enabled(), c.enabled);
    EXPECT_EQ(SelectedOption(), &(fw().*c.selected));
  }
  EXPECT_EQ(messenger.FormatCommands(), 0);
}

TEST_F(FormatWindowTest, RemoveSpacesTakesOutSpacesOnlyAndLeavesOptionAndBoxAlone) {
  struct Case {
    const char* what;
    std::string text;
    toolkit::OptionButton ui::FormatForm::*option;
    std::string expected;
    bool enabled;
  };
  using F = ui::FormatForm;
  const Case cases[] = {
      {"manual, case kept, tabs stay", "  aB \tc  D ", &F::manualOption, "aB\tcD", true},
      {"disabled by Upper-case", " a b ", &F::upperCaseOption, "AB", false},
      {"disabled by Lower-case", " A B ", &F::lowerCaseOption, "ab", false},
      {"no spaces at all", "abcd", &F::manualOption, "abcd", true},
      {"only spaces", "    ", &F::manualOption, "", true},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Retype(c.text);
    (fw().*c.option).UserClick();
    fw().removeSpacesButton.UserClick();
    EXPECT_EQ(fw().formText.Text(), c.expected);
    EXPECT_EQ(fw().formText.Enabled(), c.enabled);
    EXPECT_EQ(SelectedOption(), &(fw().*c.option));
  }
}

// The messenger's dialog and the window, looked at whenever the messenger
// runs during a transaction.
struct DuringTransaction {
  bool dialogSeen = false;
  bool dialogHidden = false;
  bool windowShown = false;
};

// The messenger answers 50 ms after the submit, so the dialog stays open
// through many ticks of the concealment's 1 ms timer.
struct FormatWithSlowAnswer : FormatWindowTest {
  FormatWithSlowAnswer() { script.answerDelay = {1, 50}; }
};

struct FormatWithSlowAnswerAfter : FormatWithSlowAnswer, ::testing::WithParamInterface<bool> {};

TEST_P(FormatWithSlowAnswerAfter, OkHidesTheWindowAndAppliesTheTextAsTypedWithTheDialogLeftVisible) {
  const bool playedBefore = GetParam();
  if (playedBefore) {
    main().startStopButton.UserClick();
    RunFor(700);
    main().startStopButton.UserClick();
    ASSERT_FALSE(main().playbackTimer.Enabled());
  }
  Open();
  Retype("aB  cD");
  const std::size_t submitsBefore = Submits();
  DuringTransaction seen;
  desktop.SetRunObserver([&](std::int64_t) {
    if (fw().Visible()) seen.windowShown = true;
    if (const wsys::Hwnd dialog = messenger.Dialog()) {
      seen.dialogSeen = true;
      if (!desktop.IsVisible(dialog)) seen.dialogHidden = true;
    }
  });
  PressOk();
  desktop.SetRunObserver(nullptr);

  EXPECT_TRUE(seen.dialogSeen);
  EXPECT_FALSE(seen.dialogHidden) << "nothing hides the dialog while no animation plays";
  EXPECT_FALSE(seen.windowShown) << "the window is hidden before the transaction";
  EXPECT_FALSE(fw().Visible());
  ASSERT_EQ(Submits(), submitsBefore + 1);
  EXPECT_EQ(messenger.SubmittedTexts().back(), "aB  cD");
  EXPECT_EQ(messenger.DisplayForm(), "aB  cD");
  EXPECT_TRUE(MessageBoxes().empty());
  EXPECT_EQ(main().startStopButton.Caption(), "Start");
  // The window keeps what was typed.
  EXPECT_EQ(fw().formText.Text(), "aB  cD");
}

INSTANTIATE_TEST_SUITE_P(Playing, FormatWithSlowAnswerAfter, ::testing::Bool(), [](const auto& row) {
  return std::string(row.param ? "just_after_a_stop" : "never_played");
});

TEST_F(FormatWindowTest, ARefusedTextShowsTheErrorBoxAndLeavesStartAlone) {
  const std::string tooLong = "ab cd" + std::string(12, ' ');  // 17 characters
  const std::string refused[] = {"", "abcde", tooLong};
  Open();
  for (const std::string& text : refused) {
    SCOPED_TRACE("\"" + text + "\"");
    backend.ClearMessageBoxes();
    const std::size_t submitsBefore = Submits();
    Retype(text);
    PressOk();
    ASSERT_EQ(Submits(), submitsBefore + 1) << "even an empty text is submitted";
    EXPECT_EQ(messenger.SubmittedTexts().back(), text);
    EXPECT_EQ(messenger.DisplayForm(), "Ab Cd");
    EXPECT_EQ(MessageBoxes(), (std::vector<HeadlessBackend::MessageBoxRecord>{
                                  {std::string(ui::kRefusedText), MsgBoxIcon::Critical, "Error"}}));
    EXPECT_EQ(main().startStopButton.Caption(), "Start");
    EXPECT_FALSE(main().playbackTimer.Enabled());
    EXPECT_FALSE(messenger.Dialog()) << "the refused dialog is dismissed";
    Open();
  }
}

// The messenger takes 700 ms to answer, longer than two playback intervals
// (300 ms), so ticks fall due inside the one-off transaction.
struct FormatWhilePlaying : FormatWindowTest {
  FormatWhilePlaying() { script.answerDelay = {1, 700}; }
  void SetUp() override {
    FormatWindowTest::SetUp();
    // At no moment may a second transaction begin before the first is answered.
    desktop.SetRunObserver([this](std::int64_t) {
      const int open = messenger.FormatCommands() - messenger.SubmitClicks();
      if (open < 0 || open > 1) overlapped = true;
      if (messenger.Dialog() && !desktop.IsVisible(messenger.Dialog())) dialogHidden = true;
      if (inFrame && messenger.Dialog()) backend.ScheduleInput(0, std::exchange(inFrame, nullptr));
      // A program that never comes back to the test (frames queued without
      // end) is ended, so the test fails instead of hanging.
      if (messenger.SubmitClicks() > submitLimit) {
        submitLimit = std::numeric_limits<int>::max();
        backend.EndProgram();
      }
    });
  }
  void TearDown() override { desktop.SetRunObserver(nullptr); }

  // Plays until the program is between two frames, with the window open and
  // `text` typed.
  void PlayAndType(const std::string& text) {
    main().startStopButton.UserClick();
    RunFor(1100);
    ASSERT_GE(Submits(), 1u);
    Open();
    Retype(text);
  }
  // Presses OK between two frames, or while the messenger's dialog for a
  // frame is open (the user clicks inside that frame's transaction).
  void PressOkDuringPlayback(bool insideAFrame) {
    submitLimit = messenger.SubmitClicks() + 20;
    if (insideAFrame) {
      inFrame = [this] { fw().okButton.UserClick(); };
      RunFor(1500);
      ASSERT_FALSE(inFrame) << "no frame's dialog was seen";
    } else {
      PressOk();
    }
    ASSERT_FALSE(ended) << "the program went on applying frames without end";
    submitLimit = std::numeric_limits<int>::max();
  }

  bool overlapped = false;
  bool dialogHidden = false;
  int submitLimit = std::numeric_limits<int>::max();
  std::function<void()> inFrame;  // run at the first pump that sees the dialog
};

TEST_F(FormatWhilePlaying, TicksDuringTheOneOffTransactionAreSkipped) {
  ASSERT_NO_FATAL_FAILURE(PlayAndType("A b C d"));

  const int position = main().framesList.ListIndex();
  const std::size_t submitsBefore = Submits();
  const std::int64_t before = app.Now();
  ASSERT_NO_FATAL_FAILURE(PressOkDuringPlayback(/*insideAFrame=*/false));
  ASSERT_GE(app.Now() - before, 700) << "ticks were due during the transaction";
  ASSERT_EQ(Submits(), submitsBefore + 1) << "no frame applied inside the one-off transaction";
  EXPECT_EQ(messenger.SubmittedTexts().back(), "A b C d");
  EXPECT_EQ(messenger.DisplayForm(), "A b C d");
  EXPECT_EQ(main().framesList.ListIndex(), position) << "a skipped tick does not move on";
  EXPECT_TRUE(main().playbackTimer.Enabled());
  EXPECT_TRUE(dialogHidden) << "while playing, the concealment hides the dialog";

  RunFor(2000);
  EXPECT_GE(Submits(), submitsBefore + 2) << "playback goes on afterwards";
  EXPECT_EQ(messenger.FormatCommands(), messenger.SubmitClicks());
  EXPECT_FALSE(overlapped);
  EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(FormatWhilePlaying, OkInsideAFramesTransactionRunsWhenThatFrameIsDone) {
  ASSERT_NO_FATAL_FAILURE(PlayAndType("A b C d"));
  const std::size_t submitsBefore = Submits();
  ASSERT_NO_FATAL_FAILURE(PressOkDuringPlayback(/*insideAFrame=*/true));

  const Lines& submitted = messenger.SubmittedTexts();
  ASSERT_GE(submitted.size(), submitsBefore + 3);
  const Lines frames = Frames();
  const auto oneOff = std::find(submitted.begin() + static_cast<std::ptrdiff_t>(submitsBefore), submitted.end(),
                                "A b C d");
  ASSERT_NE(oneOff, submitted.end());
  EXPECT_EQ(std::count(submitted.begin(), submitted.end(), "A b C d"), 1);
  // The frame under way was submitted just before, and playback went on after.
  EXPECT_NE(std::find(frames.begin(), frames.end(), *(oneOff - 1)), frames.end());
  ASSERT_NE(oneOff + 1, submitted.end());
  EXPECT_NE(std::find(frames.begin(), frames.end(), *(oneOff + 1)), frames.end());
  EXPECT_TRUE(main().playbackTimer.Enabled());
  EXPECT_FALSE(fw().Visible());
  EXPECT_FALSE(overlapped);
  EXPECT_EQ(messenger.FormatCommands(), messenger.SubmitClicks());
  EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(FormatWhilePlaying, ARefusedOneOffTextStopsPlayback) {
  for (const bool insideAFrame : {false, true}) {
    SCOPED_TRACE(insideAFrame ? "pressed inside a frame's transaction" : "pressed between frames");
    backend.ClearMessageBoxes();
    ASSERT_NO_FATAL_FAILURE(PlayAndType("wrong"));
    const std::size_t submitsBefore = Submits();
    ASSERT_NO_FATAL_FAILURE(PressOkDuringPlayback(insideAFrame));

    const Lines& submitted = messenger.SubmittedTexts();
    EXPECT_EQ(std::count(submitted.begin() + static_cast<std::ptrdiff_t>(submitsBefore), submitted.end(), "wrong"), 1);
    EXPECT_EQ(submitted.back(), "wrong") << "no frame after the refused text";
    EXPECT_FALSE(main().playbackTimer.Enabled());
    EXPECT_EQ(main().startStopButton.Caption(), "[Start]");
    EXPECT_EQ(MessageBoxes(),
              (std::vector<HeadlessBackend::MessageBoxRecord>{
                  {std::string(ui::kRefusedWhilePlayingText), MsgBoxIcon::Critical, "Error"}}));

    const std::size_t submits = Submits();
    RunFor(1500);
    EXPECT_EQ(Submits(), submits) << "no frame after the stop";
    EXPECT_FALSE(overlapped);
  }
}


// Keys as on a dialog: Enter applies the text in the box, Esc closes the
// window and applies nothing.
TEST_F(FormatWindowTest, EnterIsOkAndEscIsCancel) {
  Open();
  Retype("aB  cD");
  Guard([&] { fw().UserPressedEnter(); });
  EXPECT_FALSE(fw().Visible());
  ASSERT_EQ(Submits(), 1u);
  EXPECT_EQ(messenger.SubmittedTexts().back(), "aB  cD");

  Open();
  Retype("xy");
  Guard([&] { fw().UserPressedEscape(); });
  EXPECT_FALSE(fw().Visible());
  EXPECT_TRUE(fw().Loaded());
  EXPECT_EQ(Submits(), 1u);

  // Keys reach only a window on the screen.
  Guard([&] { fw().UserPressedEnter(); });
  EXPECT_EQ(Submits(), 1u);
}

}  // namespace
