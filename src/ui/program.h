// The whole program: its three windows over one application, the messenger's
// windows and the one format transaction that the main window and the
// one-off format window share, so one transaction at a time holds by
// construction.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "automation/format_transaction.h"
#include "automation/messenger_windows.h"
#include "platform/window_system.h"
#include "toolkit/application.h"
#include "toolkit/backend.h"
#include "ui/chrome/skin.h"
#include "ui/dialogs/editor_window.h"
#include "ui/dialogs/format_form.h"
#include "ui/dialogs/format_window.h"
#include "ui/main/main_form.h"
#include "ui/main/main_window.h"

namespace ui {

inline constexpr std::string_view kOutOfMemoryText =
    "The program ran out of memory and has to close. It closed the AIM windows it had opened first.";

// A fault the program did not foresee, once it has closed what it opened in
// the messenger: what() is the sentence the user is shown.
class ProgramFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The sentence for a fault: what happened, and that the program closes.
std::string FaultText(const std::exception& fault);

class Program {
 public:
  Program(toolkit::Application& app, wsys::WindowSystem& windows);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Creates and shows the main window; its Load (the start-up) runs first.
  void Start() { mainForm.Show(); }

  // Start, then the main loop until the program ends (ProgramEnded). A fault
  // that unwinds the program comes out as a ProgramFault, after what a
  // transaction opened in the messenger has been closed.
  [[noreturn]] void Run();

  toolkit::Application& app;
  automation::MessengerWindows messenger;
  MainForm mainForm{app};
  // The main window hosts the transaction: it pumps the program's events
  // inside the waits and stops the animation on a fault.
  automation::FormatTransaction transaction{messenger, mainWindow};
  MainWindow mainWindow{mainForm, messenger, transaction};
  FormatWindow formatWindow{mainForm, transaction};
  EditorWindow editorWindow{mainForm};
};

// The program's entry: creates the main window, runs its Load and then the
// main loop until the program ends. Returns the exit code.
int RunProgram(toolkit::ToolkitBackend& backend, wsys::WindowSystem& windows);

}  // namespace ui
