// What the forms toolkit model needs from the platform: time, input, the
// modal boxes, the program folder and ending the program. The headless
// backend runs the model in tests; a Win32 backend shows it for real.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace toolkit {

class Form;

enum class MsgBoxIcon { Critical = 16, Exclamation = 48, Information = 64 };

// What a form's backend is told so that it can create, show, hide or
// destroy the native window.
enum class FormEvent { Loaded, Shown, Hidden, Unloaded, CaptionChanged };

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

  // The text typed, or an empty string when the user cancels.
  virtual std::string ShowInputBox(std::string_view prompt, std::string_view title,
                                   std::string_view defaultText) = 0;

  // The folder of the running program.
  virtual std::string ProgramFolder() = 0;

  // Closes every window at once; no further handler runs.
  [[noreturn]] virtual void EndProgram() = 0;

  virtual void OnFormEvent(Form& /*form*/, FormEvent /*event*/) {}
};

}  // namespace toolkit
