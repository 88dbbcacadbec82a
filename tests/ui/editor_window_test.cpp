// The custom animation editor: filled from the frames list, case buttons,
// Add reverse, OK into the frames list, Cancel, Save, and a form that is
// destroyed and made anew while its own handlers may still be running.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/program_fixture.h"
#include "support/test_names.h"

namespace {

using toolkit::HeadlessBackend;
using toolkit::MsgBoxIcon;
using Lines = std::vector<std::string>;

struct EditorTest : test_support::ProgramFixture {
  void SetUp() override {
    StartMessenger();  // the screen-name box gets "abcd"
    StartProgram();
  }

  void Open() {
    Guard([&] { main().customAnimationButton.UserClick(); });
  }
  bool IsOpen() const { return program->editorWindow.Form() != nullptr; }
  void SetFrames(const Lines& frames) {
    main().framesList.Clear();
    for (const std::string& frame : frames) main().framesList.AddItem(frame);
    if (!frames.empty()) main().framesList.SetListIndex(0);
  }
  // Opens the editor with `text` typed into it.
  void OpenWith(const std::string& text) {
    Open();
    editor().framesText.UserType(text);
  }
  void Click(toolkit::Label ui::EditorForm::*button) {
    Guard([&] { (editor().*button).UserClick(); });
  }
  std::vector<toolkit::Label*> LabelButtons(ui::EditorForm& form) {
    return {&form.lowerCaseButton, &form.upperCaseButton, &form.addReverseButton,
            &form.saveButton,      &form.cancelButton,    &form.okButton};
  }
};

struct LoadCase {
  const char* what;
  Lines frames;
  std::string text;
};
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.what; }

struct EditorLoad : EditorTest, ::testing::WithParamInterface<LoadCase> {};

TEST_P(EditorLoad, WritesOneFrameALineEachEndedByCrLf) {
  const LoadCase& c = GetParam();
  SetFrames(c.frames);
  Open();
  EXPECT_TRUE(editor().Visible());
  EXPECT_EQ(editor().framesText.Text(), c.text);
  Click(&ui::EditorForm::cancelButton);
  EXPECT_FALSE(IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Frames, EditorLoad,
                         ::testing::Values(LoadCase{"three frames", {"F1", "F2", "F3"}, "F1\r\nF2\r\nF3\r\n"},
                                           LoadCase{"no frames", {}, ""},
                                           LoadCase{"frames kept as they are", {"a B", " "}, "a B\r\n \r\n"}),
                         [](const auto& row) { return test_support::RowName(row.param.what); });

// Opening writes the text frame by frame with a pump after each, and OK
// takes one line per pass with two pumps before it; each write is a Change.
TEST_F(EditorTest, OpenAndOkWriteTheTextOneLineAtATimeWithTheirPumps) {
  SetFrames({"F1", "F2", "F3"});
  std::vector<std::string> changes;
  int pumps = backend.Pumps();
  Open();
  EXPECT_EQ(backend.Pumps() - pumps, 3);
  // The editor exists only now; its first writes are seen through the text.
  EXPECT_EQ(editor().framesText.Text(), "F1\r\nF2\r\nF3\r\n");

  editor().framesText.onChange = [&] { changes.push_back(editor().framesText.Text()); };
  editor().framesText.UserType("Abcd\r\n\r\nABCD");
  changes.clear();
  pumps = backend.Pumps();
  Click(&ui::EditorForm::okButton);
  EXPECT_EQ(backend.Pumps() - pumps, 2 * 3);
  EXPECT_EQ(changes, (Lines{"Abcd\r\n\r\nABCD\r\n", "\r\nABCD\r\n", "ABCD\r\n", ""}));
  EXPECT_EQ(Frames(), (Lines{"Abcd", "ABCD"}));
}

// A handler that runs inside OK's pumps may rewrite the text: the next line
// is read from what is there after the pumps.
TEST_F(EditorTest, OkReadsTheTextAgainAfterItsPumps) {
  OpenWith("F1\r\nF2\r\nF3\r\n");
  // Typed in the first pump of the second pass (each action is due at the
  // pump after the one that scheduled it).
  backend.ScheduleInput(0, [&] {
    backend.ScheduleInput(0, [&] {
      backend.ScheduleInput(0, [&] { editor().framesText.UserType("Abcd\r\nabcd"); });
    });
  });
  Click(&ui::EditorForm::okButton);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Frames(), (Lines{"F1", "Abcd", "abcd"}));
}

