// Every text the user reads, written out here in full, letter for letter, as
// the user reads it, window by window: the boxes (text, title and, where the
// box is made to show, its icon), the captions, the tooltips, the prompts.
// Each row is compared with the text the program keeps or builds, and the
// boxes that matter most are made to show through the windows themselves,
// against the simulated messenger. The other tests compare the program with
// its own constants, so a slip of one letter in a constant passes them all;
// here it fails, and the failure says where the two texts part.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "animation/custom_animation_file.h"
#include "automation/format_transaction.h"
#include "automation/messenger_windows.h"
#include "skin/skin_pictures.h"
#include "support/program_fixture.h"
#include "support/test_names.h"
#include "ui/dialogs/editor_window.h"
#include "ui/dialogs/save_animation.h"
#include "ui/main/animation_selection.h"
#include "ui/main/exit_shortcut.h"
#include "ui/main/frames_list.h"
#include "ui/main/main_window.h"
#include "ui/program.h"

namespace {

namespace fs = std::filesystem;
using toolkit::MsgBoxIcon;

// Where two texts part, with a little of what comes before, so that one
// wrong letter in a long sentence is seen at once.
std::string WhereTheyPart(std::string_view program, std::string_view written) {
  // Counts the leading characters the two texts share and stops at the end of the shorter one. So
  // `at` is never more than either size, and it equals the shorter length when one text begins the
  // other.
  std::size_t at = 0;
  while (at < program.size() && at < written.size() && program[at] == written[at]) ++at;
  // Starts the excerpt up to 30 characters before the first difference. The test keeps the
  // unsigned value from wrapping below zero. For example, texts that part at index 45 give an
  // excerpt from 15, and texts that part at index 10 give one from 0.
  const std::size_t from = at > 30 ? at - 30 : 0;
  // Reports the position one-based and shows up to 60 characters of each text from the same start.
  // substr clamps a count that runs past the end. Since `from` is at most `at`, which is at most
  // either size, substr never gets a start beyond the end.
  return "The texts part at character " + std::to_string(at + 1) + ":\n  the program: ..." +
         std::string(program.substr(from, 60)) + "...\n  written here: ..." + std::string(written.substr(from, 60)) +
         "...";
}

// `where`: which of the program's texts this is, for the failure message.
void ExpectReadsAs(std::string_view program, std::string_view written, std::string_view where) {
  // Compares the views by content. The streamed message is built only when the expectation fails,
  // so WhereTheyPart costs nothing on a match. EXPECT rather than ASSERT lets a row go on to check
  // its title after a wrong text.
  EXPECT_EQ(program, written) << where << "\n" << WhereTheyPart(program, written);
}

// The whole program on the simulated desktop, with what the rows below need
// to drive it as a user would.
struct UserTexts : test_support::ProgramFixture {
  using ProgramFixture::app;
  using ProgramFixture::backend;
  using ProgramFixture::desktop;
  using ProgramFixture::editor;
  using ProgramFixture::folder;
  using ProgramFixture::formatWindow;
  using ProgramFixture::Guard;
  using ProgramFixture::main;
  using ProgramFixture::messenger;
  using ProgramFixture::program;
  using ProgramFixture::RunFor;
  using ProgramFixture::StartMessenger;
  using ProgramFixture::StartProgram;

