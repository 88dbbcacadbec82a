// The whole program on the headless toolkit and the simulated desktop: the
// messenger simulator and another program beside it, a real folder as the
// program folder, and a virtual clock that only the test moves.
//
//   struct MyTest : test_support::ProgramFixture {};
//   TEST_F(MyTest, X) {
//     StartMessenger();
//     StartProgram();
//     main().startStopButton.UserClick();
//     RunFor(300);
//   }
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/foreign_program.h"
#include "sim/sim_desktop.h"
#include "sim/sim_messenger.h"
#include "support/temp_folder.h"
#include "toolkit/application.h"
#include "toolkit/headless/headless_backend.h"
#include "ui/program.h"

namespace test_support {

class ProgramFixture : public ::testing::Test {
 protected:
  ProgramFixture() {
    backend.SetProgramFolder(folder.Path().string());
    backend.SetWorld(&desktop);
    desktop.SetClock([this] { return backend.NowMs(); });
    desktop.SetBlockedWait([this](std::int64_t ms) { backend.AdvanceClock(ms); });
  }

  void StartMessenger() { messenger.Start(desktop); }
  void StartMessenger(sim::MessengerScript script) {
    messenger.SetScript(std::move(script));
    messenger.Start(desktop);
  }

  // Builds the program and runs its start-up (the main window's Load).
  void StartProgram() {
    program = std::make_unique<ui::Program>(app, desktop);
    Guard([&] { program->Start(); });
  }

  // The main loop for `ms` of virtual time.
  void RunFor(std::int64_t ms) {
    Guard([&] { app.RunFor(ms); });
  }

  // Runs `action` as the program's main loop would: an end of the program
  // inside it is noted, not thrown.
  template <typename Action>
  void Guard(Action action) {
    try {
      action();
    } catch (const toolkit::ProgramEnded&) {
      ended = true;
    }
  }

  ui::MainForm& main() { return program->mainForm; }
  // The one-off format window while it exists; fails the test when it does not.
  ui::FormatForm& formatWindow() {
    ui::FormatForm* form = program->formatWindow.Form();
    if (!form) throw std::logic_error("the format window is not loaded");
    return *form;
  }
  // The editor while it is open; fails the test when it is not.
  ui::EditorForm& editor() {
    ui::EditorForm* form = program->editorWindow.Form();
    if (!form) throw std::logic_error("the editor is not open");
    return *form;
  }

  std::vector<std::string> Frames() { return main().framesList.Items(); }
  const std::vector<toolkit::HeadlessBackend::MessageBoxRecord>& MessageBoxes() const {
    return backend.MessageBoxes();
  }

  TempFolder folder;
  toolkit::HeadlessBackend backend;
  toolkit::Application app{backend};
  sim::SimDesktop desktop;
  sim::SimMessenger messenger;
  sim::ForeignProgram other{desktop, "other"};
  std::unique_ptr<ui::Program> program;
  bool ended = false;
};

}  // namespace test_support
