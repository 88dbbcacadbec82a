// The look the three windows share: a press on the title strip or the body
// moves the window; the label buttons' press colour and hover underline, and
// a move over a window's body that takes its underlines away.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "sim/recording_window_system.h"
#include "support/program_fixture.h"

namespace {

constexpr toolkit::Rgb kWhite = 0xFFFFFF;
constexpr toolkit::Rgb kPressed = 0xC0C0C0;
constexpr toolkit::Rgb kRemoveSpacesColour = 0xE0E0E0;

struct SkinTest : test_support::ProgramFixture {
  ~SkinTest() override { program.reset(); }  // before the recorder it uses

  // The program over a recorder of its window-system calls.
  void StartRecordedProgram() {
    program = std::make_unique<ui::Program>(app, recorder);
    Guard([&] { program->Start(); });
  }

  // All three windows open.
  void OpenAllWindows() {
    StartMessenger();
    StartRecordedProgram();
    main().formatButton.UserClick();
    main().customAnimationButton.UserClick();
  }

  std::vector<toolkit::Label*> MainButtons() {
    return {&main().exitButton, &main().customAnimationButton, &main().formatButton, &main().startStopButton};
  }
  std::vector<toolkit::Label*> FormatButtons() {
    return {&formatWindow().removeSpacesButton, &formatWindow().cancelButton, &formatWindow().okButton};
  }
  std::vector<toolkit::Label*> EditorButtons() {
    ui::EditorForm& e = editor();
    return {&e.lowerCaseButton, &e.upperCaseButton, &e.addReverseButton,
            &e.saveButton,      &e.cancelButton,    &e.okButton};
  }

  sim::RecordingWindowSystem recorder{desktop, [this](std::uintptr_t handle) { return desktop.NameOf(handle); }};
};

// The move itself is the window system's (the Win32 checks cover it); here,
// which window each press moves, and that a move reaches no other program.
TEST_F(SkinTest, APressOnTheTitleStripOrTheBodyMovesThatWindow) {
  OpenAllWindows();
  struct Case {
    toolkit::PictureBox& part;
    const char* window;
  };
  const Case cases[] = {
      {main().titleStrip, "mainWindow"},           {main().body, "mainWindow"},
      {formatWindow().titleStrip, "formatWindow"}, {formatWindow().body, "formatWindow"},
      {editor().titleStrip, "editorWindow"},       {editor().body, "editorWindow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.part.Name());
    recorder.Clear();
    const std::size_t movesBefore = backend.Moves().size();

    c.part.UserMouseDown();

    ASSERT_EQ(backend.Moves().size(), movesBefore + 1);
    EXPECT_EQ(backend.Moves().back(), c.window);
    EXPECT_TRUE(recorder.Lines().empty()) << "a move touches no window of the messenger's";
  }

  // The editor is made anew at each opening; the new one moves too.
  editor().cancelButton.UserClick();
  main().customAnimationButton.UserClick();
  editor().body.UserMouseDown();
  EXPECT_EQ(backend.Moves().back(), "editorWindow");
  EXPECT_EQ(backend.Moves().size(), std::size(cases) + 1);
}

TEST_F(SkinTest, LabelButtonsTakeThePressColourTurnWhiteOnReleaseAndUnderlineOnHover) {
  OpenAllWindows();
  struct Case {
    toolkit::Label* button;
    toolkit::Rgb created;
  };
  std::vector<Case> cases;
  for (toolkit::Label* button : MainButtons()) cases.push_back({button, kWhite});
  for (toolkit::Label* button : FormatButtons())
    cases.push_back({button, button == &formatWindow().removeSpacesButton ? kRemoveSpacesColour : kWhite});
  for (toolkit::Label* button : EditorButtons()) cases.push_back({button, kWhite});
  ASSERT_EQ(cases.size(), 13u);

  for (const Case& c : cases) {
    toolkit::Label& button = *c.button;
    SCOPED_TRACE(button.Name());
    EXPECT_EQ(button.ForeColor(), c.created);
    EXPECT_FALSE(button.Underline());
    recorder.Clear();

    for (int press = 1; press <= 2; ++press) {
      SCOPED_TRACE("press " + std::to_string(press));
      button.UserMouseDown();
      EXPECT_EQ(button.ForeColor(), kPressed);
      button.UserMouseUp();
      EXPECT_EQ(button.ForeColor(), kWhite);
    }
    EXPECT_FALSE(button.Underline()) << "a press does not underline";
    button.UserMouseMove();
    EXPECT_TRUE(button.Underline());
    button.UserMouseMove();
    EXPECT_TRUE(button.Underline());
    EXPECT_EQ(button.ForeColor(), kWhite);
    EXPECT_TRUE(recorder.Lines().empty());
  }
  EXPECT_TRUE(backend.Moves().empty()) << "a label button does not move its window";
}

TEST_F(SkinTest, AMoveOverABodyClearsTheUnderlinesOfThatWindowOnly) {
  OpenAllWindows();
  using Buttons = std::vector<toolkit::Label*>;
  const Buttons windows[] = {MainButtons(), FormatButtons(), EditorButtons()};
  toolkit::PictureBox* bodies[] = {&main().body, &formatWindow().body, &editor().body};

  for (std::size_t moved = 0; moved < 3; ++moved) {
    SCOPED_TRACE("body of window " + std::to_string(moved));
    for (const Buttons& buttons : windows)
      for (toolkit::Label* button : buttons) button->UserMouseMove();

    bodies[moved]->UserMouseMove();

    for (std::size_t w = 0; w < 3; ++w)
      for (toolkit::Label* button : windows[w]) {
        SCOPED_TRACE(button->Name());
        EXPECT_EQ(button->Underline(), w != moved);
      }
  }
  // A move over a body with nothing underlined changes nothing.
  bodies[0]->UserMouseMove();
  for (toolkit::Label* button : windows[0]) EXPECT_FALSE(button->Underline());
  EXPECT_TRUE(backend.Moves().empty()) << "a move of the pointer is not a press";
}

TEST_F(SkinTest, DisabledLabelButtonsTakeNeitherColourNorUnderline) {
  StartRecordedProgram();  // the messenger is not signed on
  ASSERT_FALSE(main().startStopButton.Enabled());
  for (toolkit::Label* button : MainButtons()) {
    SCOPED_TRACE(button->Name());
    const bool enabled = button == &main().exitButton;
    EXPECT_EQ(button->Enabled(), enabled);

    button->UserMouseDown();
    EXPECT_EQ(button->ForeColor(), enabled ? kPressed : kWhite);
    button->UserMouseUp();
    button->UserMouseMove();
    EXPECT_EQ(button->ForeColor(), kWhite);
    EXPECT_EQ(button->Underline(), enabled);
  }
  EXPECT_FALSE(ended) << "a press and release is no click";
}

}  // namespace
