#include "ui/program.h"

namespace ui {

Program::Program(toolkit::Application& application, wsys::WindowSystem& windows)
    : app(application), messenger(windows) {
  mainForm.formatButton.onClick = [this] { formatWindow.Open(); };
  mainForm.customAnimationButton.onClick = [this] { editorWindow.Open(); };
  WireSkin(mainForm,
           {mainForm.titleStrip, mainForm.body,
            {&mainForm.exitButton, &mainForm.customAnimationButton, &mainForm.formatButton, &mainForm.startStopButton}});
  WireSkin(formatForm,
           {formatForm.titleStrip, formatForm.body,
            {&formatForm.removeSpacesButton, &formatForm.cancelButton, &formatForm.okButton}});
}

int RunProgram(toolkit::ToolkitBackend& backend, wsys::WindowSystem& windows) {
  toolkit::Application app(backend);
  Program program(app, windows);
  try {
    program.Start();
    app.Run();
  } catch (const toolkit::ProgramEnded&) {
  }
  return 0;
}

}  // namespace ui
