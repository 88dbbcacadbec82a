// The form windows the backend has open, in the order they were made (the
// first still open is the main window), and those closed but not yet freed:
// a closed window is freed only once none of its procedures is running.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/win32/form_window.h"

namespace toolkit::win32 {

class WindowRegistry {
 public:
  explicit WindowRegistry(WindowServices& services) : services_(services) {}
  ~WindowRegistry();
  WindowRegistry(const WindowRegistry&) = delete;
  WindowRegistry& operator=(const WindowRegistry&) = delete;

  // A window for the form, made once; null when it has one already.
  FormWindow* Open(Form& form);
  FormWindow* Find(const Form& form) const;
  bool IsOpenForm(HWND handle) const;
  const std::vector<std::unique_ptr<FormWindow>>& Open() const { return open_; }

  // The first window made that is still open: the main window.
  HWND Owner() const;
  // A box opens in front of the window the user works in, which owns it and
  // so stays beneath it: the program's window that was active last, while
  // it is on the screen, else the main window.
  HWND BoxOwner() const;

  void Close(FormWindow* window);
  void CloseAll();
  void FreeClosed();

 private:
  WindowServices& services_;
  std::vector<std::unique_ptr<FormWindow>> open_;
  std::vector<std::unique_ptr<FormWindow>> closed_;
};

}  // namespace toolkit::win32
