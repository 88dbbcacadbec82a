// Concealment: while an animation plays, the messenger's dialog and boxes
// stay off the screen; other programs' boxes are never touched, and nothing
// is hidden while nothing plays.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "automation/messenger_windows.h"
#include "support/program_fixture.h"

namespace {

struct Concealment : test_support::ProgramFixture {
  void Play() {
    main().speedSlider.UserSetValue(10);
    main().startStopButton.UserClick();
  }
  // Samples every millisecond which of the messenger's dialog-class windows
  // are on the screen. A sample runs in the pump right after the messenger
  // has made its windows and before the concealment tick, so a new window is
  // seen once; seen twice, it stayed on the screen a whole millisecond.
  void SampleEveryMs(int ms) {
    for (int t = 0; t < ms; ++t)
      backend.ScheduleInput(t, [this] {
        for (const wsys::Hwnd window : desktop.TopLevelWindows(messenger.Process()))
          if (desktop.ClassOf(window) == automation::kDialogClass && desktop.IsVisible(window)) ++visibleSamples[window];
      });
  }
  std::map<wsys::Hwnd, int> visibleSamples;
};

TEST_F(Concealment, WhilePlayingTheMessengersWindowsStayHidden) {
  sim::MessengerScript script;
  script.dialogDelay = {1, 20};
  script.answerDelay = {1, 30};
  StartMessenger(script);
  StartProgram();
  Play();
  SampleEveryMs(450);
  RunFor(450);

  EXPECT_EQ(messenger.AcceptedForms().size(), 4u);
  EXPECT_GE(visibleSamples.size(), 7u);  // a dialog and an Information box per frame
  for (const auto& [window, samples] : visibleSamples) EXPECT_EQ(samples, 1) << desktop.NameOf(window);
  EXPECT_TRUE(desktop.IsVisible(messenger.BuddyList()));
}

// A messenger that answers after a server round trip: each frame outlasts
// the 100 ms interval, so one transaction follows the last with no gap. A
// Status box it shows meanwhile is hidden within a tick all the same, and
// the frames go on one after another, in order, none skipped.
TEST_F(Concealment, AStatusBoxShownWhileSlowAnswersRunBackToBackIsHiddenWithinATick) {
  sim::MessengerScript script;
  script.dialogDelay = {1, 5};
  script.answerDelay = {1, 150};
  StartMessenger(script);
  StartProgram();
  main().framesList.Clear();
  for (const char* frame : {"AB CD", "ab cd", "Ab Cd"}) main().framesList.AddItem(frame);
  main().framesList.SetListIndex(0);
  Play();
  std::vector<wsys::Hwnd> statusBoxes;
  std::vector<bool> showsWhileAFrameRuns;
  for (const int at : {130, 480, 700, 1210, 1555})
    backend.ScheduleInput(at, [&] {
      showsWhileAFrameRuns.push_back(program->transaction.Running());
      statusBoxes.push_back(messenger.ShowStatusBox());
    });
  // When each frame begins and ends.
  std::vector<std::int64_t> starts, ends;
  bool wasRunning = false;
  for (int t = 0; t < 2000; ++t)
    backend.ScheduleInput(t, [&] {
      const bool running = program->transaction.Running();
      if (running != wasRunning) (running ? starts : ends).push_back(app.Now());
      wasRunning = running;
    });
  SampleEveryMs(2000);
  RunFor(2000);

  EXPECT_EQ(showsWhileAFrameRuns, std::vector<bool>(5, true));
  for (const wsys::Hwnd box : statusBoxes) {
    EXPECT_FALSE(desktop.IsVisible(box));
    EXPECT_LE(visibleSamples[box], 12) << "a Status box stayed on the screen this many ms";
  }
  for (const auto& [window, samples] : visibleSamples) EXPECT_LE(samples, 12) << desktop.NameOf(window);

  // Back to back: each frame starts as soon as the last one ended.
  ASSERT_GE(ends.size(), 8u);
  for (std::size_t i = 0; i + 1 < starts.size() && i < ends.size(); ++i)
    EXPECT_LE(starts[i + 1] - ends[i], 2) << "frame " << i + 1;
  const std::vector<std::string>& sent = messenger.SubmittedTexts();
  for (std::size_t i = 0; i < sent.size(); ++i)
    EXPECT_EQ(sent[i], main().framesList.List(static_cast<int>(i % 3))) << "frame " << i;
  EXPECT_TRUE(messenger.AcceptedForms().size() + 1 >= sent.size());
  EXPECT_TRUE(MessageBoxes().empty());
}

// Stop pressed while a frame waits for a slow messenger: the rest of that
// frame (its dialog, which the messenger shows late, and the answer box)
// stays out of sight too; the next windows, with nothing playing, do not.
TEST_F(Concealment, AFrameUnderWayWhenStopIsPressedStaysHidden) {
  sim::MessengerScript script;
  script.dialogShowsAfter = sim::Delay{1, 20};
  script.answerDelay = {1, 150};
  StartMessenger(script);
  StartProgram();
  Play();
  backend.ScheduleInput(105, [&] {
    ASSERT_TRUE(program->transaction.Running());
    main().startStopButton.UserClick();
  });
  SampleEveryMs(400);
  RunFor(400);

  ASSERT_EQ(messenger.AcceptedForms().size(), 1u);
  EXPECT_FALSE(main().playbackTimer.Enabled());
  ASSERT_FALSE(visibleSamples.empty());
  for (const auto& [window, samples] : visibleSamples) EXPECT_LE(samples, 2) << desktop.NameOf(window);
  const wsys::Hwnd status = messenger.ShowStatusBox();
  RunFor(100);
  EXPECT_TRUE(desktop.IsVisible(status));
}

// With a second messenger signed on beside the one the frames go to (two
// buddy lists of two processes), only the first one's windows are hidden.
TEST_F(Concealment, OnlyTheWindowsOfTheMessengerTheFramesGoToAreHidden) {
  StartMessenger();
  StartProgram();
  Play();
  RunFor(250);
  ASSERT_EQ(messenger.AcceptedForms().size(), 2u);
  sim::SimMessenger second;
  second.Start(desktop);
  const wsys::Hwnd othersStatus = second.ShowStatusBox();
  const wsys::Hwnd status = messenger.ShowStatusBox();
  RunFor(300);

  EXPECT_FALSE(desktop.IsVisible(status));
  EXPECT_TRUE(desktop.IsVisible(othersStatus));
  EXPECT_EQ(messenger.AcceptedForms().size(), 5u);
  EXPECT_EQ(second.FormatCommands(), 0);
}

TEST_F(Concealment, OnlyTheMessengersBoxesAreHidden) {
  StartMessenger();
  StartProgram();
  std::vector<wsys::Hwnd> foreign;
  for (const char* title : {"Information", "Error", "Status", "Format Screen Name"})
    foreign.push_back(other.AddWindow("#32770", title, {{"Button", "OK"}}, /*topmost=*/true).window);
  Play();
  const wsys::Hwnd status = messenger.ShowStatusBox();
  RunFor(350);

  EXPECT_FALSE(desktop.IsVisible(status));
  for (const wsys::Hwnd window : foreign) EXPECT_TRUE(desktop.IsVisible(window)) << desktop.TextOf(window);
  EXPECT_EQ(other.MessagesReceived(), 0u);
  EXPECT_EQ(messenger.AcceptedForms().size(), 3u);

  // A hidden window stays hidden after playback stops.
  main().startStopButton.UserClick();
  RunFor(100);
  EXPECT_FALSE(desktop.IsVisible(status));
}

TEST_F(Concealment, NothingIsHiddenWhileNothingPlays) {
  StartMessenger();
  StartProgram();
  const wsys::Hwnd status = messenger.ShowStatusBox();
  RunFor(500);
  EXPECT_TRUE(desktop.IsVisible(status));
}

TEST_F(Concealment, AnIdleProgramDoesNotWakeEveryMillisecond) {
  StartMessenger();
  StartProgram();
  const int pumpsBefore = backend.Pumps();
  RunFor(1000);
  // The watch wakes the program ten times a second; the 1 ms concealment
  // timer has nothing to do and must not add a thousand wake-ups.
  EXPECT_LE(backend.Pumps() - pumpsBefore, 40);

  Play();
  EXPECT_TRUE(main().concealTimer.Enabled());
}

}  // namespace
