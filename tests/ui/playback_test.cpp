// Playback and speed: the speed chain, Start and Stop, the playback tick and
// how it ends (Stop, a refused frame, the messenger gone or hung).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "automation/format_transaction.h"
#include "automation/transaction_host.h"
#include "support/program_fixture.h"
#include "support/test_names.h"

namespace {

using toolkit::MsgBoxIcon;
using Lines = std::vector<std::string>;

struct Playback : test_support::ProgramFixture {
  // The messenger signed on as "Ab Cd", the program started, these frames
  // in the frames list and the given speed.
  void Ready(const Lines& frames, int speed = 10, sim::MessengerScript script = {}) {
    StartMessenger(std::move(script));
    StartProgram();
    main().speedSlider.UserSetValue(speed);
    SetFrames(frames);
  }
  void SetFrames(const Lines& frames) {
    main().framesList.Clear();
    for (const std::string& frame : frames) main().framesList.AddItem(frame);
    if (!frames.empty()) main().framesList.SetListIndex(0);
  }
  void ClickStartStop() { Guard([&] { main().startStopButton.UserClick(); }); }
  void ExpectStopped(const std::string& caption = "Start", const std::string& toolTip = "Start the animation.") {
    EXPECT_FALSE(main().playbackTimer.Enabled());
    EXPECT_EQ(main().startStopButton.Caption(), caption);
    EXPECT_EQ(main().startStopButton.ToolTipText(), toolTip);
  }
  int Position() { return main().framesList.ListIndex(); }
};

const Lines kThreeFrames = {"AB CD", "ab cd", "Ab Cd"};

TEST_F(Playback, SpeedLevelsSetIntervalAndCaption) {
  StartMessenger();
  StartProgram();
  struct Level {
    int level;
    int intervalMs;
    const char* caption;
  };
  const Level levels[] = {{1, 1000, "Speed (slowest):"}, {2, 900, "Speed (slowest):"}, {3, 800, "Speed (slow):"},
                          {4, 700, "Speed (slow):"},     {5, 600, "Speed (slow):"},    {6, 500, "Speed (slow):"},
                          {7, 400, "Speed (fast):"},     {8, 300, "Speed (fast):"},    {9, 200, "Speed (fastest):"},
                          {10, 100, "Speed (fastest):"}};
  for (const Level& l : levels) {
    SCOPED_TRACE(l.level);
    // Dragging the thumb (Scroll) and letting go (Change) both go through the box.
    main().speedSlider.UserDrag(l.level == 1 ? 2 : 1);
    main().speedSlider.UserDrag(l.level);
    EXPECT_EQ(main().speedBox.Text(), std::to_string(l.level));
    EXPECT_EQ(main().playbackTimer.Interval(), l.intervalMs);
    EXPECT_EQ(main().speedCaption.Caption(), l.caption);
  }
  // A text that is none of "1" to "10" changes nothing.
  for (const char* text : {" 5", "05", "11", "", "five"}) {
    main().speedBox.SetText(text);
    EXPECT_EQ(main().playbackTimer.Interval(), 100) << text;
    EXPECT_EQ(main().speedCaption.Caption(), "Speed (fastest):") << text;
  }
  // The box is locked: the slider is its only source.
  main().speedBox.UserType("3");
  EXPECT_EQ(main().speedBox.Text(), "five");
}

TEST_F(Playback, ThreeFramesPlayInOrderAndLoopUntilStopped) {
  Ready(kThreeFrames);
  ClickStartStop();
  EXPECT_EQ(main().startStopButton.Caption(), "Stop");
  EXPECT_EQ(main().startStopButton.ToolTipText(), "Stop the animation.");
  EXPECT_TRUE(main().playbackTimer.Enabled());

  // Nothing at once: the first frame comes one interval after the click.
  RunFor(99);
  EXPECT_TRUE(messenger.SubmittedTexts().empty());
  RunFor(2);
  EXPECT_EQ(messenger.SubmittedTexts(), Lines{"AB CD"});
  // Between ticks the list shows the frame the next tick applies.
  EXPECT_EQ(Position(), 1);

  RunFor(550);
  EXPECT_EQ(messenger.AcceptedForms(), (Lines{"AB CD", "ab cd", "Ab Cd", "AB CD", "ab cd", "Ab Cd"}));
  EXPECT_EQ(Position(), 0);
  EXPECT_TRUE(MessageBoxes().empty());

  ClickStartStop();
  ExpectStopped();
  EXPECT_EQ(Position(), 0);
  RunFor(1000);
  EXPECT_EQ(messenger.AcceptedForms().size(), 6u);
}

// With no frames Start does nothing; Stop still stops an animation whose
// list was emptied while it played (the editor's OK with no lines), and the
// next animation chosen does not start playing by itself.
TEST_F(Playback, StartDoesNothingWithAnEmptyFramesListButStopStops) {
  Ready({});
  ClickStartStop();
  ExpectStopped();

  SetFrames(kThreeFrames);
  ClickStartStop();
  RunFor(150);
  main().framesList.Clear();
  ClickStartStop();
  ExpectStopped();
  EXPECT_EQ(main().framesList.ListIndex(), -1);

  main().animationList.UserSelect(3);
  RunFor(500);
  ExpectStopped();
  EXPECT_EQ(messenger.SubmittedTexts().size(), 1u);
}

TEST_F(Playback, ATickWithoutACurrentFrameAppliesNothingAndPlaybackGoesOn) {
  Ready(kThreeFrames);
  ClickStartStop();
  main().framesList.Clear();  // emptied, as by an editor OK with no lines
  RunFor(350);
  EXPECT_TRUE(messenger.SubmittedTexts().empty());
  EXPECT_TRUE(main().playbackTimer.Enabled());
  EXPECT_EQ(main().startStopButton.Caption(), "Stop");
  EXPECT_TRUE(MessageBoxes().empty());

  // Refilled without a selection, as a list being rebuilt is: still nothing.
  for (const std::string& frame : kThreeFrames) main().framesList.AddItem(frame);
  RunFor(200);
  EXPECT_TRUE(messenger.SubmittedTexts().empty());
  main().framesList.SetListIndex(2);
  RunFor(100);
  EXPECT_EQ(messenger.SubmittedTexts(), Lines{"Ab Cd"});
  EXPECT_EQ(Position(), 0);
}

// A transaction's 1 ms waits should last 1 ms: the finer system tick is
// asked for while one runs, and given back when it ends, also by a fault.
TEST_F(Playback, ShortWaitsAreAskedForOnlyWhileATransactionRuns) {
  Ready(kThreeFrames);
  bool shortDuringTransaction = false;
  int samples = 0;
  for (int t = 1; t < 400; ++t)
    backend.ScheduleInput(t, [&] {
      if (!program->transaction.Running()) return;
      ++samples;
      shortDuringTransaction = backend.ShortWaits();
    });
  EXPECT_FALSE(backend.ShortWaits());
  ClickStartStop();
  RunFor(350);
  ASSERT_GT(samples, 0);
  EXPECT_TRUE(shortDuringTransaction);
  ClickStartStop();
  RunFor(200);
  EXPECT_FALSE(backend.ShortWaits());
}

// How the main window reports a frame that failed, playing or not: one box;
// while playing, the animation stops first and the caption shows the fault.
struct FailedFrameCase {
  automation::FormatFailure failure;
  bool playing;
  std::string_view text, title;
};
void PrintTo(const FailedFrameCase& c, std::ostream* out) { *out << c.title << (c.playing ? ", playing" : ""); }

struct PlaybackFailedFrame : Playback, ::testing::WithParamInterface<FailedFrameCase> {};

TEST_P(PlaybackFailedFrame, IsReportedOnceAndStopsPlaybackBeforeTheBox) {
  const FailedFrameCase& c = GetParam();
  Ready(kThreeFrames);
  if (c.playing) ClickStartStop();
  ASSERT_EQ(main().playbackTimer.Enabled(), c.playing);
  bool playingDuringBox = true;
  backend.onMessageBox = [&](const auto&) { playingDuringBox = main().playbackTimer.Enabled(); };
  const std::string captionBefore = main().startStopButton.Caption();

  program->mainWindow.FormatFailed(c.failure);

  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0], (toolkit::HeadlessBackend::MessageBoxRecord{std::string(c.text), MsgBoxIcon::Critical,
                                                                             std::string(c.title)}));
  EXPECT_FALSE(playingDuringBox);
  EXPECT_FALSE(main().playbackTimer.Enabled());
  EXPECT_EQ(main().startStopButton.Caption(), c.playing ? "[Start]" : captionBefore);
}

