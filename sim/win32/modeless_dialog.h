// A modeless dialog of the simulator: made from an in-memory template,
// created hidden and shown once the thread has nothing else to do (as a
// modal dialog's loop would show it), with the time it spends on screen
// logged when it goes. Never deleted from inside its own handlers: the
// owner drops it once IsOpen() is false.
#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/dialog_template.h"
#include "sim/win32/sim_log.h"
#include "sim/win32/visibility_watch.h"

namespace messenger_sim {

class ModelessDialog {
 public:
  ModelessDialog(const SimClock& clock, SimLog& log, std::string logName);
  virtual ~ModelessDialog();
  ModelessDialog(const ModelessDialog&) = delete;
  ModelessDialog& operator=(const ModelessDialog&) = delete;

  HWND Handle() const { return window_; }
  bool IsOpen() const { return window_ != nullptr; }
  void Close();

  // Shows it if it has not been shown yet, taking the keyboard or not;
  // true when it did.
  bool ShowIfWaiting(bool activate);

 protected:
  // False when the window could not be made.
  bool Create(const wsys::DialogTemplate& dialog, HWND owner);

  virtual void OnInit() {}
  virtual void OnCommand(WORD id, WORD code) = 0;

 private:
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);

  const SimClock& clock_;
  SimLog& log_;
  std::string logName_;
  HWND window_ = nullptr;
  bool waitingToShow_ = false;
  VisibilityWatch watch_;
};

}  // namespace messenger_sim