TEST_F(EditorTest, OpeningItAgainWhileOpenKeepsTheEdits) {
  Open();
  ui::EditorForm* first = &editor();
  editor().framesText.UserType("mine\r\n");
  SetFrames({"other"});
  Open();
  EXPECT_EQ(&editor(), first);
  EXPECT_EQ(editor().framesText.Text(), "mine\r\n");
}

TEST_F(EditorTest, CaseButtonsConvertTheWholeTextKeepingLineBreaks) {
  // e-acute: Windows-1252 0xE9, upper case 0xC9.
  OpenWith("aB\r\n\r\ncD \xE9\r\nx");
  Click(&ui::EditorForm::lowerCaseButton);
  EXPECT_EQ(editor().framesText.Text(), "ab\r\n\r\ncd \xE9\r\nx");
  Click(&ui::EditorForm::upperCaseButton);
  EXPECT_EQ(editor().framesText.Text(), "AB\r\n\r\nCD \xC9\r\nX");
}

TEST_F(EditorTest, AddReverseAppendsTheNonEmptyLinesBackwards) {
  struct Case {
    const char* what;
    std::string text;
    int presses;
    std::string expected;
  };
  const Case cases[] = {
      {"three lines", "F1\r\nF2\r\nF3\r\n", 1, "F1\r\nF2\r\nF3\r\nF3\r\nF2\r\nF1\r\n"},
      {"empty line left out of the mirror", "F1\r\n\r\nF2\r\n", 1, "F1\r\n\r\nF2\r\nF2\r\nF1\r\n"},
      {"last line without CR LF", "F1\r\nF2", 1, "F1\r\nF2\r\nF2\r\nF1\r\n"},
      {"one line without CR LF", "F1", 1, "F1\r\nF1\r\n"},
      {"spaces-only line is a line", "F1\r\n  \r\n", 1, "F1\r\n  \r\n  \r\nF1\r\n"},
      {"second press mirrors the whole text", "F1\r\nF2\r\n", 2,
       "F1\r\nF2\r\nF2\r\nF1\r\nF1\r\nF2\r\nF2\r\nF1\r\n"},
      {"empty text left alone", "", 1, ""},
      {"only empty lines left alone", "\r\n\r\n", 1, "\r\n\r\n"},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editor().framesText.UserType(c.text);
    for (int i = 0; i < c.presses; ++i) Click(&ui::EditorForm::addReverseButton);
    EXPECT_EQ(editor().framesText.Text(), c.expected);
  }
  EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(EditorTest, LinesAndTextsBeyond16BitLengthsAreHandledWhole) {
  const std::string longLine(40000, 'q');
  OpenWith(longLine + "\r\nx");
  Click(&ui::EditorForm::addReverseButton);
  const std::string mirrored = longLine + "\r\nx\r\nx\r\n" + longLine + "\r\n";
  ASSERT_EQ(editor().framesText.Text(), mirrored);
  ASSERT_GT(mirrored.size(), 80000u);

  Click(&ui::EditorForm::okButton);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Frames(), (Lines{longLine, "x", "x", longLine}));
  EXPECT_EQ(main().framesList.ListIndex(), 0);
  EXPECT_EQ(MessageBoxes().size(), 1u) << "the lines are not the screen name";
}