using automation::FormatFailure;
INSTANTIATE_TEST_SUITE_P(
    Failures, PlaybackFailedFrame,
    ::testing::Values(
        FailedFrameCase{FormatFailure::Refused, true, ui::kRefusedWhilePlayingText, "Error"},
        FailedFrameCase{FormatFailure::Refused, false, ui::kRefusedText, "Error"},
        FailedFrameCase{FormatFailure::NoAnswer, true, ui::kNoAnswerStoppedText, "AIM did not answer"},
        FailedFrameCase{FormatFailure::NoAnswer, false, ui::kNoAnswerText, "AIM did not answer"},
        FailedFrameCase{FormatFailure::NotResponding, true, ui::kNotRespondingStoppedText, "AIM is not responding"},
        FailedFrameCase{FormatFailure::NotResponding, false, ui::kNotRespondingText, "AIM is not responding"},
        FailedFrameCase{FormatFailure::SignedOff, true, ui::kSignedOffStoppedText, "AIM is not signed on"},
        FailedFrameCase{FormatFailure::SignedOff, false, ui::kSignedOffText, "AIM is not signed on"},
        FailedFrameCase{FormatFailure::NoFormatCommand, true, ui::kNoFormatCommandStoppedText,
                        "Format Screen Name not found"},
        FailedFrameCase{FormatFailure::NoFormatCommand, false, ui::kNoFormatCommandText,
                        "Format Screen Name not found"}),
    [](const auto& row) {
      return test_support::RowName(row.param.title) + (row.param.playing ? "_playing" : "_not_playing");
    });

