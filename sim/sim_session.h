// The program's automation against the simulated desktop, wired once for
// tests, the demo and the benchmarks: the
// headless toolkit pumps the desktop and lends it its clock, a timer and a
// label stand for the playback state a transaction reads and ends, and every
// window-system call passes through a
// recorder that writes lines only once a test asks for them.
//
//   struct MyTest : ::testing::Test, sim::Session {};
//   TEST_F(MyTest, X) {
//     messenger.Script().answer = sim::AnswerRule::AlwaysRefuse;
//     StartMessenger();
//     RecordCalls();
//     transaction.ApplyFormat("AB CD");
//     EXPECT_EQ(MessageBoxes().size(), 1u);
//   }
#pragma once

#include <string>
#include <vector>

#include "automation/format_transaction.h"
#include "automation/messenger_windows.h"
#include "sim/foreign_program.h"
#include "sim/recording_window_system.h"
#include "sim/sim_desktop.h"
#include "sim/sim_messenger.h"
#include "toolkit/application.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/label.h"
#include "toolkit/timer.h"

namespace sim {

struct Session {
  Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  toolkit::HeadlessBackend backend;
  toolkit::Application app{backend};
  sim::SimDesktop desktop;
  sim::SimMessenger messenger;  // set messenger.Script() before StartMessenger
  sim::ForeignProgram other{desktop, "other"};
  toolkit::Timer playbackTimer{app, "playbackTimer", 1000, false};  // enabled means playing
  toolkit::Label startStopButton{"startStopButton", "Start", 0xFFFFFF, "Start the animation."};
  sim::RecordingWindowSystem recorder;
  automation::MessengerWindows windows{recorder};
  automation::FormatTransaction transaction{windows, app, {playbackTimer, startStopButton}};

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

  const std::vector<toolkit::HeadlessBackend::MessageBoxRecord>& MessageBoxes() const { return backend.MessageBoxes(); }
};

}  // namespace sim