TEST_F(EditorTest, OkMakesEveryNonEmptyLineAFrameAndWarnsOnceAfterAllLines) {
  struct Case {
    const char* what;
    std::string screenName;
    std::string text;
    Lines frames;
    bool warning;
  };
  const Case cases[] = {
      {"case and spaces only", "abcd", "Abcd\r\nAB CD\r\n a b c d \r\n", {"Abcd", "AB CD", " a b c d "}, false},
      {"box with spaces and capitals", "Ab Cd", "abcd\r\nABCD\r\n", {"abcd", "ABCD"}, false},
      {"empty lines skipped, last line without CR LF", "abcd", "\r\nAbcd\r\n\r\nABcd", {"Abcd", "ABcd"}, false},
      {"other names kept, one warning", "abcd", "Abcd\r\nwxyz\r\nABCD\r\nabcde\r\n",
       {"Abcd", "wxyz", "ABCD", "abcde"}, true},
      {"spaces-only line", "abcd", "Abcd\r\n   \r\n", {"Abcd", "   "}, true},
      {"spaces-only line, box without letters", "  ", "   \r\n", {"   "}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    backend.ClearMessageBoxes();
    main().screenNameBox.UserType(c.screenName);
    OpenWith(c.text);
    Lines framesAtBox;
    bool openAtBox = false;
    backend.onMessageBox = [&](const HeadlessBackend::MessageBoxRecord&) {
      framesAtBox = Frames();
      openAtBox = IsOpen();
    };
    Click(&ui::EditorForm::okButton);
    backend.onMessageBox = nullptr;

    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Frames(), c.frames);
    EXPECT_EQ(main().framesList.ListIndex(), 0);
    if (c.warning) {
      EXPECT_EQ(MessageBoxes(), (std::vector<HeadlessBackend::MessageBoxRecord>{
                                    {std::string(ui::kEditorWarningText), MsgBoxIcon::Exclamation, ""}}));
      EXPECT_EQ(framesAtBox, c.frames) << "the box comes after every line is taken";
      EXPECT_TRUE(openAtBox);
    } else {
      EXPECT_TRUE(MessageBoxes().empty());
    }
  }
}

TEST_F(EditorTest, OkWithoutANonEmptyLineEmptiesTheFramesList) {
  for (const std::string text : {"", "\r\n", "\r\n\r\n"}) {
    SCOPED_TRACE("\"" + text + "\"");
    SetFrames({"Abcd", "ABcd"});
    OpenWith(text);
    Click(&ui::EditorForm::okButton);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(Frames().empty());
    EXPECT_EQ(main().framesList.ListIndex(), -1);
    EXPECT_TRUE(MessageBoxes().empty());
  }
}

TEST_F(EditorTest, CancelDiscardsTheEditsAndTheNextOpeningIsANewFormInItsFirstState) {
  SetFrames({"F1", "F2"});
  Open();
  ui::EditorForm* first = &editor();
  editor().framesText.UserType("edited\r\n");
  // Leave the old form's label buttons hovered and pressed.
  for (toolkit::Label* button : LabelButtons(editor())) {
    button->UserMouseMove();
    button->UserMouseDown();
  }
  Click(&ui::EditorForm::cancelButton);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Frames(), (Lines{"F1", "F2"}));
  EXPECT_EQ(main().framesList.ListIndex(), 0);

  Open();
  ASSERT_TRUE(IsOpen());
  EXPECT_NE(&editor(), first);
  EXPECT_TRUE(editor().Visible());
  EXPECT_EQ(editor().framesText.Text(), "F1\r\nF2\r\n");
  for (toolkit::Label* button : LabelButtons(editor())) {
    SCOPED_TRACE(button->Name());
    EXPECT_FALSE(button->Underline());
    EXPECT_EQ(button->ForeColor(), 0xFFFFFFu);
  }
  // The new form's buttons work.
  Click(&ui::EditorForm::upperCaseButton);
  EXPECT_EQ(editor().framesText.Text(), "F1\r\nF2\r\n");
  Click(&ui::EditorForm::addReverseButton);
  EXPECT_EQ(editor().framesText.Text(), "F1\r\nF2\r\nF2\r\nF1\r\n");
  RunFor(100);  // the old form goes now
  Click(&ui::EditorForm::okButton);
  EXPECT_EQ(Frames(), (Lines{"F1", "F2", "F2", "F1"}));
}

