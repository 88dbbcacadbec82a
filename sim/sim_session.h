// The program's automation against the simulated desktop, wired once for
// tests, the demo and the benchmarks: the
// headless toolkit pumps the desktop and lends it its clock, a small host
// stands for the program that runs the transaction (it plays or not, and
// notes each failure), and every window-system call passes through a
// recorder that writes lines only once a test asks for them.
//
//   struct MyTest : ::testing::Test, sim::Session {};
//   TEST_F(MyTest, X) {
//     messenger.Script().answer = sim::AnswerRule::AlwaysRefuse;
//     StartMessenger();
//     RecordCalls();
//     transaction.ApplyFormat("AB CD");
//     EXPECT_EQ(host.failures.size(), 1u);
//   }
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "automation/format_transaction.h"
#include "automation/messenger_windows.h"
#include "automation/transaction_host.h"
#include "sim/foreign_program.h"
#include "sim/recording_window_system.h"
#include "sim/sim_desktop.h"
#include "sim/sim_messenger.h"
#include "toolkit/application.h"
#include "toolkit/headless/headless_backend.h"

namespace sim {

// Runs a transaction as the main window does: its waits pump the headless
// application; a failure stops the playing, as the main window's does.
struct SessionHost final : automation::TransactionHost {
  explicit SessionHost(toolkit::Application& application) : app(application) {}

  void Pump() override { app.DoEvents(); }
  std::int64_t NowMs() override { return app.Now(); }
  void WaitForEvents(int maxMs) override { app.WaitForEvents(maxMs); }
  void LetOthersRun(int maxMs) override { app.Backend().LetOthersRun(maxMs); }
  bool Playing() override { return playing; }
  void FormatFailed(automation::FormatFailure failure) override {
    failures.push_back({failure, playing});
    playing = false;
    if (onFailure) onFailure();
  }

  struct Failure {
    automation::FormatFailure failure;
    bool whilePlaying;
    bool operator==(const Failure&) const = default;
  };

  toolkit::Application& app;
  bool playing = false;
  std::vector<Failure> failures;
  std::function<void()> onFailure;  // runs at each report
};

struct Session {
  Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  toolkit::HeadlessBackend backend;
  toolkit::Application app{backend};
  sim::SimDesktop desktop;
  sim::SimMessenger messenger;  // set messenger.Script() before StartMessenger
  sim::ForeignProgram other{desktop, "other"};
  SessionHost host{app};
  sim::RecordingWindowSystem recorder;
  automation::MessengerWindows windows{recorder};
  automation::FormatTransaction transaction{windows, host};

  void StartMessenger() { messenger.Start(desktop); }
  void StartMessenger(sim::MessengerScript script);

  // Another program's top-level window, in front of the windows there now.
  sim::ForeignWindow AddForeignWindow(std::string className, std::string title,
                                      const std::vector<sim::ChildParams>& children = {}, bool topmost = false) {
    return other.AddWindow(std::move(className), std::move(title), children, topmost);
  }
  // Another program's look-alike of a messenger dialog: a name field and
  // OK and Cancel buttons.
  sim::ForeignWindow AddForeignDialog(std::string title, bool topmost = false);

  // From now on every window-system call of the program is a line of
  // Calls(), with a "pump" line at every pass of the desktop.
  void RecordCalls() { recorder.SetRecording(true); }
  const std::vector<std::string>& Calls() const { return recorder.Lines(); }

};

}  // namespace sim