  // The messenger signed on as "Ab Cd", then the program started.
  ui::MainForm& Started(sim::MessengerScript script = {}) {
    // The messenger comes first so the program finds it signed on when it starts. The first
    // main-window row calls StartProgram alone to get the not-signed-on box instead.
    StartMessenger(std::move(script));
    StartProgram();
    // Returns the main form so a row can start the program and read a caption in one expression,
    // as Shown does.
    return main();
  }
  void Click(toolkit::Label& button) {
    // Every user click in these rows goes through the fixture's Guard, the same wrapper the
    // fixture puts around Start.
    Guard([&] { button.UserClick(); });
  }
  // Start pressed, and the animation played for `ms` (at speed 8, a frame
  // every 300 ms).
  void PlayFor(std::int64_t ms) {
    Click(main().startStopButton);
    // Advances the simulated clock after pressing Start. PlayFor(0) only presses Start, which the
    // Stop rows use to read the button right after the press. The 400 ms rows pass the first 300
    // ms frame tick.
    RunFor(ms);
  }
  // The one-off format window applies `text` once.
  void FormatOnce(const std::string& text) {
    // Each call opens the format window afresh from the main window, so FormatOnce can be used
    // only while the main window is up.
    Click(main().formatButton);
    formatWindow().formText.UserType(text);
    // OK applies the typed text once. The rows type "AB CD", a case change of the screen name "Ab
    // Cd", to get past the name check and reach the messenger's fault. They type "abcde" to be
    // refused.
    Click(formatWindow().okButton);
  }
  // The first custom animation chosen from the list, after the ten built-in ones.
  void ChooseFirstCustom() {
    // Index 10 is the eleventh entry. The ten built-in animations take 0 to 9, so the first custom
    // file listed from the folder comes next.
    Guard([&] { main().animationList.UserSelect(10); });
    // Lets 100 ms of simulated time pass after the selection, before the row looks at what was
    // shown.
    RunFor(100);
  }
  ui::EditorForm& OpenEditor() {
    // The editor is reached only through the main window's Custom Animation button, so editor() is
    // read after the click.
    Click(main().customAnimationButton);
    return editor();
  }
  // The editor's Save, with `name` typed into its box.
  void SaveAs(const std::string& name) {
    OpenEditor();
    // The answer is queued before Save is clicked, so the input box Save opens takes it as typed.
    // Without a queued answer, Save's box is answered with Cancel, which SaveBox relies on.
    backend.QueueInputBoxAnswer(name);
    Click(editor().saveButton);
  }
};

using Drive = void (*)(UserTexts&);

// A message box: its text and title as the user reads them, and what the
// program keeps or builds for them. `show` makes the program show it
// through its windows; the box it shows must then be exactly this one, icon
// included. Rows without it are compared only.
struct Box {
  // The row's phrase. It names the test through RowName and is all PrintTo shows of the row.
  const char* what;
  // The text and title as the user reads them, written out in the row.
  std::string_view text, title;
  // A std::string, not a view, because some rows build the text by a call (UnreadableText,
  // TooManyFramesText, BadNameText) rather than keep a constant. The built string must live in the
  // row itself.
  std::string programText;
  std::string_view programTitle;
  // Drives a fresh fixture until the box appears. Rows that set it to null are only compared with
  // the constant.
  Drive show;
  // Checked only when `show` is set. The row that cannot be shown leaves it value-initialised.
  MsgBoxIcon icon;
};
// gtest finds this overload by argument-dependent lookup when it prints a parameter. Printing only
// the phrase keeps failure output readable, instead of a byte dump of the struct.
void PrintTo(const Box& box, std::ostream* out) { *out << box.what; }

// Each row gets its own fixture, so every `show` starts from a new desktop, messenger and program
// folder.
struct BoxTheUserReads : UserTexts, ::testing::WithParamInterface<Box> {};

TEST_P(BoxTheUserReads, IsTheProgramsOwn) {
  const Box& box = GetParam();
  // Both comparisons run for every row, shown or not.
  ExpectReadsAs(box.programText, box.text, "The text as the program keeps it.");
  ExpectReadsAs(box.programTitle, box.title, "The title as the program keeps it.");
  // Rows without a way to show them stop after the comparison with the program's own texts.
  if (!box.show) return;
  box.show(*this);
  // ASSERT because the record is indexed next: zero boxes would make [0] out of range. A second
  // box would mean the row's path showed more than the one under test.
  ASSERT_EQ(MessageBoxes().size(), 1u) << "one box, and only that one";
  // Taken by reference; the record stays in the backend's list for the rest of the row.
  const toolkit::HeadlessBackend::MessageBoxRecord& shown = MessageBoxes()[0];
  ExpectReadsAs(shown.text, box.text, "The text of the box the program showed.");
  ExpectReadsAs(shown.title, box.title, "The title of the box the program showed.");
  // Cast to int so a mismatch prints numbers, which the message maps to the three icons used in
  // the rows.
  EXPECT_EQ(static_cast<int>(shown.icon), static_cast<int>(box.icon))
      << "The icon (16 critical, 48 exclamation, 64 information).";
}

// The row's phrase becomes the test's name through test_support::RowName, so a failure names the
// box it is about.
std::string RowName(const ::testing::TestParamInfo<Box>& row) { return test_support::RowName(row.param.what); }

// A text that is not a box: a caption, a tooltip, a prompt, a list entry.
// `program` returns what the program keeps for it, or what its window shows
// once driven as a user would.
struct Text {
  // The row's phrase, as for Box.
  const char* what;
  std::string_view text;
  // A function rather than a string because most rows must start the program and drive its windows
  // first. It takes the fixture so it can do so, and it may throw when the driving goes wrong.
  std::function<std::string(UserTexts&)> program;
};
// As for Box: only the phrase is printed for a parameter.
void PrintTo(const Text& text, std::ostream* out) { *out << text.what; }

// What the program keeps in a constant.
std::function<std::string(UserTexts&)> Kept(std::string_view text) {
  // The lambda owns a std::string copy of the text, so it stays valid however long the
  // std::function lives.
  return [kept = std::string(text)](UserTexts&) { return kept; };
}

// The window name painted on the title strip of that skin picture.
std::function<std::string(UserTexts&)> PaintedOn(std::string_view titleResource) {
  // Captures the view itself. The rows pass string literals, which outlive every copy of the
  // lambda.
  return [titleResource](UserTexts&) {
    // Searches the skin table for the picture named by its title resource. The first entry that
    // matches gives the name.
    for (const skin::WindowSkin& window : skin::kWindows)
      if (window.titleResource == titleResource) return std::string(window.name);
    // A resource name not in the table throws rather than returning nothing. ASSERT_NO_THROW then
    // fails the row instead of comparing an empty name.
    throw std::logic_error("no skin picture " + std::string(titleResource));
  };
}

struct TextTheUserReads : UserTexts, ::testing::WithParamInterface<Text> {};

TEST_P(TextTheUserReads, IsTheProgramsOwn) {
  const Text& text = GetParam();
  // Declared outside the assertion so the assertion's statement can assign it.
  std::string read;
  // A throw from the driving (no such skin picture, Save opening no input box, Run leaving without
  // a fault) ends the row as a failure before any comparison.
  ASSERT_NO_THROW(read = text.program(*this));
  // The program's text goes first, matching the argument order WhereTheyPart prints under "the
  // program" and "written here".
  ExpectReadsAs(read, text.text, "The text as the program keeps or shows it.");
}

// Names Text rows the same way as Box rows.
std::string TextRowName(const ::testing::TestParamInfo<Text>& row) { return test_support::RowName(row.param.what); }

// ---------------------------------------------------------------------------
// The main window's boxes.

const Box kMainWindowBoxes[] = {
    {"not signed on at start-up",
     "The aim window was not detected, you need to sign on aim before you can use this.", "",
     std::string(ui::kNotSignedOnText), "", [](UserTexts& t) { t.StartProgram(); }, MsgBoxIcon::Critical},
    {"the messenger gone at a frame", "aim window not found.", "", std::string(ui::kBuddyListGoneText), "",
     [](UserTexts& t) {
       t.Started();
       // Starts playing while the messenger is still up, so the fault comes from a frame and not
       // from start-up.
       t.Click(t.main().startStopButton);
       // The messenger quits after Start; the 400 ms that follow let the next frame find it gone.
       t.messenger.Quit();
       t.RunFor(400);
     },
     MsgBoxIcon::Information},
    {"a frame refused while playing",
     "There was an error with one of the frames in your animation. Make sure all the screen names (frames) in your "
     "animation are the same as your original screen name, only cases can by changed, spaces can be added if the "
     "screen name length in all (including spaced) equal or under 16 characters.",
     "Error", std::string(ui::kRefusedWhilePlayingText), ui::kRefusedTitle,
     [](UserTexts& t) {
       sim::MessengerScript script;
       // Every format is refused, so the first frame sent while playing gets the playing variant
       // of the refusal box.
       script.answer = sim::AnswerRule::AlwaysRefuse;
       t.Started(script);
       t.PlayFor(400);
     },
     MsgBoxIcon::Critical},
    {"a form refused, not playing",
     "There was an error with your screen name format. Make sure the sn you entered was the same as your original "
     "screen name, only cases can by changed, spaces can be added if the screen name length in all (including "
     "spaced) equal or under 16 characters.",
     "Error", std::string(ui::kRefusedText), ui::kRefusedTitle,
     [](UserTexts& t) {
       t.Started();
       // "abcde" is not a case or spacing change of "Ab Cd", so the messenger refuses it outside
       // play.
       t.FormatOnce("abcde");  // not the screen name
     },
     MsgBoxIcon::Critical},
    {"no answer while playing",
     "AIM did not answer in time: it is running, but did not finish formatting your screen name within 5 seconds, "
     "so the animation has been stopped. Choose a slower speed, then start it again.",
     "AIM did not answer", std::string(ui::kNoAnswerStoppedText), ui::kNoAnswerTitle,
     [](UserTexts& t) {
       sim::MessengerScript script;
       script.answer = sim::AnswerRule::Never;
       t.Started(script);
       // Plays one second past the answer timeout, so the timeout is reached while the animation
       // is still running.
       t.PlayFor(automation::kMessengerAnswerTimeoutMs + 1000);
     },
     MsgBoxIcon::Critical},
    {"no answer, not playing",
     "AIM did not answer in time: it is running, but did not finish formatting your screen name within 5 seconds. "
     "Try again; if this keeps happening, AIM may be busy or slow.",
     "AIM did not answer", std::string(ui::kNoAnswerText), ui::kNoAnswerTitle,
     [](UserTexts& t) {
       sim::MessengerScript script;
       script.answer = sim::AnswerRule::Never;
       t.Started(script);
       // "AB CD" passes the name check, so the only fault left is that the messenger never
       // answers.
       t.FormatOnce("AB CD");
     },
     MsgBoxIcon::Critical},
    {"not responding while playing",
     "AIM is not responding: it stopped handling messages while your screen name was being formatted, so the "
     "animation has been stopped. Wait until AIM responds again, or close and restart it, then start the animation "
     "again.",
     "AIM is not responding", std::string(ui::kNotRespondingStoppedText), ui::kNotRespondingTitle,
     [](UserTexts& t) {
       t.Started();
       // Hangs before Start, so the first frame meets a messenger that has stopped handling
       // messages.
       t.messenger.Hang();
       // Covers the answer timeout and the responding probe together, plus one second of margin,
       // so the program can tell a hang from a slow answer.
       t.PlayFor(automation::kMessengerAnswerTimeoutMs + automation::kRespondingProbeMs + 1000);
     },
     MsgBoxIcon::Critical},
    {"not responding, not playing",
     "AIM is not responding: it stopped handling messages while your screen name was being formatted. Wait until "
     "AIM responds again, or close and restart it, then try again.",
     "AIM is not responding", std::string(ui::kNotRespondingText), ui::kNotRespondingTitle,
     [](UserTexts& t) {
       t.Started();
       t.messenger.Hang();
       // The same hang outside play gives the variant without "the animation has been stopped".
       t.FormatOnce("AB CD");
     },
     MsgBoxIcon::Critical},
    {"signed off while playing",
     "AIM signed off or was closed while your screen name was being formatted, so the animation has been stopped. "
     "Sign on to AIM, then start it again.",
     "AIM is not signed on", std::string(ui::kSignedOffStoppedText), ui::kSignedOffTitle,
     [](UserTexts& t) {
       sim::MessengerScript script;
       // The messenger quits when the format is submitted. In 1000 ms of play at 300 ms a frame,
       // at least one submit happens.
       script.quitAt = sim::QuitMoment::OnSubmit;
       t.Started(script);
       t.PlayFor(1000);
     },
     MsgBoxIcon::Critical},
    {"signed off, not playing",
     "AIM signed off or was closed while your screen name was being formatted. Sign on to AIM, then try again.",
     "AIM is not signed on", std::string(ui::kSignedOffText), ui::kSignedOffTitle,
     [](UserTexts& t) {
       sim::MessengerScript script;
       script.quitAt = sim::QuitMoment::OnSubmit;
       t.Started(script);
       // The same quit on the one-off format gives the "try again" variant.
       t.FormatOnce("AB CD");
     },
     MsgBoxIcon::Critical},
    {"no format command while playing",
     "AIM's Format Screen Name command was not found where AIM keeps it (its first menu, the fifth item there, the "
     "third entry in that), so nothing was sent to AIM and the animation has been stopped. This version of AIM may "
     "keep it elsewhere, or AIM may run where its menu cannot be read.",
     "Format Screen Name not found", std::string(ui::kNoFormatCommandStoppedText), ui::kNoFormatCommandTitle,
     [](UserTexts& t) {
       sim::MessengerScript script;
       // The messenger's menu lacks the item, so nothing is sent.
       script.menu = sim::MenuShape::NoFormatItem;
       t.Started(script);
       t.PlayFor(400);
     },
     MsgBoxIcon::Critical},
    {"no format command, not playing",
     "AIM's Format Screen Name command was not found where AIM keeps it (its first menu, the fifth item there, the "
     "third entry in that), so nothing was sent to AIM. This version of AIM may keep it elsewhere, or AIM may run "
     "where its menu cannot be read.",
     "Format Screen Name not found", std::string(ui::kNoFormatCommandText), ui::kNoFormatCommandTitle,
     [](UserTexts& t) {
       sim::MessengerScript script;
       script.menu = sim::MenuShape::NoFormatItem;
       t.Started(script);
       // Outside play the same missing item gives the text without the stop.
       t.FormatOnce("AB CD");
     },
     MsgBoxIcon::Critical},
    {"frames too long for the messenger",
     "Your screen name is too long for this animation; To keep this program from having an error, all spaces from "
     "all frames have been removed.",
     "Your screen name is too long!", std::string(ui::kTooLongText), ui::kTooLongTitle,
     [](UserTexts& t) {
       // Three "ab cd" groups are 15 characters, and the two spaces between them make 17, one over
       // the 16 the boxes name.
       t.folder.Write("long.faf", "ab cd ab cd ab cd\r\n");  // 17 characters
       t.Started();
       t.ChooseFirstCustom();
     },
     MsgBoxIcon::Critical},
    {"a custom animation that cannot be read",
     "The custom animation \"wave\" could not be read. Its file may have been deleted or moved, or it may not be "
     "readable. No frames have been loaded.",
     "Custom Animation", ui::UnreadableText("wave"), ui::kUnreadableTitle,
     [](UserTexts& t) {
       t.folder.Write("wave.faf", "Ab Cd\r\n");
       t.Started();
       // The file exists when the program lists the folder at start, then is removed. The list
       // still shows it, but reading it fails.
       fs::remove(t.folder.Path() / "wave.faf");  // listed, then gone
       t.ChooseFirstCustom();
     },
     MsgBoxIcon::Critical},
    {"a custom animation with too many frames",
     "The custom animation \"wave\" could not be read: it has more than 100,000 frames, the most an animation may "
     "have. No frames have been loaded.",
     "Custom Animation", ui::TooManyFramesText("wave"), ui::kUnreadableTitle,
     [](UserTexts& t) {
       std::string lines;
       // i runs from 0 to 100000 inclusive, giving 100,001 lines, one more than the most an
       // animation may have.
       for (int i = 0; i <= 100000; ++i) lines += "ab\r\n";
       t.folder.Write("wave.faf", lines);
       t.Started();
       t.ChooseFirstCustom();
     },
     MsgBoxIcon::Critical},
    {"Exit cannot write its shortcut",
     "The shortcut file could not be written in the program folder (the folder may be read-only or the disk full). "
     "The program ends all the same.",
     "Exit", std::string(ui::kShortcutFailedText), ui::kShortcutFailedTitle,
     [](UserTexts& t) {
       // A folder under the shortcut's file name makes writing that file fail, without needing a
       // read-only folder.
       fs::create_directory(t.folder.Path() / "vornel-site.url");
       t.Started();
       // Exit still ends the program after the box. The row only checks that the box is the
       // exclamation one.
       t.Click(t.main().exitButton);
     },
     MsgBoxIcon::Exclamation},
    {"Exit's shortcut path too long",
     "The shortcut file could not be written: the path of the program folder is too long, and with the file's name "
     "it would be longer than the 259 characters Windows allows. The program ends all the same.",
     "Exit", std::string(ui::kShortcutPathTooLongText), ui::kShortcutFailedTitle,
     [](UserTexts& t) {
       // A 300-character folder name alone passes the 259-character limit, whatever the length of
       // the test folder's own path.
       t.backend.SetProgramFolder(t.folder.Path() / std::string(300, 'd'));
       t.Started();
       t.Click(t.main().exitButton);
     },
     MsgBoxIcon::Exclamation},
};
// Instantiated under the MainWindow prefix, one test per row.
INSTANTIATE_TEST_SUITE_P(MainWindow, BoxTheUserReads, ::testing::ValuesIn(kMainWindowBoxes), RowName);

// ---------------------------------------------------------------------------
// The editor's boxes, and those of its Save.

const Box kEditorBoxes[] = {
    {"OK with a line that is not the screen name",
     "you can only edit the spaces and character cases and you must have a maximum of 16 characters! if you dont it "
     "might cause this program to error.",
     "", std::string(ui::kEditorWarningText), "",
     [](UserTexts& t) {
       t.Started();
       // The second line is not the screen name, so OK shows the editor's warning.
       t.OpenEditor().framesText.UserType("Ab Cd\r\nxyz\r\n");
       t.Click(t.editor().okButton);
     },
     MsgBoxIcon::Exclamation},
    {"save a name outside the code page",
     "The name holds characters that cannot be used in a file name on this system (its code page lacks them). Use "
     "other characters. Nothing has been saved.",
     "save", std::string(ui::kNameOutsideCodePageText), ui::kSaveTitle,
     [](UserTexts& t) {
       t.Started();
       t.OpenEditor();
       // The answer is queued through the backend's call for a name outside the code page, in
       // place of an ordinary answer.
       t.backend.QueueInputBoxAnswerOutsideCodePage("abc");
       t.Click(t.editor().saveButton);
     },
     MsgBoxIcon::Exclamation},
    {"save a name with a forbidden character",
     "An animation name cannot contain any of the characters \\ / : * ? \" < > | or tabs and other control "
     "characters. Nothing has been saved.",
     "save", std::string(ui::BadNameText(animation::NameFault::ForbiddenCharacter)), ui::kSaveTitle,
     [](UserTexts& t) {
       t.Started();
       // "?" is one of the forbidden characters the box lists.
       t.SaveAs("what?");
     },
     MsgBoxIcon::Exclamation},
    {"save a device name",
     "An animation name cannot be a Windows device name (CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM0 to COM9, LPT0 to "
     "LPT9), also not followed by a dot and more text. Nothing has been saved.",
     "save", std::string(ui::BadNameText(animation::NameFault::DeviceName)), ui::kSaveTitle,
     [](UserTexts& t) {
       t.Started();
       // Typed in lower case while the box lists device names in capitals, so the row shows the
       // check holds whatever the case.
       t.SaveAs("con");
     },
     MsgBoxIcon::Exclamation},
    {"save a name too long",
     "An animation name can have at most 251 characters. Nothing has been saved.", "save",
     std::string(ui::BadNameText(animation::NameFault::TooLong)), ui::kSaveTitle,
     [](UserTexts& t) {
       t.Started();
       // 252 characters, one over the 251 the box allows.
       t.SaveAs(std::string(252, 'w'));
     },
     MsgBoxIcon::Exclamation},
    {"save a short name alias",
     "An animation name cannot contain ~ followed by a digit (as in WAVELE~1): Windows may take it for the short "
     "name of another animation's file, which saving would replace. Nothing has been saved.",
     "save", std::string(ui::BadNameText(animation::NameFault::ShortNameAlias)), ui::kSaveTitle,
     [](UserTexts& t) {
       t.Started();
       // "~1" is a tilde followed by a digit, the form the box describes.
       t.SaveAs("WAVELE~1");
     },
     MsgBoxIcon::Exclamation},
    // Only a code page with two-byte characters gives it, which this
    // system's file names do not have.
    {"save half a two-byte character",
     "An animation name cannot hold the first half of a two-byte character without its second half. Nothing has "
     "been saved.",
     "save", std::string(ui::BadNameText(animation::NameFault::HalfCharacter)), ui::kSaveTitle, nullptr, {}},
    {"save cannot write the file",
     "Your animation could not be saved: the file could not be written in the program folder (the folder may be "
     "read-only or the disk full). Nothing has been changed; an animation saved before under this name is kept as "
     "it was.",
     "save", std::string(ui::kSaveFailedText), ui::kSaveTitle,
     [](UserTexts& t) {
       // A folder already named wave.faf takes the file's name, so saving "wave" cannot write it.
       // The box promises that anything saved before is kept.
       fs::create_directory(t.folder.Path() / "wave.faf");  // the file's name taken by a folder
       t.Started();
       t.SaveAs("wave");
     },
     MsgBoxIcon::Critical},
    {"save path too long",
     "Your animation could not be saved: the full path of its file in the program folder would be longer than the "
     "259 characters Windows allows. Choose a shorter name, or move the program to a folder with a shorter path. "
     "Nothing has been changed; an animation saved before under this name is kept as it was.",
     "save", std::string(ui::kSavePathTooLongText), ui::kSaveTitle,
     [](UserTexts& t) {
       // As with Exit's row, a 300-character folder name alone makes the file's full path too
       // long.
       t.backend.SetProgramFolder(t.folder.Path() / std::string(300, 'd'));
       t.Started();
       t.SaveAs("wave");
     },
     MsgBoxIcon::Critical},
};
// The editor's rows share the fixture and test with the main window's rows and differ only in the
// prefix.
INSTANTIATE_TEST_SUITE_P(Editor, BoxTheUserReads, ::testing::ValuesIn(kEditorBoxes), RowName);

// ---------------------------------------------------------------------------
// The main window's captions and tooltips, as it shows them.

ui::MainForm& Shown(UserTexts& t) { return t.Started(); }

// Rows that read from a window start the program in their own fixture through Shown. Kept rows
// read a constant and start nothing. PaintedOn rows read the skin table.
const Text kMainWindowTexts[] = {
    {"window caption", "Vornel Screen Name Animator", [](UserTexts& t) { return Shown(t).Caption(); }},
    {"title strip", "Vornel Screen Name Animator - AIM 4.7", PaintedOn("MAIN_TITLE")},
    {"speed caption at start-up", "Speed (fast):", [](UserTexts& t) { return Shown(t).speedCaption.Caption(); }},
    {"screen name caption", "Your Screenname:", [](UserTexts& t) { return Shown(t).screenNameCaption.Caption(); }},
    {"current format caption", "Currect Format: ",
     [](UserTexts& t) { return Shown(t).currentFormatCaption.Caption(); }},
    {"frames caption", "Animation Frames:", [](UserTexts& t) { return Shown(t).framesCaption.Caption(); }},
    {"animation caption", "Select Animation:", [](UserTexts& t) { return Shown(t).animationCaption.Caption(); }},
    {"the built-in animations",
     "Animation 1|Animation 2|Animation 3|Animation 4|Animation 5|Animation 6|Animation 7|Animation 8|Animation "
     "9|Animation 10",
     [](UserTexts& t) {
       std::string entries;
       // Puts a bar only before entries after the first, so the ten built-in entries join with
       // nine bars.
       for (const std::string& entry : Shown(t).animationList.Items()) entries += (entries.empty() ? "" : "|") + entry;
       return entries;
     }},
    {"Custom Animation button", "Custom Animation",
     [](UserTexts& t) { return Shown(t).customAnimationButton.Caption(); }},
    {"Custom Animation tooltip", "Make your own animation.",
     [](UserTexts& t) { return Shown(t).customAnimationButton.ToolTipText(); }},
    {"Format button", "Format", [](UserTexts& t) { return Shown(t).formatButton.Caption(); }},
    {"Format tooltip", "Format you screen name on aim, quickly, with out having to manually do it on aim.",
     [](UserTexts& t) { return Shown(t).formatButton.ToolTipText(); }},
    {"Start button at start-up", "Start", [](UserTexts& t) { return Shown(t).startStopButton.Caption(); }},
    {"Start tooltip at start-up", "Start the animation.",
     [](UserTexts& t) { return Shown(t).startStopButton.ToolTipText(); }},
    {"Start button", "Start", Kept(ui::kStartCaption)},
    {"Start tooltip", "Start the animation.", Kept(ui::kStartToolTip)},
    {"Stop button", "Stop", Kept(ui::kStopCaption)},
    {"Stop tooltip", "Stop the animation.", Kept(ui::kStopToolTip)},
    {"Stop button once started", "Stop",
     [](UserTexts& t) {
       Shown(t);
       // PlayFor(0) presses Start without advancing the clock, so the caption is read as the press
       // leaves it.
       t.PlayFor(0);
       return t.main().startStopButton.Caption();
     }},
    {"Stop tooltip once started", "Stop the animation.",
     [](UserTexts& t) {
       Shown(t);
       t.PlayFor(0);
       return t.main().startStopButton.ToolTipText();
     }},
    {"Start button once stopped", "Start|Start the animation.",
     [](UserTexts& t) {
       Shown(t);
       t.PlayFor(0);
       // A second press stops play. Caption and tooltip are joined so one row checks both after
       // the stop.
       t.Click(t.main().startStopButton);
       return t.main().startStopButton.Caption() + "|" + t.main().startStopButton.ToolTipText();
     }},
    {"Start button after a fault", "[Start]", Kept(ui::kStoppedByFaultCaption)},
    {"Start button after a refused frame", "[Start]",
     [](UserTexts& t) {
       sim::MessengerScript script;
       script.answer = sim::AnswerRule::AlwaysRefuse;
       t.Started(script);
       // A refused frame stops play, and the button then shows the caption kept for a stop by a
       // fault.
       t.PlayFor(400);
       return t.main().startStopButton.Caption();
     }},
    {"Exit button", "Exit", [](UserTexts& t) { return Shown(t).exitButton.Caption(); }},
    {"Exit tooltip", "Exit this program.", [](UserTexts& t) { return Shown(t).exitButton.ToolTipText(); }},
    {"the shortcut Exit leaves", "vornel-site.url", Kept(ui::kExitShortcutFileName)},
    // Kept by the window, never shown: the animation always loops.
    {"loop check box", "Loop Animation Until You Click Stop",
     [](UserTexts& t) { return Shown(t).loopCheck.Caption(); }},
};
// Instantiated under the MainWindow prefix, as the main window's boxes are.
INSTANTIATE_TEST_SUITE_P(MainWindow, TextTheUserReads, ::testing::ValuesIn(kMainWindowTexts), TextRowName);

// The speed caption at each level the slider sets.
template <int Level>
std::string SpeedCaption(UserTexts& t) {
  // The level is a template argument so each row is a plain function, SpeedCaption<N>, which
  // converts to the row's std::function.
  Shown(t).speedSlider.UserSetValue(Level);
  return t.main().speedCaption.Caption();
}

// Ten levels, two to four per caption: 1–2 slowest, 3–6 slow, 7–8 fast, 9–10 fastest. The start-up
// row expects "fast", which fits the speed 8 PlayFor assumes.
const Text kSpeedTexts[] = {
    {"speed 1", "Speed (slowest):", SpeedCaption<1>}, {"speed 2", "Speed (slowest):", SpeedCaption<2>},
    {"speed 3", "Speed (slow):", SpeedCaption<3>},    {"speed 4", "Speed (slow):", SpeedCaption<4>},
    {"speed 5", "Speed (slow):", SpeedCaption<5>},    {"speed 6", "Speed (slow):", SpeedCaption<6>},
    {"speed 7", "Speed (fast):", SpeedCaption<7>},    {"speed 8", "Speed (fast):", SpeedCaption<8>},
    {"speed 9", "Speed (fastest):", SpeedCaption<9>}, {"speed 10", "Speed (fastest):", SpeedCaption<10>},
};
// A prefix of its own, so the speed rows' names stay apart from the main window's other rows.
INSTANTIATE_TEST_SUITE_P(MainWindowSpeed, TextTheUserReads, ::testing::ValuesIn(kSpeedTexts), TextRowName);

// ---------------------------------------------------------------------------
// The one-off format window.

ui::FormatForm& ShownFormat(UserTexts& t) {
  t.Started();
  // The format window exists only once the main window's Format button has been clicked.
  t.Click(t.main().formatButton);
  return t.formatWindow();
}

// Only the title strip comes from the skin table; every other row reads a window the row opened.
const Text kFormatWindowTexts[] = {
    {"title strip", "Format Screen Name", PaintedOn("FORMAT_TITLE")},
    {"Upper-case option", "Upper-case", [](UserTexts& t) { return ShownFormat(t).upperCaseOption.Caption(); }},
    {"Lower-case option", "Lower-case", [](UserTexts& t) { return ShownFormat(t).lowerCaseOption.Caption(); }},
    {"Manual option", "Manual", [](UserTexts& t) { return ShownFormat(t).manualOption.Caption(); }},
    {"Remove Spaces button", "Remove Spaces",
     [](UserTexts& t) { return ShownFormat(t).removeSpacesButton.Caption(); }},
    {"Cancel button", "Cancel", [](UserTexts& t) { return ShownFormat(t).cancelButton.Caption(); }},
    {"OK button", "OK", [](UserTexts& t) { return ShownFormat(t).okButton.Caption(); }},
};
INSTANTIATE_TEST_SUITE_P(FormatWindow, TextTheUserReads, ::testing::ValuesIn(kFormatWindowTexts), TextRowName);

// ---------------------------------------------------------------------------
// The editor, and the box its Save asks for a name in.

ui::EditorForm& ShownEditor(UserTexts& t) {
  t.Started();
  // The editor returned here is the one just opened.
  return t.OpenEditor();
}

// The input box Save opened (answered with Cancel).
toolkit::HeadlessBackend::InputBoxRecord SaveBox(UserTexts& t) {
  ShownEditor(t);
  // No answer is queued, so the box Save opens is answered with Cancel.
  t.Click(t.editor().saveButton);
  // Throws, rather than indexing an empty list, when Save opened no box or more than one. The
  // row's ASSERT_NO_THROW reports it.
  if (t.backend.InputBoxes().size() != 1) throw std::logic_error("Save opened no input box");
  // Returns the record by value, so the row keeps it after the call.
  return t.backend.InputBoxes()[0];
}

// The Save box rows check the prompt and title both as constants and as the shown box.
const Text kEditorTexts[] = {
    {"title strip", "Custom Animation", PaintedOn("EDITOR_TITLE")},
    {"L-case button", "L-case", [](UserTexts& t) { return ShownEditor(t).lowerCaseButton.Caption(); }},
    {"L-case tooltip", "This will convert all the text above to lowerr-case.",
     [](UserTexts& t) { return ShownEditor(t).lowerCaseButton.ToolTipText(); }},
    {"U-case button", "U-case", [](UserTexts& t) { return ShownEditor(t).upperCaseButton.Caption(); }},
    {"U-case tooltip", "This will convert all the text above to upper-case.",
     [](UserTexts& t) { return ShownEditor(t).upperCaseButton.ToolTipText(); }},
    {"Add reverse button", "Add reverse", [](UserTexts& t) { return ShownEditor(t).addReverseButton.Caption(); }},
    {"Add reverse tooltip", "This will add the same thing you already have above but reversed.",
     [](UserTexts& t) { return ShownEditor(t).addReverseButton.ToolTipText(); }},
    {"Save button", "Save", [](UserTexts& t) { return ShownEditor(t).saveButton.Caption(); }},
    {"Save tooltip", "This will save the animation you have made.",
     [](UserTexts& t) { return ShownEditor(t).saveButton.ToolTipText(); }},
    {"Cancel button", "Cancel", [](UserTexts& t) { return ShownEditor(t).cancelButton.Caption(); }},
    {"Cancel tooltip", "Cancel; your animation will not be processed.",
     [](UserTexts& t) { return ShownEditor(t).cancelButton.ToolTipText(); }},
    {"OK button", "OK", [](UserTexts& t) { return ShownEditor(t).okButton.Caption(); }},
    {"OK tooltip", "OK; process your current animation.",
     [](UserTexts& t) { return ShownEditor(t).okButton.ToolTipText(); }},
    {"Save box prompt", "Enter the name of your animation:", Kept(ui::kSavePrompt)},
    {"Save box title", "save", Kept(ui::kSaveTitle)},
    {"Save box as shown", "Enter the name of your animation:|save|",
     [](UserTexts& t) {
       const toolkit::HeadlessBackend::InputBoxRecord box = SaveBox(t);
       // Joined with bars, so one comparison covers the prompt, the title and the default text the
       // box opened with.
       return box.prompt + "|" + box.title + "|" + box.defaultText;
     }},
};
// The editor's text rows, under the same prefix as its boxes.
INSTANTIATE_TEST_SUITE_P(Editor, TextTheUserReads, ::testing::ValuesIn(kEditorTexts), TextRowName);

// ---------------------------------------------------------------------------
// The box the program leaves with after a fault it did not foresee (shown
// by WinMain, titled with the program's name, with the error icon).

// Program::Run with a handler that throws `fault`: the sentence it leaves with.
template <typename Fault>
std::string FaultSentence(UserTexts& t, Fault fault) {
  // The messenger is up, so Run meets no not-signed-on box before the scheduled fault.
  t.StartMessenger();
  // Built over the desktop directly, unlike the program the skin tests build over a recorder.
  t.program = std::make_unique<ui::Program>(t.app, t.desktop);
  // The input scheduled at time 0 throws the fault from inside the program's handling of input, so
  // Run meets it as an unforeseen error.
  t.backend.ScheduleInput(0, [fault] { throw fault; });
  try {
    t.program->Run();
  } catch (const ui::ProgramFault& left) {
    return left.what();
  }
  // Run returning normally means no fault reached the user. The row's ASSERT_NO_THROW reports this
  // throw as a failure.
  throw std::logic_error("the program left without a fault");
}

// The box's title is the program's name, so it is checked as the constant.
const Text kProgramFaultTexts[] = {
    {"the box's title", "Vornel Screen Name Animator", Kept(ui::kProgramTitle)},
    {"out of memory", "The program ran out of memory and has to close. It closed the AIM windows it had opened first.",
     [](UserTexts& t) { return FaultSentence(t, std::bad_alloc()); }},
    {"a fault that says what it is",
     "The program met an error it cannot recover from and has to close (list index 7 is out of range). It closed "
     "the AIM windows it had opened first.",
     [](UserTexts& t) { return FaultSentence(t, std::runtime_error("list index 7 is out of range")); }},
    {"a fault that says nothing",
     "The program met an error it cannot recover from and has to close (an unknown fault). It closed the AIM "
     "windows it had opened first.",
     [](UserTexts& t) { return FaultSentence(t, 42); }},
};
// The fault rows, under the ProgramFault prefix.
INSTANTIATE_TEST_SUITE_P(ProgramFault, TextTheUserReads, ::testing::ValuesIn(kProgramFaultTexts), TextRowName);

}  // namespace
