// Reading the screen name from the buddy-list title, and finding the
// messenger's Format Screen Name dialog.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "automation/screen_name_reader.h"
#include "support/sim_fixture.h"
#include "support/test_names.h"

namespace {

using automation::NameForm;
using automation::GetScreenName;

// Each test gets the simulated desktop, the messenger on it and the `windows` reader the code
// under test looks through, all from SimFixture; the messenger has no buddy list until
// StartMessenger.
struct ScreenNameReader : ::testing::Test, test_support::SimFixture {};

struct TitleCase {
  const char* name;
  std::string title;
  std::string displayForm;  // flag -1
  std::string normalised;   // flag 0
};
// gtest prints a row by its name alone, so a failing Windows-1252 row shows its label rather than
// raw title bytes.
void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }

struct ScreenNameReaderTitle : ScreenNameReader, ::testing::WithParamInterface<TitleCase> {};

// Both forms come from the one title: the display form is the text before the first apostrophe as
// it stands, and the normalised form drops the spaces and lower-cases it.
TEST_P(ScreenNameReaderTitle, ReadsTheTextBeforeTheFirstApostrophe) {
  const TitleCase& c = GetParam();
  messenger.Script().buddyListTitle = c.title;
  StartMessenger();
  EXPECT_EQ(GetScreenName(windows, NameForm::Display), c.displayForm);
  EXPECT_EQ(GetScreenName(windows, NameForm::Normalised), c.normalised);
}

// Worked row: "Ab Cd's Buddy List Window" is cut at the apostrophe to "Ab Cd", which loses its
// space and capitals to become "abcd"; with no apostrophe, or one at the very start, both forms
// are empty.
INSTANTIATE_TEST_SUITE_P(
    Titles, ScreenNameReaderTitle,
    ::testing::Values(
        TitleCase{"a buddy list title", "Ab Cd's Buddy List Window", "Ab Cd", "abcd"},
        TitleCase{"two apostrophes", "x'y'z", "x", "x"},
        TitleCase{"spaces only before it", "  's window", "  ", ""},
        TitleCase{"no apostrophe", "Buddy List", "", ""},
        TitleCase{"apostrophe first", "'s window", "", ""},
        TitleCase{"empty title", "", "", ""},
        TitleCase{"only spaces are removed", "Ab\tCd's", "Ab\tCd", "ab\tcd"},
        TitleCase{"the apostrophe ends the title", "Ab Cd'", "Ab Cd", "abcd"},
        // 8-bit capitals of the Windows-1252 code page: À, Ö, Š, Ÿ.
        TitleCase{"Windows-1252 capitals", "\xC0" "b \xD6\x8A \x9F's Buddy List", "\xC0" "b \xD6\x8A \x9F",
                  "\xE0" "b\xF6\x9A\xFF"}),
    [](const auto& row) { return test_support::RowName(row.param.name); });

// Before StartMessenger there is no buddy list, so both forms are empty, and a dialog with the
// right title owned by another process is not taken for the messenger's.
TEST_F(ScreenNameReader, NoMessengerGivesEmptyNamesAndNoDialog) {
  EXPECT_EQ(GetScreenName(windows, NameForm::Display), "");
  EXPECT_EQ(GetScreenName(windows, NameForm::Normalised), "");
  EXPECT_EQ(windows.FormatDialog().Handle(), 0u);
  AddForeignDialog("Format Screen Name");  // another program's look-alike
  EXPECT_EQ(windows.FormatDialog().Handle(), 0u);
}

// The title is 40000 characters plus the suffix; the whole name must come back, not a cut prefix.
TEST_F(ScreenNameReader, ATitleLongerThanSixteenBitsIsReadWhole) {
  const std::string longName(40000, 'a');
  messenger.Script().buddyListTitle = longName + "'s window";
  StartMessenger();
  EXPECT_EQ(GetScreenName(windows, NameForm::Display), longName);
}

// The look-alikes sit topmost, in front of the messenger's dialog: one has its title, one has that
// title under the Edit class, and one is a #32770 with a shorter title. FormatDialog must still
// give the messenger's own dialog, also once it is hidden, and 0 after it is destroyed rather than
// falling back to a look-alike.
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
