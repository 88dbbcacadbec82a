/*
 * Tests the animation list against a real folder: its ten built-in entries followed by the listed
 * custom files, and the frames that selecting an entry builds from the screen-name box. They also
 * cover the message for frames that are too long, how many pumps each step makes, files that are
 * empty, gone or refused, and handlers that change the lists inside pumps. Every selection must
 * leave the frames list with a valid index, or -1.
 */
#include "animation/animation_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/custom_animation_file.h"
#include "animation/frame_generators.h"
#include "ui/dialogs/save_animation.h"
#include "ui/main/animation_selection.h"
#include "ui/main/frames_list.h"
#include "support/animation_fixture.h"

namespace animation_test {
namespace {

using toolkit::HeadlessBackend;
using toolkit::MsgBoxIcon;

// The built-in entries always come first, so custom files start at position 10.
const std::vector<std::string> kBuiltInEntries = {"Animation 1", "Animation 2", "Animation 3", "Animation 4",
                                                  "Animation 5", "Animation 6", "Animation 7", "Animation 8",
                                                  "Animation 9", "Animation 10"};

// The one box expected when a frame is too long; text, icon and title are all compared.
const HeadlessBackend::MessageBoxRecord kTooLongBox{
    "Your screen name is too long for this animation; To keep this program from having an error, all spaces "
    "from all frames have been removed.",
    MsgBoxIcon::Critical, "Your screen name is too long!"};

class AnimationListTest : public AnimationTest {
 protected:
  // With this in place, setting the animation list's index builds the frames, as it does in the
  // main window.
  AnimationListTest() { ui::WireAnimationList(mainForm); }

