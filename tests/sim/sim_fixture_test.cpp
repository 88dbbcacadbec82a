// The fixture's wiring: the program's pumps run the desktop on the backend's
// clock, and the recorder names what the program touched.
#include "support/sim_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct SimFixtureTest : ::testing::Test, test_support::SimFixture {
  // An exact match anywhere in the recorded lines lets a test check one call without fixing the
  // whole sequence.
  bool Called(const std::string& line) const {
    return std::find(Calls().begin(), Calls().end(), line) != Calls().end();
  }
};

TEST_F(SimFixtureTest, ATransactionRunsAgainstTheMessengerOnVirtualTime) {
  // An answer delay of one pass and 300 ms: the application's clock must reach at least 300 but
  // stay below 400, so the pumps advance virtual time instead of waiting. The topmost look-alike
  // is inspected through FindWindowExA and GetWindowProcessId but receives no message and
  // survives.
  messenger.Script().answerDelay = {1, 300};
  StartMessenger();
  const sim::ForeignWindow foreign = AddForeignDialog("Format Screen Name", /*topmost=*/true);
  RecordCalls();

  transaction.ApplyFormat("AB CD");

  EXPECT_EQ(messenger.AcceptedForms(), std::vector<std::string>{"AB CD"});
  EXPECT_TRUE(host.failures.empty());
  EXPECT_GE(app.Now(), 300);
  EXPECT_LT(app.Now(), 400);
  EXPECT_EQ(other.MessagesReceived(), 0u);
  EXPECT_TRUE(desktop.Exists(foreign.window));
  EXPECT_TRUE(Called("SendMessageTimeoutA(nameField, WM_SETTEXT, 0, \"AB CD\")"));
  EXPECT_TRUE(Called("PostMessageA(okButton, WM_LBUTTONDOWN)"));
  EXPECT_TRUE(Called("FindWindowExA(0, 0, #32770, \"Format Screen Name\") -> otherWindow1"));
  EXPECT_TRUE(Called("GetWindowProcessId(otherWindow1) -> other"));
  EXPECT_TRUE(Called("pump"));
}

// Without RecordCalls nothing is recorded, although the transaction still ran and the messenger
// took the form.
TEST_F(SimFixtureTest, CallsAreRecordedOnlyOnceAsked) {
  StartMessenger();
  transaction.ApplyFormat("AB CD");
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(messenger.DisplayForm(), "AB CD");
}

}  // namespace