TEST_F(Playback, ARefusedFrameStopsPlaybackWithTheBracketedCaption) {
  sim::MessengerScript script;
  script.answer = sim::AnswerRule::AlwaysRefuse;
  Ready(kThreeFrames, 10, script);
  bool playingDuringBox = true;
  backend.onMessageBox = [&](const auto&) { playingDuringBox = main().playbackTimer.Enabled(); };
  ClickStartStop();
  RunFor(150);

  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].text, ui::kRefusedWhilePlayingText);
  EXPECT_EQ(MessageBoxes()[0].icon, MsgBoxIcon::Critical);
  EXPECT_EQ(MessageBoxes()[0].title, "Error");
  EXPECT_FALSE(playingDuringBox);
  ExpectStopped("[Start]", "Stop the animation.");
  EXPECT_EQ(Position(), 1);  // the tick still moved on
  RunFor(1000);
  EXPECT_EQ(messenger.SubmittedTexts().size(), 1u);

  // The next click starts again from frame 0.
  ClickStartStop();
  EXPECT_EQ(main().startStopButton.Caption(), "Stop");
  EXPECT_EQ(main().startStopButton.ToolTipText(), "Stop the animation.");
  EXPECT_EQ(Position(), 0);
}

TEST_F(Playback, StopDuringATransactionThenARefusalInIt) {
  sim::MessengerScript script;
  script.answer = sim::AnswerRule::AlwaysRefuse;
  script.answerDelay = {1, 200};
  Ready(kThreeFrames, 10, script);
  ClickStartStop();
  backend.ScheduleInput(150, [&] { main().startStopButton.UserClick(); });  // inside the tick's transaction
  RunFor(600);

  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].text, ui::kRefusedText);  // no longer playing
  ExpectStopped();
  // Stop set the position to 0; the finishing tick moved it on.
  EXPECT_EQ(Position(), 1);
  EXPECT_EQ(messenger.SubmittedTexts().size(), 1u);
}