  // Start-up's part: list the folder, fill the animation list.
  void ListFolder() {
    mainForm.customFiles.SetPath(folder.Path().string());
    ui::FillAnimationList(mainForm);
  }
  // The name is set first, because the frames are built from the box's text at the moment the
  // index changes.
  void Select(int position, const std::string& name) {
    mainForm.screenNameBox.SetText(name);
    mainForm.animationList.SetListIndex(position);
  }
};

// A name pasted into the screen-name box, or read from a messenger window's
// title, is cut at the box's limit, so that no built-in animation made from
// it grows past a megabyte (they grow with the square of its length: 30,000
// characters would make about 1 GB).
TEST_F(AnimationListTest, APastedNameIsCutSoEveryBuiltInAnimationStaysSmall) {
  mainForm.screenNameBox.UserType(std::string(30000, 'a'));
  ASSERT_EQ(mainForm.screenNameBox.Text().size(), ui::kMostScreenNameBoxChars);
  for (int number = 1; number <= animation::kBuiltInAnimationCount; ++number) {
    std::size_t bytes = 0;
    // Each frame is counted with two bytes more, as a CR LF line end would add.
    for (const std::string& frame : animation::BuiltInFrames(number, mainForm.screenNameBox.Text()))
      bytes += frame.size() + 2;
    // 1 << 20 bytes is one megabyte.
    EXPECT_LT(bytes, 1u << 20) << "Animation " << number;
  }
  // As is a name read from a messenger window whose title is that long.
  mainForm.screenNameBox.SetText(std::string(65536, 'b'));
  EXPECT_EQ(mainForm.screenNameBox.Text().size(), ui::kMostScreenNameBoxChars);
}

TEST_F(AnimationListTest, BuiltInEntriesOnlyWithoutFiles) {
  // A stale item is there to show that filling clears the list; afterwards nothing is selected and
  // nothing was pumped.
  mainForm.animationList.AddItem("stale");
  ListFolder();
  EXPECT_EQ(AnimationList(), kBuiltInEntries);
  EXPECT_EQ(mainForm.animationList.ListIndex(), -1);
  EXPECT_EQ(backend.Pumps(), 0);
}

TEST_F(AnimationListTest, ListedFilesFollowWithoutTheirExtension) {
  folder.Write("wave.faf", "x\r\n");
  folder.Write("Animation 2.faf", "x\r\n");
  folder.Write(".faf", "x\r\n");
  folder.Write("notes.txt", "x\r\n");
  ListFolder();
  std::vector<std::string> expected = kBuiltInEntries;
  // The expected names follow customFiles' own order, so the test does not depend on how the
  // folder is sorted.
  for (int i = 0; i < mainForm.customFiles.ListCount(); ++i) {
    const std::string& file = mainForm.customFiles.List(i);
    expected.push_back(file.substr(0, file.size() - 4));
  }
  EXPECT_EQ(AnimationList(), expected);
  // 10 built-ins plus wave, Animation 2 and the empty name from ".faf"; notes.txt is not listed.
  ASSERT_EQ(AnimationList().size(), 13u);
  // Filling again discards what was there.
  ui::FillAnimationList(mainForm);
  EXPECT_EQ(AnimationList(), expected);
}

TEST_F(AnimationListTest, SavedNameComesAfterTheListedOnes) {
  folder.Write("a.faf", "x\r\n");
  folder.Write("b.faf", "y\r\n");
  ListFolder();
  editorForm.framesText.SetText("z");
  // The input box answers "a", a name already listed, so the save adds a third entry instead of
  // reusing position 10.
  backend.QueueInputBoxAnswer("a");
  ui::SaveCustomAnimation(mainForm, editorForm);
  const std::vector<std::string> entries = AnimationList();
  EXPECT_EQ(std::vector<std::string>(entries.begin() + 10, entries.end()),
            (std::vector<std::string>{"a", "b", "a"}));
  // Both entries of the same name load the file saved last.
  for (int position : {10, 12}) {
    mainForm.animationList.SetListIndex(position);
    // Positions 10 and 12 both load the file saved last, whose only frame is "z".
    EXPECT_EQ(Frames(), FrameList{"z"});
  }
}

struct SelectionCase {
  const char* what;
  int position;
  std::string name;
  // tooLong: whether the too-long box must show.
  FrameList frames;  // after the selection
  bool tooLong;
};

// gtest prints the description of a failing case instead of the raw bytes.
void PrintTo(const SelectionCase& c, std::ostream* out) { *out << c.what; }

class SelectionTable : public AnimationListTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionTable, BuildsSelectsFrameZeroAndChecksLengths) {
  const SelectionCase& c = GetParam();
  ListFolder();
  // The frames as they are when the message shows.
  FrameList atMessage;
  // Records the frames at the moment the box shows; matching c.frames proves the rewrite is done
  // before the box appears.
  backend.onMessageBox = [&](const auto&) { atMessage = Frames(); };
  Select(c.position, c.name);
  EXPECT_EQ(Frames(), c.frames);
  EXPECT_EQ(mainForm.framesList.ListIndex(), 0);
  if (c.tooLong) {
    EXPECT_EQ(backend.MessageBoxes(), std::vector<HeadlessBackend::MessageBoxRecord>{kTooLongBox});
    EXPECT_EQ(atMessage, c.frames);
  } else {
    EXPECT_TRUE(backend.MessageBoxes().empty());
  }
}

FrameList Repeat(std::size_t count, const std::string& frame) { return FrameList(count, frame); }

// Going by these cases, a longest frame of 14 or 15 characters shows no box, and 16 or 17 does.
// Spaces are then removed from every frame, so 9 letters with Animation 3 gives eight plain copies
// of the name. A frame without spaces, as in Animation 1 with 16 letters, stays as it is. Spaces
// and capitals typed in the box are ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionTable,
    ::testing::Values(
        SelectionCase{"Animation 1, abcd", 0, "abcd", {"Abcd", "ABcd", "ABCd", "ABCD"}, false},
        SelectionCase{"Animation 3, 9 letters: last frame 17", 2, "abcdefghi", Repeat(8, "abcdefghi"), true},
        SelectionCase{"Animation 7, 8 letters: longest frame exactly 16", 6, "abcdefgh", Repeat(8, "Abcdefgh"), true},
        SelectionCase{"Animation 7, 7 letters: longest frame 14", 6, "abcdefg",
                      animation::BuiltInFrames(7, "abcdefg"), false},
        SelectionCase{"Animation 1, 15 letters", 0, "abcdefghijklmno",
                      animation::BuiltInFrames(1, "abcdefghijklmno"), false},
        SelectionCase{"Animation 1, 16 letters: no spaces, stays long", 0, "abcdefghijklmnop",
                      animation::BuiltInFrames(1, "abcdefghijklmnop"), true},
        SelectionCase{"Animation 6, 16 letters: every frame 17", 5, "abcdefghijklmnop",
                      Repeat(15, "abcdefghijklmnop"), true},
        SelectionCase{"Animation 10, empty name: four empty frames", 9, "", Repeat(4, ""), false},
        SelectionCase{"Animation 4, capitals and spaces in the box", 3, " Ab Cd ", {"abcd", "ABCD"}, false}),
    [](const auto& testParam) { return "Case" + std::to_string(testParam.index); });

