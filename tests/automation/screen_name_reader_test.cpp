// Reading the screen name from the buddy-list title, and finding the
// messenger's Format Screen Name dialog.
#include <gtest/gtest.h>

#include <string>

#include "automation/screen_name_reader.h"
#include "support/sim_fixture.h"

namespace {

using automation::NameForm;
using automation::GetScreenName;

struct ScreenNameReader : ::testing::Test, test_support::SimFixture {};

struct TitleCase {
  std::string title;
  std::string displayForm;  // flag -1
  std::string normalised;   // flag 0
};

TEST_F(ScreenNameReader, ReadsTheTextBeforeTheFirstApostrophe) {
  const TitleCase cases[] = {
      {"Ab Cd's Buddy List Window", "Ab Cd", "abcd"},
      {"x'y'z", "x", "x"},
      {"  's window", "  ", ""},
      {"Buddy List", "", ""},      // no apostrophe
      {"'s window", "", ""},       // apostrophe first
      {"", "", ""},
      {"Ab\tCd's", "Ab\tCd", "ab\tcd"},  // only spaces are removed
      {"Ab Cd'", "Ab Cd", "abcd"},          // the apostrophe ends the title
      // 8-bit capitals of the Windows-1252 code page: À, Ö, Š, Ÿ.
      {"\xC0" "b \xD6\x8A \x9F's Buddy List", "\xC0" "b \xD6\x8A \x9F", "\xE0" "b\xF6\x9A\xFF"},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.title);
    sim::SimDesktop fresh;
    sim::SimMessenger buddy;
    buddy.Script().buddyListTitle = c.title;
    buddy.Start(fresh);
    const automation::MessengerWindows reader(fresh);
    EXPECT_EQ(GetScreenName(reader, NameForm::Display), c.displayForm);
    EXPECT_EQ(GetScreenName(reader, NameForm::Normalised), c.normalised);
  }
}

TEST_F(ScreenNameReader, NoMessengerGivesEmptyNamesAndNoDialog) {
  EXPECT_EQ(GetScreenName(windows, NameForm::Display), "");
  EXPECT_EQ(GetScreenName(windows, NameForm::Normalised), "");
  EXPECT_EQ(windows.FormatDialog().Handle(), 0u);
  AddForeignDialog("Format Screen Name");  // another program's look-alike
  EXPECT_EQ(windows.FormatDialog().Handle(), 0u);
}

TEST_F(ScreenNameReader, ATitleLongerThanSixteenBitsIsReadWhole) {
  const std::string longName(40000, 'a');
  messenger.Script().buddyListTitle = longName + "'s window";
  StartMessenger();
  EXPECT_EQ(GetScreenName(windows, NameForm::Display), longName);
}

TEST_F(ScreenNameReader, FindsOnlyTheMessengersOwnDialogHiddenOrNot) {
  messenger.Script().dialogOpenAtStart = true;
  StartMessenger();
  AddForeignDialog("Format Screen Name", /*topmost=*/true);
  AddForeignWindow("Edit", "Format Screen Name", {}, /*topmost=*/true);
  AddForeignWindow("#32770", "Format", {}, /*topmost=*/true);

  EXPECT_EQ(windows.FormatDialog().Handle(), messenger.Dialog());
  desktop.ShowWindow(messenger.Dialog(), wsys::kSwHide);
  EXPECT_EQ(windows.FormatDialog().Handle(), messenger.Dialog());

  desktop.Destroy(messenger.Dialog());
  EXPECT_EQ(windows.FormatDialog().Handle(), 0u);
}

}  // namespace
