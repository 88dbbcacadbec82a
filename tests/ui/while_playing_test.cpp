// The user works while an animation plays against a messenger that answers
// slowly: a box opened meanwhile waits for the frame under way instead of
// holding it, a double-click does its work once, and Exit lets a save being
// written finish.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/program_fixture.h"
#include "ui/dialogs/save_animation.h"
#include "ui/main/animation_selection.h"
#include "ui/main/exit_shortcut.h"

namespace {

using Lines = std::vector<std::string>;

struct WhilePlaying : test_support::ProgramFixture {
  // Answers after 150 ms, as after a server round trip: at speed 10 every
  // frame outlasts the interval and the next follows at once.
  void PlayAgainstASlowMessenger() {
    sim::MessengerScript script;
    script.answerDelay = {1, 150};
    StartMessenger(script);
    StartProgram();
    main().speedSlider.UserSetValue(10);
    Guard([&] { main().startStopButton.UserClick(); });
  }
  // `action` once, at the first millisecond from `fromMs` on at which a
  // frame is under way: what the user does lands in a transaction's pump.
  void DuringAFrame(int fromMs, std::function<void()> action) {
    auto done = std::make_shared<bool>(false);
    for (int t = fromMs; t < fromMs + 1000; ++t)
      backend.ScheduleInput(t, [this, done, action] {
        if (*done || !program->transaction.Running()) return;
        *done = true;
        action();
      });
  }
  void OpenEditorWith(const std::string& text) {
    main().customAnimationButton.UserClick();
    editor().framesText.SetText(text);
  }
  bool FileExists(const std::string& name) { return std::filesystem::exists(folder.Path() / name); }

  // The user's box opens once the frame has ended: while it is open (6 s,
  // longer than the messenger may take) the frames go on, and the time the
  // user takes is not held against the messenger.
  void ExpectTheBoxToWaitForTheFrame(const std::function<void()>& act) {
    backend.SetInputBoxesOpenFor(6000);
    backend.SetMessageBoxesOpenFor(6000);
    std::vector<bool> frameUnderWay;
    std::size_t acceptedAtOpen = 0;
    const auto opened = [&] {
      frameUnderWay.push_back(program->transaction.Running());
      acceptedAtOpen = messenger.AcceptedForms().size();
    };
    backend.onInputBox = [&](const auto&) { opened(); };
    backend.onMessageBox = [&](const auto&) { opened(); };
    DuringAFrame(300, act);
    RunFor(7000);

    ASSERT_EQ(frameUnderWay, std::vector<bool>{false});
    // About six frames a second went on under the box.
    EXPECT_GE(messenger.AcceptedForms().size(), acceptedAtOpen + 25);
    EXPECT_TRUE(main().playbackTimer.Enabled());
    for (const auto& box : MessageBoxes()) EXPECT_NE(box.title, ui::kNoAnswerTitle) << box.text;
  }
};

TEST_F(WhilePlaying, SavesNameBoxAskedForDuringAFrameOpensAfterIt) {
  PlayAgainstASlowMessenger();
  OpenEditorWith("ab cd\r\nAB CD\r\n");
  backend.QueueInputBoxAnswer("wave");
  ExpectTheBoxToWaitForTheFrame([&] { editor().saveButton.UserClick(); });
  EXPECT_TRUE(FileExists("wave.faf"));
}

// Chosen from the list during a frame, an animation with a frame too long
// for the messenger loses its spaces at once and says so after the frame.
TEST_F(WhilePlaying, TheBoxOfAnAnimationChosenDuringAFrameOpensAfterIt) {
  PlayAgainstASlowMessenger();
  std::ofstream(folder.Path() / "long.faf", std::ios::binary) << "Ab          Cd        \r\nAB CD\r\n";
  main().animationList.AddItem("long");
  ExpectTheBoxToWaitForTheFrame([&] { main().animationList.UserSelect(10); });
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].text, ui::kTooLongText);
  EXPECT_EQ(Frames(), (Lines{"AbCd", "ABCD"}));
}

// The second click of a double-click lands in the first one's pumps.
TEST_F(WhilePlaying, ADoubleClickDoesTheWorkOnce) {
  StartMessenger();
  StartProgram();
  struct Case {
    const char* what;
    toolkit::Label ui::EditorForm::*button;
  };
  const Case cases[] = {{"OK", &ui::EditorForm::okButton},
                        {"Add reverse", &ui::EditorForm::addReverseButton},
                        {"Save", &ui::EditorForm::saveButton}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenEditorWith("ab cd\r\nAb Cd\r\nAB CD\r\n");
    backend.QueueInputBoxAnswer("twice");
    const std::size_t inputBoxes = backend.InputBoxes().size();
    ui::EditorForm& form = editor();
    // At the third pump: OK has taken its first line by then.
    backend.ScheduleInput(0, [&] {
      backend.ScheduleInput(0, [&] { backend.ScheduleInput(0, [&] { (form.*c.button).UserClick(); }); });
    });
    Guard([&] { (form.*c.button).UserClick(); });

    if (c.button == &ui::EditorForm::okButton) {
      EXPECT_EQ(Frames(), (Lines{"ab cd", "Ab Cd", "AB CD"}));
      continue;  // OK closed the editor
    }
    if (c.button == &ui::EditorForm::addReverseButton)
      EXPECT_EQ(editor().framesText.Text(), "ab cd\r\nAb Cd\r\nAB CD\r\nAB CD\r\nAb Cd\r\nab cd\r\n");
    else
      EXPECT_EQ(backend.InputBoxes().size(), inputBoxes + 1);
    Guard([&] { editor().cancelButton.UserClick(); });
  }
  EXPECT_TRUE(FileExists("twice.faf"));
}

// Exit pressed while Save writes its lines (inside Save's own pumps): the
// animation is saved, then the program ends as Exit does.
TEST_F(WhilePlaying, ExitDuringASaveLetsTheSaveFinishFirst) {
  StartMessenger();
  StartProgram();
  OpenEditorWith("ab cd\r\nAB CD\r\nAb Cd\r\n");
  backend.QueueInputBoxAnswer("kept");
  backend.ScheduleInput(0, [&] { main().exitButton.UserClick(); });
  Guard([&] { editor().saveButton.UserClick(); });

  EXPECT_TRUE(ended);
  ASSERT_TRUE(FileExists("kept.faf"));
  std::ifstream saved(folder.Path() / "kept.faf", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "ab cd\r\nAB CD\r\nAb Cd\r\n");
  EXPECT_TRUE(FileExists(std::string(ui::kExitShortcutFileName)));
}

}  // namespace
