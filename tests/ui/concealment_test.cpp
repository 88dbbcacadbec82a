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