TEST_F(Playback, TheMessengerGoneAtATickShowsOneBoxThenStops) {
  Ready(kThreeFrames);
  ClickStartStop();
  RunFor(150);
  messenger.Quit();
  backend.SetMessageBoxesOpenFor(2000);  // ticks would come while the box is open
  RunFor(200);

  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0],
            (toolkit::HeadlessBackend::MessageBoxRecord{"aim window not found.", MsgBoxIcon::Information, ""}));
  ExpectStopped();
  EXPECT_EQ(Position(), 0);
  RunFor(2000);
  EXPECT_EQ(MessageBoxes().size(), 1u);
}

TEST_F(Playback, AHungMessengerStopsPlaybackWithoutFreezingTheProgram) {
  Ready(kThreeFrames);
  ClickStartStop();
  RunFor(150);
  const std::int64_t hungAt = app.Now();
  messenger.Hang();
  RunFor(automation::kMessengerAnswerTimeoutMs + automation::kRespondingProbeMs + 500);

  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].title, ui::kNotRespondingTitle);
  EXPECT_EQ(MessageBoxes()[0].text, ui::kNotRespondingStoppedText);
  ExpectStopped("[Start]", "Stop the animation.");
  // The watch went on ticking after the bounded send gave up.
  const std::int64_t before = app.Now();
  RunFor(300);
  EXPECT_GE(app.Now() - hungAt, automation::kMessengerAnswerTimeoutMs);
  EXPECT_EQ(app.Now() - before, 300);
}

// A frame that gets no answer stops the animation; only then, before the
// box says so, is what the messenger left open shown again (the dialog,
// whose Cancel does nothing here). Its own Status notice, hidden while
// playing, stays hidden.
TEST_F(Playback, AfterAGiveUpTheDialogLeftOpenIsShownOnceStoppedAndAStatusBoxStaysHidden) {
  sim::MessengerScript script;
  script.answer = sim::AnswerRule::Never;
  script.dismissWorks = false;
  Ready(kThreeFrames, 10, script);
  ClickStartStop();
  wsys::Hwnd status = 0;
  backend.ScheduleInput(150, [&] { status = messenger.ShowStatusBox(); });
  bool dialogShownAtTheBox = false, playingAtTheBox = true;
  backend.onMessageBox = [&](const auto&) {
    dialogShownAtTheBox = desktop.IsVisible(messenger.Dialog());
    playingAtTheBox = main().playbackTimer.Enabled();
  };
  RunFor(automation::kMessengerAnswerTimeoutMs + 500);

  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].title, ui::kNoAnswerTitle);
  EXPECT_EQ(MessageBoxes()[0].text, ui::kNoAnswerStoppedText);
  EXPECT_FALSE(playingAtTheBox);
  EXPECT_TRUE(dialogShownAtTheBox);
  ASSERT_NE(status, 0u);
  EXPECT_FALSE(desktop.IsVisible(status));
}

TEST_F(Playback, ANewAnimationChosenDuringATransactionGoesOnAtItsSecondFrame) {
  sim::MessengerScript script;
  script.answerDelay = {1, 50};
  Ready(kThreeFrames, 10, script);
  ClickStartStop();
  backend.ScheduleInput(120, [&] { main().animationList.UserSelect(3); });  // Animation 4: abcd, ABCD
  RunFor(250);
  EXPECT_EQ(messenger.SubmittedTexts(), (Lines{"AB CD", "ABCD"}));
}

}  // namespace
