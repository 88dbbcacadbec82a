/*
 * Tests saving the editor's text as a custom animation: the name is asked for in an input box and
 * checked, and the editor's non-empty lines are written, each ending in CR LF, to "<name>.faf" in
 * the program folder. The name is then appended to the animation list. One message pump runs per
 * line of the text, and the tests count pumps to see how far a save got. Refused names, names
 * outside the code page and folder or file failures each end in one message box and leave the list
 * and existing files unchanged. The failure fixtures use process resource limits to make file
 * creation or writing fail even for root.
 */
#include "ui/dialogs/save_animation.h"

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/animation_list.h"
#include "ui/main/animation_selection.h"
#include "support/animation_fixture.h"
#include "support/resource_limit.h"
#include "support/test_names.h"

namespace animation_test {
namespace {

using toolkit::HeadlessBackend;
using toolkit::MsgBoxIcon;

class SaveTest : public AnimationTest {
 protected:
  // Queues the text the next input box returns, then runs the save against the test's main and
  // editor forms.
  void Save(const std::string& answer) {
    backend.QueueInputBoxAnswer(answer);
    ui::SaveCustomAnimation(mainForm, editorForm);
  }
  // The built-ins are filled first so that the ten of them lead the list, which CustomEntries
  // relies on when it skips the first ten.
  SaveTest() { ui::FillAnimationList(mainForm); }
  // The entries after the ten built-in ones.
  std::vector<std::string> CustomEntries() const {
    return {mainForm.animationList.Items().begin() + 10, mainForm.animationList.Items().end()};
  }
};

TEST_F(SaveTest, WritesTheNonEmptyLinesAndPumpsOncePerLine) {
  struct Case {
    const char* what;
    std::string text;
    std::string bytes;
    int pumps;
  };
  // Pumps count the text's lines, empty ones included: "abcd\r\n\r\nABCD\r\n" pumps 3 times but
  // writes 2 lines, and an empty text pumps once and writes nothing.
  const Case cases[] = {
      {"two frames", "abcd\r\nABCD\r\n", "abcd\r\nABCD\r\n", 2},
      {"last line without CR LF", "abcd\r\nABCD", "abcd\r\nABCD\r\n", 2},
      {"empty line left out", "abcd\r\n\r\nABCD\r\n", "abcd\r\nABCD\r\n", 3},
      {"three frames, 19 bytes", "abcd\r\nABCD\r\na bcd", "abcd\r\nABCD\r\na bcd\r\n", 3},
      {"empty text", "", "", 1},
      {"spaces-only line is a frame", "   \r\n a \r\n", "   \r\n a \r\n", 2},
      {"a line longer than 16-bit positions", std::string(40000, 'q') + "\r\nx",
       std::string(40000, 'q') + "\r\nx\r\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editorForm.framesText.SetText(c.text);
    const int pumpsBefore = backend.Pumps();
    Save("wave");
    EXPECT_EQ(folder.Read("wave.faf"), c.bytes);
    EXPECT_EQ(backend.Pumps() - pumpsBefore, c.pumps);
    EXPECT_EQ(editorForm.framesText.Text(), c.text) << "the editor's text is not changed";
  }
  // The file left by the last case holds 40000 'q' plus CR LF, "x" and CR LF, which is 40005
  // bytes.
  EXPECT_EQ(folder.Read("wave.faf").size(), 40005u);
  EXPECT_TRUE(backend.MessageBoxes().empty());
  // Each case asks for the name once, always with the same prompt and title and an empty default.
  ASSERT_EQ(backend.InputBoxes().size(), std::size(cases));
  EXPECT_EQ(backend.InputBoxes()[0].prompt, "Enter the name of your animation:");
  EXPECT_EQ(backend.InputBoxes()[0].title, "save");
  EXPECT_EQ(backend.InputBoxes()[0].defaultText, "");
}

TEST_F(SaveTest, AppendsTheNameAsTypedAndTouchesNothingElse) {
  editorForm.framesText.SetText("abcd\r\nABCD");
  mainForm.framesList.AddItem("frame");
  mainForm.framesList.SetListIndex(0);
  mainForm.animationList.SetListIndex(3);
  // Leading, doubled and trailing spaces are kept, both in the file name and in the list entry.
  Save(" my  wave ");
  EXPECT_EQ(folder.Read(" my  wave .faf"), "abcd\r\nABCD\r\n");
  EXPECT_EQ(CustomEntries(), std::vector<std::string>{" my  wave "});
  // The frames list and both selections are left as they were.
  EXPECT_EQ(Frames(), FrameList{"frame"});
  EXPECT_EQ(mainForm.framesList.ListIndex(), 0);
  EXPECT_EQ(mainForm.animationList.ListIndex(), 3);
}

// A name may end in a dot: its file is "wave..faf", whose name does not.
TEST_F(SaveTest, ANameEndingInADotIsSavedAsTyped) {
  editorForm.framesText.SetText("abcd");
  Save("wave.");
  EXPECT_TRUE(backend.MessageBoxes().empty());
  EXPECT_EQ(folder.Read("wave..faf"), "abcd\r\n");
  EXPECT_EQ(CustomEntries(), std::vector<std::string>{"wave."});
}

TEST_F(SaveTest, SavingTwiceReplacesTheFileAndListsTheNameTwice) {
  editorForm.framesText.SetText("first");
  Save("wave");
  editorForm.framesText.SetText("second");
  Save("wave");
  EXPECT_EQ(folder.Read("wave.faf"), "second\r\n");
  EXPECT_EQ(CustomEntries(), (std::vector<std::string>{"wave", "wave"}));
  // Saving twice leaves one file holding the second text, while the list gains a duplicate entry.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"wave.faf"});
}

TEST_F(SaveTest, CancelOrOnlySpacesDoesNothing) {
  editorForm.framesText.SetText("abcd");
  for (const char* answer : {"", " ", "     "}) Save(answer);
  // With no answer queued the input box returns as Cancel, and like the blank answers it writes,
  // lists, shows and pumps nothing.
  ui::SaveCustomAnimation(mainForm, editorForm);  // no answer queued: Cancel
  EXPECT_TRUE(folder.Names().empty());
  EXPECT_TRUE(CustomEntries().empty());
  EXPECT_TRUE(backend.MessageBoxes().empty());
  EXPECT_EQ(backend.Pumps(), 0);
}

struct UnsafeNameCase {
  const char* what;
  std::string name;
  animation::NameFault fault;
};
// Lets gtest print a failing case by its description.
void PrintTo(const UnsafeNameCase& c, std::ostream* out) { *out << c.what; }

struct SaveUnsafeName : SaveTest, ::testing::WithParamInterface<UnsafeNameCase> {};

TEST_P(SaveUnsafeName, IsRefusedWithTheReason) {
  const UnsafeNameCase& c = GetParam();
  editorForm.framesText.SetText("abcd");
  Save(c.name);
  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend.MessageBoxes()[0],
            (HeadlessBackend::MessageBoxRecord{std::string(ui::BadNameText(c.fault)), MsgBoxIcon::Exclamation,
                                               "save"}));
  EXPECT_TRUE(folder.Names().empty());
  // Checks the folder above the program folder as well, so "../escape" cannot have written there.
  EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "escape.faf"));
  EXPECT_TRUE(CustomEntries().empty());
  EXPECT_EQ(backend.Pumps(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SaveUnsafeName,
    ::testing::Values(
        UnsafeNameCase{"up a folder", "../escape", animation::NameFault::ForbiddenCharacter},
        UnsafeNameCase{"up a folder with a backslash", "..\\escape", animation::NameFault::ForbiddenCharacter},
        UnsafeNameCase{"a drive", "C:wave", animation::NameFault::ForbiddenCharacter},
        UnsafeNameCase{"a question mark", "what?", animation::NameFault::ForbiddenCharacter},
        UnsafeNameCase{"a tab", "a\tb", animation::NameFault::ForbiddenCharacter},
        UnsafeNameCase{"con", "con", animation::NameFault::DeviceName},
        UnsafeNameCase{"a device with an extension", "LPT1.wave", animation::NameFault::DeviceName},
        UnsafeNameCase{"CONIN$", "CONIN$", animation::NameFault::DeviceName},
        UnsafeNameCase{"com0", "com0", animation::NameFault::DeviceName},
        UnsafeNameCase{"300 characters", std::string(300, 'w'), animation::NameFault::TooLong},
        UnsafeNameCase{"an 8.3 alias", "WAVELE~1", animation::NameFault::ShortNameAlias},
        UnsafeNameCase{"an 8.3 alias with a space", "my wave~2", animation::NameFault::ShortNameAlias}),
    [](const auto& row) { return test_support::RowName(row.param.what); });

// A name with characters the code page lacks reaches the program as
// look-alikes ("abc" for a fullwidth "ａｂｃ") or "?": saved under those, the
// animation would be another's, or get the forbidden-character message for
// a "?" the user never typed. It is refused for what it is.
TEST_F(SaveTest, ANameOutsideTheCodePageIsRefusedAndNothingSaved) {
  editorForm.framesText.SetText("abcd");
  folder.Write("abc.faf", "other\r\n");
  // Each converted form is refused even where it names an existing file, such as "abc", whose
  // content must survive.
  for (const char* asConverted : {"abc", "w?ve", ""}) {
    SCOPED_TRACE(asConverted);
    // Clearing before each try lets every attempt be checked for exactly one box.
    backend.ClearMessageBoxes();
    backend.QueueInputBoxAnswerOutsideCodePage(asConverted);
    ui::SaveCustomAnimation(mainForm, editorForm);
    ASSERT_EQ(backend.MessageBoxes().size(), 1u);
    EXPECT_EQ(backend.MessageBoxes()[0],
              (HeadlessBackend::MessageBoxRecord{std::string(ui::kNameOutsideCodePageText),
                                                 MsgBoxIcon::Exclamation, "save"}));
  }
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"abc.faf"});
  EXPECT_EQ(folder.Read("abc.faf"), "other\r\n");
  EXPECT_TRUE(CustomEntries().empty());
  EXPECT_EQ(backend.Pumps(), 0);
  // The message must say why, not just refuse.
  EXPECT_NE(ui::kNameOutsideCodePageText.find("cannot be used in a file name on this system"), std::string::npos);
}

