// The whole program: its three windows over one application, the messenger's
// windows and the one format transaction that the main window and the
// one-off format window share, so one transaction at a time holds by
// construction.
#pragma once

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

class Program {
 public:
  Program(toolkit::Application& app, wsys::WindowSystem& windows);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Creates and shows the main window; its Load (the start-up) runs first.
  void Start() { mainForm.Show(); }

  toolkit::Application& app;
  automation::MessengerWindows messenger;
  MainForm mainForm{app};
  FormatForm formatForm{app};
  // The main window hosts the transaction: it pumps the program's events
  // inside the waits and stops the animation on a fault.
  automation::FormatTransaction transaction{messenger, mainWindow};
  MainWindow mainWindow{mainForm, messenger, transaction};
  FormatWindow formatWindow{formatForm, mainForm, transaction};
  EditorWindow editorWindow{mainForm};
};

// The program's entry: creates the main window, runs its Load and then the
// main loop until the program ends. Returns the exit code.
int RunProgram(toolkit::ToolkitBackend& backend, wsys::WindowSystem& windows);

}  // namespace ui
