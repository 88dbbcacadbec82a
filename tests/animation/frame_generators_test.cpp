/*
 * Checks the ten built-in animation generators in two ways: BuiltInFrames, which turns a generator
 * number and a name into a list of frames, and the ui::BuildAnimation entry points, which read the
 * screen name box and fill the main form's frames list. One table of expected frames for the names
 * abcd, x and blank drives a parameterized suite. The same table also gives the expected frames
 * for a name with digits. The form tests use the AnimationTest fixture's hook, whose onPump
 * callback runs at each pump, and the backend's pump count to see what happens between frames.
 */
#include "animation/frame_generators.h"
#include "ui/main/frames_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/animation_fixture.h"

namespace animation_test {
namespace {

using animation::BuiltInFrames;

// One row per generator, holding the whole expected list for each kind of name, so each check is a
// single EXPECT_EQ on a list.
struct GeneratorCase {
  int number;
  FrameList abcd;   // for the name abcd
  FrameList oneX;   // for the one-character name x
  FrameList empty;  // for an empty box, or one of spaces only
};

// Only generators 4 and 10 give frames for a blank name, and rows 3, 6 and 8 give none for a
// one-character name.
const std::vector<GeneratorCase> kGenerators = {
    {1, {"Abcd", "ABcd", "ABCd", "ABCD"}, {"X"}, {}},
    {2, {"aBCD", "abCD", "abcD", "abcd"}, {"x"}, {}},
    {3, {"a bcd", "ab  cd", "abc   d"}, {}, {}},
    {4, {"abcd", "ABCD"}, {"x", "X"}, {"", ""}},
    {5, {"Abcd", "aBcd", "abCd", "abcD"}, {"X"}, {}},
    {6, {"a bcd", "ab cd", "abc d"}, {}, {}},
    {7, {"A bcd", "A  bcd", "A   bcd", "A    bcd"}, {"X "}, {}},
    {8, {"abc d", "ab  cd", "a   bcd"}, {}, {}},
    {9, {"abc d", "abc  d", "abc   d", "abc    d"}, {" x"}, {}},
    // An empty name: four empty frames, as 4 gives two.
    {10, {"abcD", "abcd", "ABCd", "ABCD"}, {"X", "x", "x", "X"}, {"", "", "", ""}},
};

// Prints a row by its generator number, so a failure names the generator instead of dumping the
// frame lists.
void PrintTo(const GeneratorCase& c, std::ostream* out) { *out << "BuildAnimation" << c.number; }

class GeneratorTable : public ::testing::TestWithParam<GeneratorCase> {};

TEST_P(GeneratorTable, FramesForTheNamesThatMatter) {
  const GeneratorCase& c = GetParam();
  EXPECT_EQ(BuiltInFrames(c.number, "abcd"), c.abcd);
  // Spaces of the box are dropped and its case never shows.
  EXPECT_EQ(BuiltInFrames(c.number, "Ab Cd"), c.abcd);
  EXPECT_EQ(BuiltInFrames(c.number, " A B C D "), c.abcd);
  EXPECT_EQ(BuiltInFrames(c.number, "x"), c.oneX);
  EXPECT_EQ(BuiltInFrames(c.number, "X"), c.oneX);
  // An empty box and a box of spaces must agree, because spaces are dropped before the frames are
  // built.
  EXPECT_EQ(BuiltInFrames(c.number, ""), c.empty);
  EXPECT_EQ(BuiltInFrames(c.number, "    "), c.empty);
}

TEST_P(GeneratorTable, DigitsStayWhereTheyAre) {
  // Digits have no case: a name of digits and letters gives the frames of
  // abcd with 1 and 3 in place of a and c.
  const GeneratorCase& c = GetParam();
  // Expected frames come from the abcd row by position: generator 1's ABcd becomes 1B3d, so the
  // digits keep their places while the other letters change case as before.
  FrameList expected;
  for (std::string frame : c.abcd) {
    for (char& ch : frame) {
      if (ch == 'a' || ch == 'A') ch = '1';
      if (ch == 'c' || ch == 'C') ch = '3';
    }
    expected.push_back(frame);
  }
  EXPECT_EQ(BuiltInFrames(c.number, "1b3D"), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryGenerator, GeneratorTable, ::testing::ValuesIn(kGenerators),
                         [](const auto& testParam) {
                           return "BuildAnimation" + std::to_string(testParam.param.number);
                         });

TEST(BuiltInFrames, LengthsForSixteenLetters) {
  // The lengths that decide the frame-length check.
  const std::string name = "abcdefghijklmnop";
  struct Lengths {
    int number;
    std::size_t count, shortest, longest;
  };
  // Row 3 with 16 letters has 15 frames, one fewer than the letters, and its longest is 16 + 15 =
  // 31, so a frame can be nearly twice the name's length.
  const Lengths table[] = {
      {1, 16, 16, 16}, {2, 16, 16, 16}, {3, 15, 17, 31}, {4, 2, 16, 16},  {5, 16, 16, 16},
      {6, 15, 17, 17}, {7, 16, 17, 32}, {8, 15, 17, 31}, {9, 16, 17, 32}, {10, 4, 16, 16},
  };
  for (const Lengths& row : table) {
    SCOPED_TRACE(row.number);
    const FrameList frames = BuiltInFrames(row.number, name);
    ASSERT_EQ(frames.size(), row.count);
    // shortest starts from the first frame so that std::min can only lower it; the ASSERT above
    // makes the list non-empty, so front() is valid.
    std::size_t shortest = frames.front().size(), longest = 0;
    for (const std::string& frame : frames) {
      shortest = std::min(shortest, frame.size());
      longest = std::max(longest, frame.size());
    }
    EXPECT_EQ(shortest, row.shortest);
    EXPECT_EQ(longest, row.longest);
  }
}

TEST(BuiltInFrames, NamesBeyondSixteenBitCounts) {
  // 40000 is above 32767, the largest signed 16-bit value.
  const std::string name(40000, 'q');
  const FrameList four = BuiltInFrames(4, name);
  ASSERT_EQ(four.size(), 2u);
  EXPECT_EQ(four[1], std::string(40000, 'Q'));
  const FrameList ten = BuiltInFrames(10, name);
  ASSERT_EQ(ten.size(), 4u);
  // Generator 10's frames 0 and 2 match its abcD and ABCd frames: only the last letter is flipped.
  EXPECT_EQ(ten[0], std::string(39999, 'q') + "Q");
  EXPECT_EQ(ten[2], std::string(39999, 'Q') + "q");
}

TEST(BuiltInFrames, OnlyOneToTen) {
  // Numbers outside 1 to 10 give an empty list.
  EXPECT_TRUE(BuiltInFrames(0, "abcd").empty());
  EXPECT_TRUE(BuiltInFrames(11, "abcd").empty());
}

class BuildAnimationTest : public AnimationTest,
                           public ::testing::WithParamInterface<int> {};

TEST_P(BuildAnimationTest, ReplacesTheFramesListAndPumpsAsItShould) {
  const int number = GetParam();
  mainForm.screenNameBox.SetText("Ab Cd");
  mainForm.framesList.AddItem("old frame");
  mainForm.framesList.SetListIndex(0);

  // What a handler run inside each pump sees of the frames list.
  std::vector<FrameList> seen;
  // Each pump records a copy of the list, so seen[i] holds what a handler sees after frame i + 1.
  hook.onPump = [&] { seen.push_back(Frames()); };
  ui::BuildAnimation(mainForm, number);

  const FrameList expected = BuiltInFrames(number, "abcd");
  EXPECT_EQ(Frames(), expected);
  EXPECT_EQ(mainForm.framesList.ListIndex(), -1) << "the caller selects the frame";
  if (number == 4 || number == 10) {
    EXPECT_EQ(backend.Pumps(), 0);
  } else {
    // One pump after each frame, each seeing the frames appended so far.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i)
      EXPECT_EQ(seen[i], FrameList(expected.begin(), expected.begin() + static_cast<long>(i) + 1));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryGenerator, BuildAnimationTest, ::testing::Range(1, 11),
                         [](const auto& testParam) { return "BuildAnimation" + std::to_string(testParam.param); });

TEST_F(AnimationTest, NamedGeneratorsRunTheirOwnAnimation) {
  using Build = void (*)(ui::MainForm&);
  // Indexed by number - 1, so the order must follow the generator numbers.
  const Build named[] = {ui::BuildAnimation1, ui::BuildAnimation2, ui::BuildAnimation3,
                         ui::BuildAnimation4, ui::BuildAnimation5, ui::BuildAnimation6,
                         ui::BuildAnimation7, ui::BuildAnimation8, ui::BuildAnimation9,
                         ui::BuildAnimation10};
  mainForm.screenNameBox.SetText("abcd");
  for (int number = 1; number <= 10; ++number) {
    SCOPED_TRACE(number);
    named[number - 1](mainForm);
    EXPECT_EQ(Frames(), BuiltInFrames(number, "abcd"));
  }
}

TEST_F(AnimationTest, ScreenNameBoxIsReadOnceAtTheStart) {
  // A handler that edits the box between two frames changes nothing of this run.
  mainForm.screenNameBox.SetText("abcd");
  // The box is rewritten at the first pump, yet every frame still comes from abcd.
  hook.onPump = [&] { mainForm.screenNameBox.SetText("zz"); };
  ui::BuildAnimation1(mainForm);
  EXPECT_EQ(Frames(), FrameList({"Abcd", "ABcd", "ABCd", "ABCD"}));
}

TEST_F(AnimationTest, EmptyNameLeavesTheFramesListEmpty) {
  mainForm.framesList.AddItem("old frame");
  // Spaces only count as an empty name: no frames and no pump, and the old frame is removed as
  // well.
  mainForm.screenNameBox.SetText("   ");
  ui::BuildAnimation3(mainForm);
  EXPECT_TRUE(Frames().empty());
  EXPECT_EQ(backend.Pumps(), 0);
}

}  // namespace
}  // namespace animation_test
