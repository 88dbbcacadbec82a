// What the messenger sees of one accepted and one refused transaction: the
// messages it gets, in order, and the passes of the event pump between them
// ("pump"), against the messenger simulator's default timing, every reaction
// one pass later. How the transaction finds the windows is its own business.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sim_fixture.h"

namespace {

using Lines = std::vector<std::string>;

struct FormatCallSequence : ::testing::Test, test_support::SimFixture {
  // The recorded calls that reach the messenger, and the pumps.
  Lines Protocol() const {
    Lines protocol;
    for (const std::string& call : Calls())
      if (call == "pump" || call.starts_with("SendMessage") || call.starts_with("PostMessage") ||
          call.starts_with("ShowWindow"))
        protocol.push_back(call);
    return protocol;
  }
};

TEST_F(FormatCallSequence, AcceptedTransaction) {
  StartMessenger();
  RecordCalls();
  transaction.ApplyFormat("AB CD");

  EXPECT_EQ(Protocol(), (Lines{
                            "SendMessageTimeoutA(buddyList, WM_COMMAND, 4660, 0)",
                            "pump",  // the dialog is there
                            "SendMessageTimeoutA(nameField, WM_SETTEXT, 0, \"AB CD\")",
                            "pump",
                            "PostMessageA(okButton, WM_LBUTTONDOWN)",
                            "PostMessageA(okButton, WM_LBUTTONUP)",
                            "pump",  // no answer yet
                            "pump",  // Information
                            "pump",
                            "PostMessageA(informationOk, WM_LBUTTONDOWN)",
                            "PostMessageA(informationOk, WM_LBUTTONUP)",
                            "pump",  // the box is gone; the messenger closed its dialog itself
                        }));
  EXPECT_TRUE(host.failures.empty());
}

TEST_F(FormatCallSequence, RefusedTransaction) {
  messenger.Script().answer = sim::AnswerRule::AlwaysRefuse;
  StartMessenger();
  RecordCalls();
  transaction.ApplyFormat("xyz");

  EXPECT_EQ(Protocol(), (Lines{
                            "SendMessageTimeoutA(buddyList, WM_COMMAND, 4660, 0)",
                            "pump",
                            "SendMessageTimeoutA(nameField, WM_SETTEXT, 0, \"xyz\")",
                            "pump",
                            "PostMessageA(okButton, WM_LBUTTONDOWN)",
                            "PostMessageA(okButton, WM_LBUTTONUP)",
                            "pump",  // no answer yet
                            "pump",  // Error
                            "pump",
                            "PostMessageA(errorOk, WM_LBUTTONDOWN)",
                            "PostMessageA(errorOk, WM_LBUTTONUP)",
                            "pump",  // the box is gone
                            "pump",  // one pump before the dismissal
                            "pump",
                            "PostMessageA(cancelButton, WM_LBUTTONDOWN)",
                            "PostMessageA(cancelButton, WM_LBUTTONUP)",
                            "pump",  // the dialog is gone
                            "pump",  // two pumps before the report
                            "pump",
                        }));
  ASSERT_EQ(host.failures.size(), 1u);
  EXPECT_EQ(host.failures[0].failure, automation::FormatFailure::Refused);
}

}  // namespace