TEST_F(SaveTest, BadNameTextsSayWhatIsNotAllowed) {
  using animation::NameFault;
  // Each fault's message must list what is not allowed, such as the forbidden characters, the
  // device names or the 251 limit.
  EXPECT_NE(ui::BadNameText(NameFault::ForbiddenCharacter).find("\\ / : * ? \" < > |"), std::string::npos);
  for (const char* device : {"CON,", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "COM0 to COM9", "LPT0 to LPT9"})
    EXPECT_NE(ui::BadNameText(NameFault::DeviceName).find(device), std::string::npos) << device;
  EXPECT_NE(ui::BadNameText(NameFault::TooLong).find("251"), std::string::npos);
  EXPECT_NE(ui::BadNameText(NameFault::HalfCharacter).find("two-byte character"), std::string::npos);
}

TEST_F(SaveTest, TheOldFileStaysWholeWhileTheNewOneIsBeingMade) {
  folder.Write("wave.faf", "old\r\n");
  editorForm.framesText.SetText("a\r\nb\r\nc");
  std::vector<std::string> seen;
  // The hook reads the target at every pump, so seeing "old" three times shows the new text is
  // kept apart until it is complete.
  hook.onPump = [&] { seen.push_back(folder.Read("wave.faf")); };
  Save("wave");
  EXPECT_EQ(seen, std::vector<std::string>(3, "old\r\n"));
  EXPECT_EQ(folder.Read("wave.faf"), "a\r\nb\r\nc\r\n");
}

