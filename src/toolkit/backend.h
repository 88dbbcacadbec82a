// What the forms toolkit model needs from the platform: time, input, the
// modal boxes, the program folder and ending the program. The headless
// backend runs the model in tests; a Win32 backend shows it for real.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/path.h"

namespace toolkit {

class Form;

// What keeps running while a modal box is open: the program's timers. The
// application gives itself to its backend, whose modal loops call it.
class TimerHost {
 public:
  virtual ~TimerHost() = default;
  virtual void RunDueTimers() = 0;
  // Milliseconds until the next timer is due (0: one is due now); -1 for none.
  virtual std::int64_t UntilNextTimer() const = 0;
};

// Thrown when the program ends, so that nothing of it runs afterwards; the
// entry function (or a test that drove the program) catches it.
struct ProgramEnded {};

enum class MsgBoxIcon { Critical = 16, Exclamation = 48, Information = 64 };

// What a form's backend is told so that it can create, show, hide or
// destroy the native window.
enum class FormEvent { Loaded, Shown, Hidden, Unloaded, CaptionChanged };

// What the user typed into an input box, as 8-bit text in the system's
// code page, as all text in the program is.
struct InputBoxAnswer {
  std::string text;
  // False when what was typed holds characters the code page lacks: `text`
  // then has look-alikes or "?" in their place and names something else.
  bool fitsCodePage = true;
};

class ToolkitBackend {
 public:
  virtual ~ToolkitBackend() = default;

  // Milliseconds on a clock that only moves forward.
  virtual std::int64_t NowMs() = 0;

  // Dispatches the input waiting in the queue (clicks, typing, repaints).
  virtual void DispatchPendingInput() = 0;

  // Returns when input arrives or `maxMs` have passed, whichever is first.
  virtual void WaitForInput(int maxMs) = 0;

  virtual void ShowMessageBox(std::string_view text, MsgBoxIcon icon, std::string_view title) = 0;

  // The text typed; an empty text when the user cancels.
  virtual InputBoxAnswer ShowInputBox(std::string_view prompt, std::string_view title,
                                      std::string_view defaultText) = 0;

  // The folder of the running program. A path, not 8-bit text: the folder's
  // name need not fit the code page.
  virtual platform::Path ProgramFolder() = 0;

  // Closes every window at once; no further handler runs. Returns by
  // throwing ProgramEnded, which the program's entry function catches.
  [[noreturn]] virtual void EndProgram() = 0;

  // Waits up to `maxMs` while the other programs on the desktop work,
  // dispatching nothing of this program's: for the last clean-up before
  // the program ends, when none of its handlers may run any more.
  virtual void LetOthersRun(int maxMs) = 0;

  virtual void OnFormEvent(Form& /*form*/, FormEvent /*event*/) {}

  // While asked for, a short wait lasts about as long as asked; otherwise
  // the system may round it up to its timer tick (15.6 ms on Windows).
  virtual void SetShortWaits(bool /*wanted*/) {}

  // Work with another program's windows begins (a frame): notes which
  // window has the keyboard now.
  virtual void NoteKeyboardOwner() {}
  // That work has ended. The window that had the keyboard when it began,
  // this program's (or the box opened over it meanwhile) or another
  // program's, gets it back, but only from a window of `process`, the
  // program worked with, that took it since, or when nobody has it now.
  // Another program the user went to meanwhile, and the program's own
  // windows, keep it.
  virtual void TakeKeyboardBackFrom(std::uint32_t /*process*/) {}
  // The same while that work goes on, as soon as a window of `process` has
  // taken the keyboard: what the user types meanwhile goes where it was
  // meant. A window the user went to meanwhile becomes the one noted. Only
  // for another program's window: this program's get it back at the end.
  virtual void KeepKeyboardFrom(std::uint32_t /*process*/) {}

  // Starts the window system's own move of the form's window with the
  // pointer, as a press on a title bar would; returns when the move ends.
  virtual void BeginMove(const Form& form) = 0;

  void SetTimerHost(TimerHost* host) { timerHost_ = host; }

 protected:
  TimerHost* timerHost_ = nullptr;
};

}  // namespace toolkit
