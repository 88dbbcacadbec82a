// The exact window-system calls of one accepted and one refused transaction,
// pass by pass ("pump" marks each pass of the event pump), against the
// messenger simulator's default timing: every reaction one pass later.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/sim_fixture.h"

namespace {

using Lines = std::vector<std::string>;

Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Lines kPump = {"pump"};
const Lines kBuddyListStillThere = {"FindWindowA(_Oscar_BuddyListWin, *) -> buddyList"};

// The look-up of a top-level dialog of the messenger's own process.
Lines FindMessengerDialog(const std::string& title, const std::string& found) {
  Lines lines = {"FindWindowA(_Oscar_BuddyListWin, *) -> buddyList", "GetWindowProcessId(buddyList) -> messenger",
                 "FindWindowExA(0, 0, #32770, \"" + title + "\") -> " + found};
  if (found != "0") lines.push_back("GetWindowProcessId(" + found + ") -> messenger");
  return lines;
}

Lines Press(const std::string& button) {
  return {"PostMessageA(" + button + ", WM_LBUTTONDOWN)", "PostMessageA(" + button + ", WM_LBUTTONUP)"};
}

// Open the dialog, wait one pass for it, write the frame, pump, submit.
Lines OpenWriteSubmit(const std::string& frame) {
  return Lines{"FindWindowA(_Oscar_BuddyListWin, *) -> buddyList", "GetMenu(buddyList) -> menuBar",
               "GetSubMenu(menuBar, 0) -> menu0", "GetSubMenu(menu0, 4) -> formatSubmenu",
               "GetMenuItemID(formatSubmenu, 2) -> 4660", "SendMessageTimeoutA(buddyList, WM_COMMAND, 4660, 0)"} +
         kPump + FindMessengerDialog("Format Screen Name", "formatDialog") +
         FindMessengerDialog("Format Screen Name", "formatDialog") +
         Lines{"FindWindowExA(formatDialog, 0, Edit, *) -> nameField",
               "SendMessageTimeoutA(nameField, WM_SETTEXT, 0, \"" + frame + "\")"} +
         kPump + FindMessengerDialog("Format Screen Name", "formatDialog") +
         Lines{"FindWindowExA(formatDialog, 0, Button, *) -> okButton"} + Press("okButton");
}

// One pass of the answer wait that finds no box: it checks that the
// messenger is still there before it sleeps.
Lines AnswerPassWithoutBox() {
  return kPump + FindMessengerDialog("Information", "0") + FindMessengerDialog("Error", "0") + kBuddyListStillThere;
}

struct FormatCallSequence : ::testing::Test, test_support::SimFixture {};

TEST_F(FormatCallSequence, AcceptedTransaction) {
  StartMessenger();
  RecordCalls();
  transaction.ApplyFormat("AB CD");

  const Lines expected =
      OpenWriteSubmit("AB CD") + AnswerPassWithoutBox() +
      // The answer: Information, and no Error in the same pass.
      kPump + FindMessengerDialog("Information", "informationBox") + FindMessengerDialog("Error", "0") +
      // Closing the acceptance: press while found; the dialog is left alone.
      kPump + FindMessengerDialog("Information", "informationBox") +
      Lines{"FindWindowExA(informationBox, 0, Button, *) -> informationOk"} + Press("informationOk") +
      kBuddyListStillThere + kPump + FindMessengerDialog("Information", "0");
  EXPECT_EQ(Calls(), expected);
}

TEST_F(FormatCallSequence, RefusedTransaction) {
  messenger.Script().answer = sim::AnswerRule::AlwaysRefuse;
  StartMessenger();
  RecordCalls();
  transaction.ApplyFormat("xyz");

  const Lines dismissPass = FindMessengerDialog("Format Screen Name", "formatDialog") +
                            Lines{"FindWindowExA(formatDialog, 0, Button, *) -> okButton",
                                  "FindWindowExA(formatDialog, okButton, Button, *) -> cancelButton"} +
                            Press("cancelButton") + FindMessengerDialog("Format Screen Name", "formatDialog") +
                            kBuddyListStillThere;
  const Lines expected =
      OpenWriteSubmit("xyz") + AnswerPassWithoutBox() +
      kPump + FindMessengerDialog("Information", "0") + FindMessengerDialog("Error", "errorBox") +
      // Closing the refusal.
      kPump + FindMessengerDialog("Error", "errorBox") + Lines{"FindWindowExA(errorBox, 0, Button, *) -> errorOk"} +
      Press("errorOk") + kBuddyListStillThere + kPump + FindMessengerDialog("Error", "0") +
      // One pump, then dismissing the dialog until a pass no longer finds it.
      kPump + kPump + dismissPass + kPump + FindMessengerDialog("Format Screen Name", "0") +
      FindMessengerDialog("Format Screen Name", "0") +
      // Two pumps before the report.
      kPump + kPump;
  EXPECT_EQ(Calls(), expected);
  EXPECT_EQ(MessageBoxes().size(), 1u);
}

}  // namespace