// A program folder that cannot be written, in the ways a test can arrange.
class FailedSaveTest : public SaveTest {
 protected:
  // Points the program folder at the given path, saves, and expects one critical "save" box with
  // no entry added.
  void ExpectNothingLost(const fs::path& programFolder) {
    backend.SetProgramFolder(programFolder.string());
    editorForm.framesText.SetText("new");
    Save("wave");
    ASSERT_EQ(backend.MessageBoxes().size(), 1u);
    EXPECT_EQ(backend.MessageBoxes()[0], (HeadlessBackend::MessageBoxRecord{std::string(ui::kSaveFailedText),
                                                                            MsgBoxIcon::Critical, "save"}));
    EXPECT_TRUE(CustomEntries().empty());
  }
};

TEST_F(FailedSaveTest, FolderThatDoesNotExist) {
  ExpectNothingLost(folder.Path() / "missing");
  EXPECT_TRUE(folder.Names().empty());
}

TEST_F(FailedSaveTest, FolderThatIsAFile) {
  folder.Write("program", "not a folder");
  ExpectNothingLost(folder.Path() / "program");
  EXPECT_EQ(folder.Read("program"), "not a folder");
}

TEST_F(FailedSaveTest, TargetNameTakenByAFolder) {
  // A directory already named "wave.faf" stands where the file would go.
  ASSERT_TRUE(fs::create_directory(folder.Path() / "wave.faf"));
  ExpectNothingLost(folder.Path());
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"wave.faf"});
}

