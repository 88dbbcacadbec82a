// The main window's start-up and its watch for the messenger: with the
// messenger signed on, without it, and when the user signs on later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_fixture.h"

namespace {

using toolkit::MsgBoxIcon;
using Lines = std::vector<std::string>;

// Fixture for start-up: the helpers below read the main window's state so that each test can
// compare it in one line.
struct StartUp : test_support::ProgramFixture {
  Lines AnimationList() { return main().animationList.Items(); }
  Lines BuiltInEntries() {
    Lines entries;
    // The ten built-in entries, "Animation 1" to "Animation 10", in list order and before any
    // saved animation.
    for (int k = 1; k <= 10; ++k) entries.push_back("Animation " + std::to_string(k));
    return entries;
  }
  // Start-up speed is level 8, and the slider, the box, a 300 ms interval and the "fast" caption
  // must all agree on it.
  void ExpectSpeedEight() {
    EXPECT_EQ(main().speedSlider.Value(), 8);
    EXPECT_EQ(main().speedBox.Text(), "8");
    EXPECT_EQ(main().playbackTimer.Interval(), 300);
    EXPECT_EQ(main().speedCaption.Caption(), "Speed (fast):");
  }
  // The three action buttons follow whether the messenger is signed on, while Exit stays enabled
  // either way.
  void ExpectActions(bool enabled) {
    EXPECT_EQ(main().startStopButton.Enabled(), enabled);
    EXPECT_EQ(main().formatButton.Enabled(), enabled);
    EXPECT_EQ(main().customAnimationButton.Enabled(), enabled);
    EXPECT_TRUE(main().exitButton.Enabled());
  }
};

TEST_F(StartUp, WithTheMessengerSignedOn) {
  // A saved animation file in the program folder shows up after the built-ins, listed by its name
  // without ".faf".
  folder.Write("wave.faf", "ab\r\nAB\r\n");
  StartMessenger();  // "Ab Cd"
  StartProgram();

  EXPECT_EQ(main().Caption(), "Vornel Screen Name Animator");
  EXPECT_TRUE(main().Visible());
  // The signed-on name "Ab Cd" is put in the box in lower case without its space, giving "abcd".
  EXPECT_EQ(main().screenNameBox.Text(), "abcd");
  Lines expected = BuiltInEntries();
  expected.push_back("wave");
  EXPECT_EQ(AnimationList(), expected);
  EXPECT_EQ(main().animationList.ListIndex(), 0);
  // Animation 1 capitalises one more letter of "abcd" per frame, so four letters give four frames.
  EXPECT_EQ(Frames(), (Lines{"Abcd", "ABcd", "ABCd", "ABCD"}));
  EXPECT_EQ(main().framesList.ListIndex(), 0);
  ExpectSpeedEight();
  ExpectActions(true);
  EXPECT_TRUE(MessageBoxes().empty());
  EXPECT_FALSE(main().playbackTimer.Enabled());

  // The current format stays empty until the watch has ticked once inside the 100 ms run.
  EXPECT_EQ(main().currentFormatBox.Text(), "");
  RunFor(100);
  EXPECT_EQ(main().currentFormatBox.Text(), "Ab Cd");
}

TEST_F(StartUp, WithoutTheMessengerThenASignOnWithTheBoxEmpty) {
  bool visibleDuringBox = true;
  // Records visibility at the moment the box shows, to prove the window appears only after the
  // "not detected" box is closed.
  backend.onMessageBox = [&](const auto&) { visibleDuringBox = main().Visible(); };
  StartProgram();

  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0], (toolkit::HeadlessBackend::MessageBoxRecord{
                                   "The aim window was not detected, you need to sign on aim before you can use this.",
                                   MsgBoxIcon::Critical, ""}));
  EXPECT_FALSE(visibleDuringBox);
  EXPECT_TRUE(main().Visible());
  ExpectActions(false);
  EXPECT_TRUE(AnimationList().empty());
  EXPECT_TRUE(Frames().empty());
  EXPECT_EQ(main().screenNameBox.Text(), "");
  ExpectSpeedEight();

  RunFor(1000);  // nothing changes while nobody is signed on
  EXPECT_TRUE(AnimationList().empty());
  ExpectActions(false);

  StartMessenger();
  RunFor(100);
  ExpectActions(true);
  EXPECT_EQ(AnimationList(), BuiltInEntries());
  EXPECT_EQ(main().animationList.ListIndex(), 0);
  // The empty box got the real name first, so Animation 1 is built from it.
  EXPECT_EQ(main().screenNameBox.Text(), "abcd");
  EXPECT_EQ(Frames(), (Lines{"Abcd", "ABcd", "ABCd", "ABCD"}));
  EXPECT_EQ(main().framesList.ListIndex(), 0);
  EXPECT_EQ(main().currentFormatBox.Text(), "Ab Cd");
  // A later sign-on finishes start-up silently, without a second box.
  EXPECT_EQ(MessageBoxes().size(), 1u);
}

TEST_F(StartUp, ALateSignOnKeepsATypedName) {
  StartProgram();
  // A name typed before sign-on is kept, and the frames come from "Wx Yz" with its space removed.
  main().screenNameBox.UserType("Wx Yz");
  StartMessenger();
  RunFor(100);
  EXPECT_EQ(main().screenNameBox.Text(), "Wx Yz");
  EXPECT_EQ(Frames(), (Lines{"Wxyz", "WXyz", "WXYz", "WXYZ"}));
}

TEST_F(StartUp, TheWatchFinishesStartUpWhileTheStartUpBoxIsStillOpen) {
  // Boxes stay open 500 ms of program time, so StartProgram returns at 500 while the watch has
  // already run under the open box.
  backend.SetMessageBoxesOpenFor(500);
  // The user signs on while the "not detected" box is open.
  backend.ScheduleInput(150, [&] { StartMessenger(); });
  StartProgram();

  EXPECT_EQ(app.Now(), 500);
  ExpectActions(true);
  EXPECT_EQ(AnimationList(), BuiltInEntries());
  EXPECT_EQ(Frames(), (Lines{"Abcd", "ABcd", "ABCd", "ABCD"}));
}

TEST_F(StartUp, ATitleWithoutAnApostropheIsNoSignOn) {
  sim::MessengerScript script;
  // Without an apostrophe in the buddy list title, the window is not taken as signed on, so
  // start-up never finishes.
  script.buddyListTitle = "Buddy List";
  StartMessenger(script);
  StartProgram();
  RunFor(300);
  EXPECT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(main().currentFormatBox.Text(), "");
  EXPECT_TRUE(AnimationList().empty());
  ExpectActions(false);
}

TEST_F(StartUp, TheWatchOverwritesTheCurrentFormatAndEmptiesItWhenTheMessengerQuits) {
  StartMessenger();
  StartProgram();
  RunFor(100);
  // Typed text is overwritten by the messenger's format at the next watch tick.
  main().currentFormatBox.UserType("typed");
  RunFor(100);
  EXPECT_EQ(main().currentFormatBox.Text(), "Ab Cd");

  // Quitting only empties the current format, while the lists and buttons keep their signed-on
  // state.
  messenger.Quit();
  RunFor(100);
  EXPECT_EQ(main().currentFormatBox.Text(), "");
  EXPECT_EQ(AnimationList().size(), 10u);  // nothing else changes
  ExpectActions(true);
}

}  // namespace
