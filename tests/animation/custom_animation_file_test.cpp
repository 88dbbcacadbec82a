#include "animation/custom_animation_file.h"
#include "platform/file_io.h"
#include "platform/temporary_files.h"
#include "ui/custom_animation_store.h"
#include "ui/main/frames_list.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/animation_fixture.h"
#include "support/test_names.h"

namespace animation_test {
namespace {

using animation::DecodeCustomAnimation;
using animation::EncodeCustomAnimation;
using animation::NameFault;
using platform::WriteResult;

TEST(CustomAnimationFormat, EncodesEveryFrameWithCrLf) {
  const std::string nineteen("\x61\x62\x63\x64\x0D\x0A\x41\x42\x43\x44\x0D\x0A\x61\x20\x62\x63\x64\x0D\x0A", 19);
  EXPECT_EQ(EncodeCustomAnimation({"abcd", "ABCD", "a bcd"}), nineteen);
  EXPECT_EQ(EncodeCustomAnimation({"abcd", "ABCD"}), "abcd\r\nABCD\r\n");
  EXPECT_EQ(EncodeCustomAnimation({}), "");
  // Nothing trimmed or converted; a frame of spaces is a frame.
  EXPECT_EQ(EncodeCustomAnimation({"  a b  ", "   ", "\xE9\xC9"}), "  a b  \r\n   \r\n\xE9\xC9\r\n");
}

TEST(CustomAnimationFormat, DecodesOneFramePerLine) {
  struct Case {
    const char* what;
    std::string bytes;
    FrameList frames;
  };
  const Case cases[] = {
      {"CR LF", "abcd\r\nABCD\r\na bcd\r\n", {"abcd", "ABCD", "a bcd"}},
      {"empty file", "", {}},
      {"last line without line end", "abcd\r\nABCD", {"abcd", "ABCD"}},
      {"empty line is an empty frame", "abcd\r\n\r\nABCD\r\n", {"abcd", "", "ABCD"}},
      {"only a line end", "\r\n", {""}},
      {"spaces kept", "  a b  \r\n   \r\n", {"  a b  ", "   "}},
      {"8-bit bytes kept", "\xE9\xC9\r\n", {"\xE9\xC9"}},
      {"LF alone", "abcd\nABCD\n", {"abcd", "ABCD"}},
      {"LF alone, no last line end", "abcd\nABCD", {"abcd", "ABCD"}},
      {"LF and CR LF mixed", "abcd\nABCD\r\n\nx\r\n", {"abcd", "ABCD", "", "x"}},
      // A CR that is not followed by LF is a character of its frame.
      {"lone CR", "ab\rcd\r\n", {"ab\rcd"}},
      {"CR CR LF", "abcd\r\r\n", {"abcd\r"}},
      {"CR at the end", "abcd\r", {"abcd\r"}},
      {"CR-only file", "ab\rcd\r", {"ab\rcd\r"}},
      // Notepad may save with a UTF-8 byte-order mark: not part of a frame.
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF" "abcd\r\nABCD\r\n", {"abcd", "ABCD"}},
      {"byte-order mark alone", "\xEF\xBB\xBF", {}},
      {"those bytes later are kept", "ab\r\n\xEF\xBB\xBF\r\n", {"ab", "\xEF\xBB\xBF"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecodeCustomAnimation(c.bytes), c.frames);
    EXPECT_EQ(animation::CountCustomAnimationFrames(c.bytes), c.frames.size());
  }
}

// A file of nothing but line ends, at the byte limit, is counted without a
// frame being made: the reader refuses it on the count alone.
TEST(CustomAnimationFormat, CountsAFileOfLineEndsWithoutMakingFrames) {
  const std::size_t bytes = ui::kMaxCustomAnimationFileBytes;
  EXPECT_EQ(animation::CountCustomAnimationFrames(std::string(bytes, '\n')), bytes);
  std::string crLf;
  crLf.reserve(bytes);
  while (crLf.size() < bytes) crLf += "\r\n";
  EXPECT_EQ(animation::CountCustomAnimationFrames(crLf), bytes / 2);
  EXPECT_EQ(animation::CountCustomAnimationFrames("\xEF\xBB\xBF\r\n\r\n"), 2u);
}

TEST(CustomAnimationFormat, FramesComeBackAsWritten) {
  const FrameList frames = {"abcd", "", " x ", "a\rb", "   ", std::string(40000, 'z')};
  EXPECT_EQ(DecodeCustomAnimation(EncodeCustomAnimation(frames)), frames);
  // More lines than a 16-bit count holds.
  const FrameList many(40000, "ab");
  EXPECT_EQ(DecodeCustomAnimation(EncodeCustomAnimation(many)), many);
}

// A name that could be another file's short alias is refused for saving
// only; a listed file of that name is still read.
TEST(CustomAnimationName, ShortNameAliasesAreRefusedForSaving) {
  struct Case {
    const char* name;
    NameFault toSave;
  };
  const Case cases[] = {
      {"WAVELE~1", NameFault::ShortNameAlias}, {"a~12b", NameFault::ShortNameAlias},
      {"~9", NameFault::ShortNameAlias},       {"wave~", NameFault::None},
      {"~x", NameFault::None},                 {"wave ~ 1", NameFault::None},
      {"con.~1", NameFault::DeviceName},  // the general rules first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(animation::CheckNameToSave(c.name, text::LeadBytes{}), c.toSave);
    if (c.toSave == NameFault::ShortNameAlias) {
      EXPECT_EQ(animation::CheckCustomAnimationName(c.name, text::LeadBytes{}), NameFault::None);
    }
  }
}

TEST(CustomAnimationName, WhatIsRefusedAndWhy) {
  struct Case {
    std::string name;
    NameFault fault;
  };
  const Case cases[] = {
      {"wave", NameFault::None},
      {" wave ", NameFault::None},
      {"my  wave", NameFault::None},
      {"Animation 1", NameFault::None},
      {".hidden", NameFault::None},
      {"wave.v2", NameFault::None},
      {"\xE9t\xE9", NameFault::None},
      {"CONSOLE", NameFault::None},
      {"COM10", NameFault::None},
      {"LPT00", NameFault::None},
      {"CONIN", NameFault::None},
      {"CONOUT", NameFault::None},
      {"CONIN$$", NameFault::None},
      {"xCONIN$", NameFault::None},
      {"xcon", NameFault::None},
      {" CON", NameFault::None},
      {"a/b", NameFault::ForbiddenCharacter},
      {"..\\up", NameFault::ForbiddenCharacter},
      {"../up", NameFault::ForbiddenCharacter},
      {"C:wave", NameFault::ForbiddenCharacter},
      {"a<b", NameFault::ForbiddenCharacter},
      {"a>b", NameFault::ForbiddenCharacter},
      {"a\"b", NameFault::ForbiddenCharacter},
      {"a|b", NameFault::ForbiddenCharacter},
      {"a?b", NameFault::ForbiddenCharacter},
      {"a*b", NameFault::ForbiddenCharacter},
      {"a\tb", NameFault::ForbiddenCharacter},
      {std::string("a\0b", 3), NameFault::ForbiddenCharacter},
      {"a\x1F", NameFault::ForbiddenCharacter},
      {"wave.", NameFault::None},  // the file "wave..faf"
      {".", NameFault::None},
      {"..", NameFault::None},
      {"CON", NameFault::DeviceName},
      {"con", NameFault::DeviceName},
      {"Prn", NameFault::DeviceName},
      {"aux", NameFault::DeviceName},
      {"NUL", NameFault::DeviceName},
      {"nul.txt", NameFault::DeviceName},
      {"CON .x", NameFault::DeviceName},
      {"con   ", NameFault::DeviceName},
      {"COM1", NameFault::DeviceName},
      {"com9.wave", NameFault::DeviceName},
      {"LPT1", NameFault::DeviceName},
      {"lpt9", NameFault::DeviceName},
      {"COM\xB9", NameFault::DeviceName},
      {"COM0", NameFault::DeviceName},
      {"lpt0", NameFault::DeviceName},
      {"LPT0.wave", NameFault::DeviceName},
      {"CONIN$", NameFault::DeviceName},
      {"conout$", NameFault::DeviceName},
      {"CONOUT$ .x", NameFault::DeviceName},
      {std::string(251, 'w'), NameFault::None},
      {std::string(252, 'w'), NameFault::TooLong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("name: " + c.name);
    EXPECT_EQ(animation::CheckCustomAnimationName(c.name, text::LeadBytes{}), c.fault);
  }
}

// Names in a double-byte code page, read a character at a time: a trail byte
// with the code of \\ or | (0x5C, 0x7C) or ~ (0x7E) is part of its
// character, as Windows reads the name.
struct DoubleByteName {
  const char* row;
  const char* table;  // "932" or "936"
  std::string name;
  NameFault fault;   // CheckCustomAnimationName
  NameFault toSave;  // CheckNameToSave
};

void PrintTo(const DoubleByteName& c, std::ostream* out) { *out << c.row; }

text::LeadBytes Table(std::string_view codePage) {
  text::LeadBytes leadBytes;
  if (codePage == "932") {
    leadBytes.AddRange(0x81, 0x9F);
    leadBytes.AddRange(0xE0, 0xFC);
  } else {
    leadBytes.AddRange(0x81, 0xFE);
  }
  return leadBytes;
}

class DoubleByteNames : public ::testing::TestWithParam<DoubleByteName> {};

TEST_P(DoubleByteNames, AreCheckedByCharacter) {
  const DoubleByteName& c = GetParam();
  EXPECT_EQ(animation::CheckCustomAnimationName(c.name, Table(c.table)), c.fault);
  EXPECT_EQ(animation::CheckNameToSave(c.name, Table(c.table)), c.toSave);
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, DoubleByteNames,
    ::testing::Values(
        // ソ and 表: trail 0x5C.
        DoubleByteName{"so trail backslash", "932", "\x83\x5C", NameFault::None, NameFault::None},
        DoubleByteName{"hyou trail backslash", "932", "\x95\x5C\x8E\xA6", NameFault::None, NameFault::None},
        DoubleByteName{"trail bar", "932", "wave\x83\x7C", NameFault::None, NameFault::None},
        // ミ then 1 is no ~ before a digit.
        DoubleByteName{"trail tilde then digit", "932", "\x83\x7E" "1", NameFault::None, NameFault::None},
        DoubleByteName{"tilde digit after a character", "932", "\x83\x5C~1", NameFault::None,
                       NameFault::ShortNameAlias},
        DoubleByteName{"backslash after a character", "932", "\x83\x5C\\x", NameFault::ForbiddenCharacter,
                       NameFault::ForbiddenCharacter},
        // 0x83 0x83 is one character; the 0x5C after it stands alone.
        DoubleByteName{"lead byte as a trail", "932", "\x83\x83\x5C", NameFault::ForbiddenCharacter,
                       NameFault::ForbiddenCharacter},
        // Half-width katakana are single bytes in 932.
        DoubleByteName{"single-byte katakana", "932", "\xB9\xDD", NameFault::None, NameFault::None},
        DoubleByteName{"lead byte at the end", "932", "wave\x83", NameFault::HalfCharacter,
                       NameFault::HalfCharacter},
        DoubleByteName{"lead byte before a slash", "932", "\x83/x", NameFault::HalfCharacter,
                       NameFault::HalfCharacter},
        DoubleByteName{"lead byte before NUL", "932", std::string("\x83\0x", 3), NameFault::HalfCharacter,
                       NameFault::HalfCharacter},
        DoubleByteName{"device name with a dot in a character", "932", "con.\x83\x5C", NameFault::DeviceName,
                       NameFault::DeviceName},
        // B9 is a lead byte in 936, not the superscript one of COM1.
        DoubleByteName{"COM and a lead byte", "936", "COM\xB9\x41", NameFault::None, NameFault::None},
        DoubleByteName{"COM and half a character", "936", "COM\xB9", NameFault::HalfCharacter,
                       NameFault::HalfCharacter},
        // The length counts characters, as Windows counts a file name's.
        DoubleByteName{"251 two-byte characters", "932", [] {
                         std::string name;
                         for (int i = 0; i < 251; ++i) name += "\x83\x5C";
                         return name;
                       }(),
                       NameFault::None, NameFault::None},
        DoubleByteName{"252 two-byte characters", "932", [] {
                         std::string name;
                         for (int i = 0; i < 252; ++i) name += "\x83\x5C";
                         return name;
                       }(),
                       NameFault::TooLong, NameFault::TooLong}),
    [](const ::testing::TestParamInfo<DoubleByteName>& param) { return test_support::RowName(param.param.row); });

// Without lead bytes every byte is a character of its own.
TEST(CustomAnimationName, InASingleByteCodePageATrailIsItsOwnCharacter) {
  EXPECT_EQ(animation::CheckCustomAnimationName("\x83\x5C", text::LeadBytes{}), NameFault::ForbiddenCharacter);
  EXPECT_EQ(animation::CheckCustomAnimationName("wave\x83", text::LeadBytes{}), NameFault::None);
  EXPECT_EQ(animation::CheckNameToSave("\x83\x7E" "1", text::LeadBytes{}), NameFault::ShortNameAlias);
}

class WriteFileReplacingTest : public AnimationTest {
 protected:
  fs::path Target() const { return folder.Path() / "wave.faf"; }
};

TEST_F(WriteFileReplacingTest, WritesAndReplacesLeavingNothingElse) {
  ASSERT_EQ(platform::WriteFileReplacing(Target(), "abcd\r\n"), WriteResult::Written);
  EXPECT_EQ(folder.Read("wave.faf"), "abcd\r\n");
  ASSERT_EQ(platform::WriteFileReplacing(Target(), "ABCD\r\n"), WriteResult::Written);
  EXPECT_EQ(folder.Read("wave.faf"), "ABCD\r\n");
  ASSERT_EQ(platform::WriteFileReplacing(Target(), ""), WriteResult::Written);
  EXPECT_EQ(folder.Read("wave.faf"), "");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"wave.faf"});
}

TEST_F(WriteFileReplacingTest, FailureLeavesTheOldFileAndNoTemporaryFile) {
  folder.Write("wave.faf", "old\r\n");
  // The target's name is taken by a folder: the temporary file is written,
  // then cannot be moved into place.
  ASSERT_TRUE(fs::create_directory(folder.Path() / "dir.faf"));
  EXPECT_EQ(platform::WriteFileReplacing(folder.Path() / "dir.faf", "new\r\n"), WriteResult::Failed);
  EXPECT_TRUE(fs::is_directory(folder.Path() / "dir.faf"));
  // A folder that does not exist.
  EXPECT_EQ(platform::WriteFileReplacing(folder.Path() / "missing" / "wave.faf", "new\r\n"), WriteResult::Failed);
  // A "folder" that is a regular file.
  EXPECT_EQ(platform::WriteFileReplacing(folder.Path() / "wave.faf" / "x.faf", "new\r\n"), WriteResult::Failed);
  EXPECT_EQ(folder.Read("wave.faf"), "old\r\n");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"dir.faf", "wave.faf"}));
}