TEST_F(AnimationListTest, PumpsOncePerFrameLookedAtAndRewritten) {
  ListFolder();
  struct Case {
    int position;
    std::string name;
    int pumps;
  };
  // Worked counts: Animation 1 on abcd makes 4 frames, so 4 generator and 4 check pumps, 8 in all;
  // Animation 3 on 9 letters also rewrites 8 frames, 24 pumps.
  const Case cases[] = {
      {0, "abcd", 4 + 4},            // generator, check
      {3, "abcd", 0 + 2},            // generator 4 does not pump
      {9, "abcd", 0 + 4},            // nor does 10
      {2, "abcdefghi", 8 + 8 + 8},   // generator, check, rewrite
      {2, "x", 0},                   // no frames, nothing to check
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    const int before = backend.Pumps();
    Select(c.position, c.name);
    EXPECT_EQ(backend.Pumps() - before, c.pumps);
  }
}

TEST_F(AnimationListTest, CustomEntryAlwaysLoadsItsFile) {
  // A long frame without spaces stays long; the others lose their spaces.
  folder.Write("Animation 2.faf", "a b c\r\nabcdefghijklmnop\r\n x \r\n");
  ListFolder();
  // A custom file named like a built-in entry is listed after the ten built-ins and loads its
  // file, not the built-in.
  ASSERT_EQ(mainForm.animationList.List(10), "Animation 2");
  Select(10, "abcd");
  EXPECT_EQ(Frames(), FrameList({"abc", "abcdefghijklmnop", "x"}));
  EXPECT_EQ(mainForm.framesList.ListIndex(), 0);
  EXPECT_EQ(backend.MessageBoxes(), std::vector<HeadlessBackend::MessageBoxRecord>{kTooLongBox});
}

