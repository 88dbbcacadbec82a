// animator.exe: the program on the Win32 toolkit backend and the user32
// window system.
#include <windows.h>

#include <exception>
#include <string>

#include "single_copy.h"
#include "skin_bitmaps.h"
#include "platform/win32/user32_window_system.h"
#include "toolkit/win32/win32_backend.h"
#include "ui/main/main_window.h"
#include "ui/program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const app::SingleCopy copy;
  if (!copy.First()) {
    app::BringRunningCopyToFront(std::string(ui::kProgramTitle));
    return 0;
  }
  try {
    toolkit::win32::Win32Backend backend;
    backend.DrawPicturesWith(&app::DrawSkinBitmap);
    wsys::User32WindowSystem windows;
    return ui::RunProgram(backend, windows);
  } catch (const std::exception& error) {
    // A fault the program did not foresee: say so rather than vanish.
    const std::string title(ui::kProgramTitle);
    const std::string text = dynamic_cast<const ui::ProgramFault*>(&error) ? error.what() : ui::FaultText(error);
    ::MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
    return 1;
  }
}