TEST_F(EditorTest, SaveWritesTheFileAndListsItWithTheEditorLeftOpen) {
  const std::size_t entries = main().animationList.Items().size();
  OpenWith("Abcd\r\n\r\nABcd");
  backend.QueueInputBoxAnswer("wave");
  Click(&ui::EditorForm::saveButton);

  EXPECT_EQ(folder.Read("wave.faf"), "Abcd\r\nABcd\r\n");
  ASSERT_EQ(main().animationList.Items().size(), entries + 1);
  EXPECT_EQ(main().animationList.Items().back(), "wave");
  ASSERT_TRUE(IsOpen());
  EXPECT_EQ(editor().framesText.Text(), "Abcd\r\n\r\nABcd");
  EXPECT_TRUE(MessageBoxes().empty());
}

// Cancel is clicked inside the first pump of Save or OK, and the editor is
// opened again in the next pump, while the old form's handler is still
// running. The sanitizers see any use of a form destroyed too early.
struct ReopenCase {
  const char* what;
  toolkit::Label ui::EditorForm::*button;
  bool saves;
};
void PrintTo(const ReopenCase& c, std::ostream* out) { *out << c.what; }

struct EditorReopenInside : EditorTest, ::testing::WithParamInterface<ReopenCase> {};

TEST_P(EditorReopenInside, CancelAndReopenInsideSaveOrOkDoNotCrash) {
  const ReopenCase& c = GetParam();
  std::string text;
  for (int i = 0; i < 300; ++i) text += (i % 2 ? "Abcd\r\n" : "ABCD\r\n");
  SetFrames({"F1"});
  OpenWith(text);
  ui::EditorForm* old = &editor();
  backend.QueueInputBoxAnswer("wave");
  bool cancelled = false, reopened = false;
  backend.ScheduleInput(0, [&] {
    editor().cancelButton.UserClick();
    cancelled = !IsOpen();
    backend.ScheduleInput(0, [&] {
      main().customAnimationButton.UserClick();
      reopened = IsOpen();
    });
  });
  Click(c.button);
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(reopened);
  ASSERT_TRUE(IsOpen());
  EXPECT_NE(&editor(), old);

  RunFor(200);  // the main loop comes round: the old form goes
  // The new editor is whole and works.
  editor().framesText.UserType("Abcd\r\nABCD");
  Click(&ui::EditorForm::addReverseButton);
  EXPECT_EQ(editor().framesText.Text(), "Abcd\r\nABCD\r\nABCD\r\nAbcd\r\n");
  Click(&ui::EditorForm::okButton);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Frames(), (Lines{"Abcd", "ABCD", "ABCD", "Abcd"}));
  if (c.saves) {
    EXPECT_EQ(folder.Read("wave.faf").size(), text.size()) << "Save finished with its own copy of the text";
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, EditorReopenInside,
                         ::testing::Values(ReopenCase{"Save", &ui::EditorForm::saveButton, true},
                                           ReopenCase{"OK", &ui::EditorForm::okButton, false}),
                         [](const auto& row) { return test_support::RowName(row.param.what); });

TEST_F(EditorTest, PlaybackGoesOnWhileTheEditorIsOpen) {
  main().startStopButton.UserClick();
  OpenWith("Abcd\r\n");
  const std::size_t before = messenger.SubmittedTexts().size();
  RunFor(1500);
  EXPECT_TRUE(IsOpen());
  EXPECT_GE(messenger.SubmittedTexts().size(), before + 3);
  EXPECT_TRUE(main().playbackTimer.Enabled());
}


// The editor's text is the user's work: Enter belongs to its lines and Esc
// closes nothing. Its label buttons are buttons for the keyboard too.
TEST_F(EditorTest, EnterAndEscPressNothingAndTheLabelButtonsAreButtons) {
  OpenWith("ab\r\ncd");
  int presses = 0;
  for (toolkit::Label* button : LabelButtons(editor())) {
    EXPECT_TRUE(button->IsButton()) << button->Name();
    button->onClick = [&presses] { ++presses; };
  }
  Guard([&] { editor().UserPressedEnter(); });
  Guard([&] { editor().UserPressedEscape(); });
  ASSERT_TRUE(IsOpen());
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(editor().framesText.Text(), "ab\r\ncd");
}

}  // namespace
