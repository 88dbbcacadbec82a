// What the messenger sees of one accepted and one refused transaction: the
// messages it gets, in order, and the passes of the event pump between them,
// against the messenger simulator's default timing, every reaction one pass
// later. Where the messenger must have had a pass ("pump+": a window it makes
// on the command, the show of its dialog before the press) the table says so;
// how many more passes the transaction makes, and how it finds the windows,
// is its own business ("pump*").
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

// Whether `actual` follows `expected`: each message in its place, each
// "pump+" one pump or more, each "pump*" any number.
bool Follows(const Lines& actual, const Lines& expected) {
  std::size_t at = 0;
  for (const std::string& step : expected) {
    if (step == "pump+" || step == "pump*") {
      if (step == "pump+" && (at == actual.size() || actual[at] != "pump")) return false;
      while (at < actual.size() && actual[at] == "pump") ++at;
    } else if (at == actual.size() || actual[at++] != step) {
      return false;
    }
  }
  return at == actual.size();
}

std::string Joined(const Lines& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += "\n  " + line;
  return joined;
}

TEST_F(FormatCallSequence, AcceptedTransaction) {
  StartMessenger();
  RecordCalls();
  transaction.ApplyFormat("AB CD");

  EXPECT_TRUE(Follows(Protocol(), Lines{
                                        "SendMessageTimeoutA(buddyList, WM_COMMAND, 4660, 0)",
                                        "pump+",  // the dialog is there
                                        "SendMessageTimeoutA(nameField, WM_SETTEXT, 0, \"AB CD\")",
                                        "pump+",  // it has shown itself
                                        "PostMessageA(okButton, WM_LBUTTONDOWN)",
                                        "PostMessageA(okButton, WM_LBUTTONUP)",
                                        "pump+",  // Information
                                        "PostMessageA(informationOk, WM_LBUTTONDOWN)",
                                        "PostMessageA(informationOk, WM_LBUTTONUP)",
                                        "pump*",  // the messenger closed its dialog itself
                                    }))
      << Joined(Protocol());
  EXPECT_TRUE(host.failures.empty());
}

TEST_F(FormatCallSequence, RefusedTransaction) {
  messenger.Script().answer = sim::AnswerRule::AlwaysRefuse;
  StartMessenger();
  RecordCalls();
  transaction.ApplyFormat("xyz");

  EXPECT_TRUE(Follows(Protocol(), Lines{
                                        "SendMessageTimeoutA(buddyList, WM_COMMAND, 4660, 0)",
                                        "pump+",
                                        "SendMessageTimeoutA(nameField, WM_SETTEXT, 0, \"xyz\")",
                                        "pump+",
                                        "PostMessageA(okButton, WM_LBUTTONDOWN)",
                                        "PostMessageA(okButton, WM_LBUTTONUP)",
                                        "pump+",  // Error
                                        "PostMessageA(errorOk, WM_LBUTTONDOWN)",
                                        "PostMessageA(errorOk, WM_LBUTTONUP)",
                                        "pump+",  // the box is gone
                                        "PostMessageA(cancelButton, WM_LBUTTONDOWN)",
                                        "PostMessageA(cancelButton, WM_LBUTTONUP)",
                                        "pump+",  // the dialog is gone before the report
                                    }))
      << Joined(Protocol());
  ASSERT_EQ(host.failures.size(), 1u);
  EXPECT_EQ(host.failures[0].failure, automation::FormatFailure::Refused);
}

}  // namespace