// Told apart from other failures so that the user hears the cause: on
// POSIX a name over 255 bytes is too long, as on Windows without long-path
// support a full path over 259 characters.
TEST_F(WriteFileReplacingTest, APathTooLongIsToldApart) {
  folder.Write("wave.faf", "old\r\n");
  struct Case {
    const char* what;
    fs::path target;
    WriteResult result;
  };
  const Case cases[] = {
      {"folder name too long", folder.Path() / std::string(300, 'd') / "wave.faf", WriteResult::PathTooLong},
      {"file name too long", folder.Path() / (std::string(256, 'n') + ".faf"), WriteResult::PathTooLong},
      {"folder missing", folder.Path() / "missing" / "wave.faf", WriteResult::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(platform::WriteFileReplacing(c.target, "new\r\n"), c.result);
  }
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"wave.faf"});
}

// A save killed between writing its temporary file and moving it leaves
// the file behind; the next save in that folder removes it, and only files
// of exactly that form.
TEST_F(WriteFileReplacingTest, RemovesWhatAKilledSaveLeftAndNothingElse) {
  for (const char* name : {"~save-1.tmp", "~save-18446744073709551615.tmp"}) folder.Write(name, "part");
  const std::vector<std::string> others = {"~save-.tmp",   "~save-12a.tmp", "~save--1.tmp", "~save-1.tmp.faf",
                                           "x~save-1.tmp", "~save-1.tmpx",  "~SAVE-1.TMP",  "notes.tmp"};
  for (const std::string& name : others) folder.Write(name, "keep");
  ASSERT_TRUE(fs::create_directory(folder.Path() / "~save-2.tmp"));
  ASSERT_TRUE(fs::create_directory(folder.Path() / "sub"));
  std::ofstream(folder.Path() / "sub" / "~save-3.tmp") << "keep";
  folder.Write("linked.txt", "keep");
  fs::create_symlink(folder.Path() / "linked.txt", folder.Path() / "~save-4.tmp");

  ASSERT_EQ(platform::WriteFileReplacing(Target(), "abcd\r\n"), WriteResult::Written);
  std::vector<std::string> expected = others;
  for (const char* name : {"~save-2.tmp", "sub", "linked.txt", "~save-4.tmp", "wave.faf"}) expected.push_back(name);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.Names(), expected);
  EXPECT_TRUE(fs::exists(folder.Path() / "sub" / "~save-3.tmp"));
  EXPECT_EQ(folder.Read("linked.txt"), "keep");
  // What a save writes is of the form removed.
  EXPECT_TRUE(platform::IsTemporaryFileName(platform::NewTemporaryFileName()));
}

