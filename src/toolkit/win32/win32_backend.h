// The forms toolkit model shown with real Win32 windows: each loaded form is
// a borderless top-level window, its pictures and labels painted by the
// window itself, its text boxes, lists, option buttons and scroll bars real
// child controls. The user's input comes back as the controls' User* calls.
// The model's timers keep running inside the system's modal loops (message
// boxes, the input box, a window move, a scroll bar's drag).
//
// Lists and text boxes reach their native controls in batches (see
// NativeRefresh), and a handler's loop that pumps over and over looks at
// the message queue once a millisecond: their cost does not grow with the
// number of pumps and changes, and the windows stay responsive.
//
// No window procedure lets a C++ exception through user32: one raised in a
// handler (ProgramEnded above all) is kept, every window is closed, and the
// exception is thrown again once user32 has returned to the backend.
//
// One backend per thread, made before the program's forms and destroyed
// after them; once the program has ended it shows nothing more.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "toolkit/backend.h"
#include "toolkit/control.h"
#include "toolkit/win32/picture_maker.h"

namespace toolkit::win32 {

// The folder of the running program's .exe, read as UTF-16: its name
// need not fit the code page.
platform::Path RunningProgramFolder();

class Win32Backend final : public ToolkitBackend {
 public:
  Win32Backend();
  ~Win32Backend() override;
  Win32Backend(const Win32Backend&) = delete;
  Win32Backend& operator=(const Win32Backend&) = delete;

  std::int64_t NowMs() override;
  void DispatchPendingInput() override;
  void WaitForInput(int maxMs) override;
  void ShowMessageBox(std::string_view text, MsgBoxIcon icon, std::string_view title) override;
  InputBoxAnswer ShowInputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) override;
  platform::Path ProgramFolder() override;
  [[noreturn]] void EndProgram() override;
  void LetOthersRun(int maxMs) override;
  void OnFormEvent(Form& form, FormEvent event) override;
  void BeginMove(const Form& form) override;
  void SetShortWaits(bool wanted) override;
  void NoteKeyboardOwner() override;
  void TakeKeyboardBackFrom(std::uint32_t process) override;
  void KeepKeyboardFrom(std::uint32_t process) override;

  // Draws the forms' pictures for screens of other resolutions than 96 dots
  // per inch (the program's packed pictures are drawn for 96); the backend
  // owns the bitmaps it makes. Without one, such screens show the pictures'
  // plain stand-ins.
  void DrawPicturesWith(PictureMaker maker);

  // The native window that shows `form` (an HWND); 0 while it is not loaded.
  std::uintptr_t NativeHandleOf(const Form& form) const;

  // The native child window that shows `control` (an HWND); 0 for controls
  // the form paints itself and for controls of forms not shown here.
  std::uintptr_t NativeHandleOf(const Control& control) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace toolkit::win32
