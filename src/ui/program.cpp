/*
 * Builds the whole program on one application and runs it. The constructor wires the main form's
 * Format and Custom Animation buttons to their windows and joins the editor's save to the main
 * window's Exit. Run turns any exception other than the normal end into a ProgramFault carrying
 * the sentence the user is shown, but only after the transaction has closed what it opened in the
 * messenger.
 */
#include "ui/program.h"

#include <new>

namespace ui {

Program::Program(toolkit::Application& application, wsys::WindowSystem& windows)
    : app(application), messenger(windows) {
  mainForm.formatButton.onClick = [this] { formatWindow.Open(); };
  mainForm.customAnimationButton.onClick = [this] { editorWindow.Open(); };
  // Exit asks the editor whether a save is being written and waits for it; when the save ends, the
  // editor tells the main window, which then carries out an Exit pressed meanwhile.
  mainWindow.savingUnderWay = [this] { return editorWindow.Saving(); };
  editorWindow.onSaveFinished = [this] { mainWindow.SaveFinished(); };
  WireSkin(mainForm,
           {mainForm.titleStrip, mainForm.body,
            {&mainForm.exitButton, &mainForm.customAnimationButton, &mainForm.formatButton, &mainForm.startStopButton}});
}

std::string FaultText(const std::exception& fault) {
  // Running out of memory gets its own fixed sentence, without what().
  if (dynamic_cast<const std::bad_alloc*>(&fault)) return std::string(kOutOfMemoryText);
  std::string text = "The program met an error it cannot recover from and has to close (";
  text += fault.what();
  text += "). It closed the AIM windows it had opened first.";
  return text;
}

void Program::Run() {
  try {
    Start();
    app.Run();
  } catch (const toolkit::ProgramEnded&) {
    // ProgramEnded is the normal way out of the loop, not a fault, so it passes on untouched.
    throw;
  } catch (const std::exception& fault) {
    transaction.CloseWhatItOpened();
    throw ProgramFault(FaultText(fault));
  } catch (...) {
    transaction.CloseWhatItOpened();
    // An exception not derived from std::exception has no what(), so it gets a generic text.
    throw ProgramFault(FaultText(std::runtime_error("an unknown fault")));
  }
}

int RunProgram(toolkit::ToolkitBackend& backend, wsys::WindowSystem& windows) {
  toolkit::Application app(backend);
  Program program(app, windows);
  try {
    program.Run();
  } catch (const toolkit::ProgramEnded&) {
  }
  // ProgramEnded ends here with exit code 0; a ProgramFault goes on to the caller.
  return 0;
}

}  // namespace ui