TEST_F(AnimationTest, LoadReplacesTheFramesWithoutPumpingOrSelecting) {
  folder.Write("wave.faf", "abcd\r\n\r\n  x  \nABCD");
  mainForm.framesList.AddItem("old");
  mainForm.framesList.SetListIndex(0);
  ui::LoadCustomAnimation(mainForm, "wave");
  EXPECT_EQ(Frames(), FrameList({"abcd", "", "  x  ", "ABCD"}));
  EXPECT_EQ(mainForm.framesList.ListIndex(), -1);
  EXPECT_EQ(backend.Pumps(), 0);
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

TEST_F(AnimationTest, LoadUsesTheNameWithItsSpaces) {
  folder.Write(" my wave .faf", "x\r\n");
  folder.Write("my wave.faf", "wrong\r\n");
  ui::LoadCustomAnimation(mainForm, " my wave ");
  EXPECT_EQ(Frames(), FrameList({"x"}));
}

// Gone, a folder, a file far larger than any animation (not read at all), a
// NUL byte (no text the editor saves has one; the messenger would get the
// frame cut short).
TEST_F(AnimationTest, UnreadableFileLeavesTheFramesListEmptyAndSaysSo) {
  ASSERT_TRUE(fs::create_directory(folder.Path() / "folder.faf"));
  folder.Write("huge.faf", "abcd\r\n");
  fs::resize_file(folder.Path() / "huge.faf", ui::kMaxCustomAnimationFileBytes + 1);  // sparse, quick
  folder.Write("nul.faf", std::string("abcd\r\nab\0cd\r\nABCD\r\n", 19));
  for (const char* name : {"gone", "folder", "huge", "nul"}) {
    SCOPED_TRACE(name);
    backend.ClearMessageBoxes();
    mainForm.framesList.AddItem("old");
    ui::LoadCustomAnimation(mainForm, name);
    EXPECT_TRUE(Frames().empty());
    ASSERT_EQ(backend.MessageBoxes().size(), 1u);
    EXPECT_EQ(backend.MessageBoxes()[0].text, ui::UnreadableText(name));
    EXPECT_EQ(backend.MessageBoxes()[0].icon, toolkit::MsgBoxIcon::Critical);
    EXPECT_EQ(backend.MessageBoxes()[0].title, "Custom Animation");
  }
  EXPECT_NE(ui::UnreadableText("gone").find("\"gone\""), std::string::npos);
}

// The most frames an animation may have load; one more, or a file of
// nothing but line ends (16 million empty frames in 16 MiB), is refused
// with the limit in the message and leaves the list empty.
TEST_F(AnimationTest, AFileOfMoreFramesThanTheLimitIsRefusedAndSaysTheLimit) {
  const std::size_t most = ui::kMaxCustomAnimationFrames;
  std::string atLimit;
  for (std::size_t i = 0; i < most; ++i) atLimit += i % 2 ? "ab\r\n" : "\r\n";
  folder.Write("at limit.faf", atLimit);
  folder.Write("one over.faf", atLimit + "x");
  folder.Write("lf.faf", std::string(ui::kMaxCustomAnimationFileBytes, '\n'));
  std::string crLf;
  while (crLf.size() < ui::kMaxCustomAnimationFileBytes) crLf += "\r\n";
  folder.Write("crlf.faf", crLf);

  ui::LoadCustomAnimation(mainForm, "at limit");
  EXPECT_EQ(mainForm.framesList.ListCount(), static_cast<int>(most));
  EXPECT_EQ(mainForm.framesList.List(static_cast<int>(most) - 1), "ab");
  EXPECT_TRUE(backend.MessageBoxes().empty());

  for (const char* name : {"one over", "lf", "crlf"}) {
    SCOPED_TRACE(name);
    backend.ClearMessageBoxes();
    ui::LoadCustomAnimation(mainForm, name);
    EXPECT_TRUE(Frames().empty());
    ASSERT_EQ(backend.MessageBoxes().size(), 1u);
    EXPECT_EQ(backend.MessageBoxes()[0],
              (toolkit::HeadlessBackend::MessageBoxRecord{ui::TooManyFramesText(name), toolkit::MsgBoxIcon::Critical,
                                                 "Custom Animation"}));
  }
  static_assert(ui::kMaxCustomAnimationFrames == 100000, "the text below names the limit");
  EXPECT_NE(ui::TooManyFramesText("lf").find("\"lf\" could not be read: it has more than 100,000 frames"),
            std::string::npos);
}

// A file that is there but that no one may open, as one the user may not
// read. Permission bits would not stop root, who runs the tests in CI; a
// write-only file of the kernel's refuses reading to everyone.
TEST_F(AnimationTest, FileThatCannotBeOpenedIsUnreadable) {
  const fs::path writeOnly = "/sys/bus/platform/uevent";
  ASSERT_TRUE(fs::is_regular_file(writeOnly));
  ASSERT_FALSE(std::ifstream(writeOnly).is_open());
  fs::create_symlink(writeOnly, folder.Path() / "locked.faf");
  mainForm.framesList.AddItem("old");
  ui::LoadCustomAnimation(mainForm, "locked");
  EXPECT_TRUE(Frames().empty());
  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend.MessageBoxes()[0].text, ui::UnreadableText("locked"));
}

}  // namespace
}  // namespace animation_test