TEST_F(AnimationListTest, EmptyFramesListSelectsNothing) {
  folder.Write("empty.faf", "");
  ListFolder();
  struct Case {
    const char* what;
    int position;
    std::string name;
  };
  const Case cases[] = {
      {"Animation 3, one letter", 2, "x"},
      {"Animation 6, one letter", 5, "x"},
      {"Animation 8, one letter", 7, "x"},
      {"Animation 1, empty name", 0, ""},
      {"Animation 9, spaces only", 8, "   "},
      {"empty file", 10, "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a non-empty list with frame 0 selected, to show that the list is
    // cleared and the index goes back to -1.
    mainForm.framesList.AddItem("old frame");
    mainForm.framesList.SetListIndex(0);
    EXPECT_NO_THROW(Select(c.position, c.name));
    EXPECT_TRUE(Frames().empty());
    EXPECT_EQ(mainForm.framesList.ListIndex(), -1);
  }
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

TEST_F(AnimationListTest, FileRemovedAfterListingIsReportedAndSelectsNothing) {
  folder.Write("gone.faf", "abcd\r\n");
  ListFolder();
  ASSERT_EQ(mainForm.animationList.List(10), "gone");
  // The file goes after it was listed, so only reading it at selection can notice.
  fs::remove(folder.Path() / "gone.faf");
  mainForm.framesList.AddItem("old frame");
  EXPECT_NO_THROW(Select(10, "abcd"));
  EXPECT_TRUE(Frames().empty());
  EXPECT_EQ(mainForm.framesList.ListIndex(), -1);
  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend.MessageBoxes()[0], (HeadlessBackend::MessageBoxRecord{ui::UnreadableText("gone"),
                                                                          MsgBoxIcon::Critical, "Custom Animation"}));
}

// Files another program left, with names Save refuses: read, each would
// open a device, or a file one folder up ("..\secret" is what a fullwidth
// backslash becomes in 8-bit text).
TEST_F(AnimationListTest, ListedNameThatSaveRefusesIsNotRead) {
  const std::vector<std::string> names = {"..\\secret", "con", "CONOUT$", "LPT0"};
  for (const std::string& name : names) folder.Write(name + ".faf", "abcd\r\n");
  ListFolder();
  ASSERT_EQ(AnimationList().size(), 10 + names.size());
  for (int position = 10; position < mainForm.animationList.ListCount(); ++position) {
    const std::string name = mainForm.animationList.List(position);
    SCOPED_TRACE(name);
    // Cleared on each pass so that each entry must give exactly one box.
    backend.ClearMessageBoxes();
    mainForm.framesList.AddItem("old frame");
    Select(position, "abcd");
    EXPECT_TRUE(Frames().empty());
    ASSERT_EQ(backend.MessageBoxes().size(), 1u);
    EXPECT_EQ(backend.MessageBoxes()[0], (HeadlessBackend::MessageBoxRecord{ui::UnreadableText(name),
                                                                            MsgBoxIcon::Critical, "Custom Animation"}));
  }
}

TEST_F(AnimationListTest, ANameEndingInADotIsListedAndRead) {
  folder.Write("x..faf", "abcd\r\nABCD\r\n");
  ListFolder();
  // Only the last four characters, ".faf", are cut, so the dot before them stays in the name.
  ASSERT_EQ(mainForm.animationList.List(10), "x.");
  Select(10, "abcd");
  EXPECT_EQ(Frames(), FrameList({"abcd", "ABCD"}));
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

TEST_F(AnimationListTest, CustomFileWithLfLineEndsGivesOneFramePerLine) {
  // LF alone also ends a frame, with no empty frame or stray CR left behind.
  folder.Write("unix.faf", "abcd\nABCD\n");
  ListFolder();
  Select(10, "abcd");
  EXPECT_EQ(Frames(), FrameList({"abcd", "ABCD"}));
}

TEST_F(AnimationListTest, NothingSelectedInTheAnimationListDoesNothing) {
  ListFolder();
  Select(0, "abcd");
  // Selecting nothing keeps the frames built before and frame 0 selected.
  mainForm.animationList.SetListIndex(-1);
  EXPECT_EQ(Frames(), FrameList({"Abcd", "ABcd", "ABCd", "ABCD"}));
  EXPECT_EQ(mainForm.framesList.ListIndex(), 0);
}

TEST_F(AnimationListTest, SurvivesHandlersThatChangeTheFramesListInsidePumps) {
  ListFolder();
  struct Case {
    const char* what;
    int atPump;  // the pump, counted from 1, at which the handler acts
    std::function<void()> act;
  };
  // Pumps 1 to 8 fall in the generator, 9 to 16 in the length check and 17 to 24 in the rewrite,
  // which is how these pump numbers were chosen.
  const Case cases[] = {
      {"frames list emptied during the generator", 3, [&] { mainForm.framesList.Clear(); }},
      {"frames list emptied during the length check", 10, [&] { mainForm.framesList.Clear(); }},
      {"frames list emptied during the rewrite", 18, [&] { mainForm.framesList.Clear(); }},
      {"frame added during the rewrite", 18, [&] { mainForm.framesList.AddItem("x y"); }},
      {"another selection during the generator", 2, [&] { mainForm.animationList.SetListIndex(3); }},
      {"another selection during the length check", 10, [&] { mainForm.animationList.SetListIndex(0); }},
      {"animation list emptied during the generator", 2, [&] { mainForm.animationList.Clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Refilled for each case, since an earlier case may have emptied the list.
    ui::FillAnimationList(mainForm);
    int pump = 0;
    hook.onPump = [&] {
      if (++pump == c.atPump) c.act();
    };
    // Animation 3 on 9 letters: 8 generator pumps, 8 check pumps, 8 rewrites.
    EXPECT_NO_THROW(Select(2, "abcdefghi"));
    hook.onPump = nullptr;
    const int count = mainForm.framesList.ListCount();
    // Nothing is asserted about the frames themselves, only that the index stays within -1 and
    // count - 1.
    EXPECT_TRUE(mainForm.framesList.ListIndex() >= -1 && mainForm.framesList.ListIndex() < count);
  }
}

}  // namespace
}  // namespace animation_test
