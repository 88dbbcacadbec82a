// The parts of child controls that a picture made after them lies in front
// of. A window region on the child would do on Windows, but Wine does not
// clip a child window to its region, so small windows above the child show
// the form's own painting there instead. The children clip these siblings
// out of their painting; the mouse over them goes to the form.
#pragma once

#include <windows.h>

#include <vector>

namespace toolkit::win32 {

class FormWindow;

class CoverWindows {
 public:
  explicit CoverWindows(FormWindow& form) : form_(form) {}
  ~CoverWindows() { Place({}); }
  CoverWindows(const CoverWindows&) = delete;
  CoverWindows& operator=(const CoverWindows&) = delete;

  // One cover for each area (the form's client pixels), above every child.
  void Place(const std::vector<RECT>& areas);
  // Repaints what the covers show of this area of the form.
  void Invalidate(const RECT& area);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  FormWindow& form_;
  std::vector<RECT> areas_;
  std::vector<HWND> windows_;
};

}  // namespace toolkit::win32