// No file can be made beside the old one, as in a folder the user may not
// write. Permission bits would not stop root, who runs the tests in CI: here
// the process may open no more files, which stops anyone at the same call.
TEST_F(FailedSaveTest, NoFileCanBeMadeInTheFolder) {
  folder.Write("wave.faf", "old\r\n");
  // The same failure once before, where the folder is missing: the
  // sanitizer checks an object's type at a call the first time through a
  // pipe, which the limit would refuse.
  ExpectNothingLost(folder.Path() / "missing");
  backend.ClearMessageBoxes();
  backend.SetProgramFolder(folder.Path().string());
  {
    // The block scopes the file limit to the one Save call.
    const test_support::ResourceLimit noMoreFiles(RLIMIT_NOFILE, 0);
    ASSERT_TRUE(noMoreFiles.Set());
    Save("wave");
  }
  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend.MessageBoxes()[0], (HeadlessBackend::MessageBoxRecord{std::string(ui::kSaveFailedText),
                                                                          MsgBoxIcon::Critical, "save"}));
  EXPECT_TRUE(CustomEntries().empty());
  // The refused save leaves the old file whole and adds no stray file beside it.
  EXPECT_EQ(folder.Read("wave.faf"), "old\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"wave.faf"});
}

TEST_F(FailedSaveTest, PathTooLongSaysSo) {
  // A name over 255 bytes: too long for POSIX, as a full path over 259
  // characters is for Windows without long-path support.
  backend.SetProgramFolder(folder.Path() / std::string(300, 'd'));
  editorForm.framesText.SetText("new");
  Save("wave");
  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend.MessageBoxes()[0], (HeadlessBackend::MessageBoxRecord{std::string(ui::kSavePathTooLongText),
                                                                          MsgBoxIcon::Critical, "save"}));
  EXPECT_NE(ui::kSavePathTooLongText.find("259 characters"), std::string::npos);
  EXPECT_TRUE(CustomEntries().empty());
}

// Writing stops part-way, as on a full disk: the process may not make files
// larger than a few bytes while the save runs.
class FileSizeLimit {
 public:
  // SIGXFSZ is ignored before the limit is built, since members start in declaration order, so
  // going past the size limit makes the write fail instead of ending the process.
  explicit FileSizeLimit(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)), limit_(RLIMIT_FSIZE, bytes) {}
  ~FileSizeLimit() { std::signal(SIGXFSZ, oldHandler_); }
  // Not copyable, so the old handler is put back only once.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool Set() const { return limit_.Set(); }

 private:
  void (*oldHandler_)(int);
  test_support::ResourceLimit limit_;
};

TEST_F(FailedSaveTest, WritingStopsPartWay) {
  folder.Write("wave.faf", "old\r\n");
  backend.SetProgramFolder(folder.Path().string());
  // 100000 bytes is far over the 4096-byte limit, so the write must stop part-way.
  editorForm.framesText.SetText(std::string(100000, 'q'));
  {
    const FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.Set());
    Save("wave");
  }
  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend.MessageBoxes()[0].text, ui::kSaveFailedText);
  EXPECT_TRUE(CustomEntries().empty());
  // The failed write leaves the old file whole and adds no stray file.
  EXPECT_EQ(folder.Read("wave.faf"), "old\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"wave.faf"});
}

TEST_F(SaveTest, SavedEntryLoadsItsFileWhenSelected) {
  // Wiring makes a selection load its animation, so index 10, the saved "Animation 2", loads from
  // its file and not from the built-in of the same name.
  ui::WireAnimationList(mainForm);
  editorForm.framesText.SetText("ab cd\r\nAB CD");
  Save("Animation 2");
  ASSERT_EQ(mainForm.animationList.ListCount(), 11);
  mainForm.animationList.SetListIndex(10);
  EXPECT_EQ(Frames(), FrameList({"ab cd", "AB CD"}));
}

}  // namespace
}  // namespace animation_test
