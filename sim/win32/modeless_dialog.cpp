#include "sim/win32/modeless_dialog.h"

namespace messenger_sim {

ModelessDialog::ModelessDialog(const SimClock& clock, SimLog& log, std::string logName)
    : clock_(clock), log_(log), logName_(std::move(logName)) {}

ModelessDialog::~ModelessDialog() {
  if (!window_) return;
  // The derived part is gone already: the window goes without its handlers
  // (the owner closes its dialogs before dropping them, so this is rare).
  SetWindowLongPtrA(window_, DWLP_USER, 0);
  DestroyWindow(window_);
}

void ModelessDialog::Close() {
  if (window_) DestroyWindow(window_);
}

bool ModelessDialog::ShowIfWaiting(bool activate) {
  if (!window_ || !waitingToShow_) return false;
  waitingToShow_ = false;
  ShowWindow(window_, activate ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE);
  return true;
}

bool ModelessDialog::Create(const wsys::DialogTemplate& dialog, HWND owner) {
  CreateDialogIndirectParamA(GetModuleHandleA(nullptr), dialog.Get(), owner, &ModelessDialog::Procedure,
                             reinterpret_cast<LPARAM>(this));
  waitingToShow_ = window_ != nullptr;
  return window_ != nullptr;
}

INT_PTR CALLBACK ModelessDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<ModelessDialog*>(lParam);
    SetWindowLongPtrA(window, DWLP_USER, lParam);
    self->window_ = window;
  }
  auto* self = reinterpret_cast<ModelessDialog*>(GetWindowLongPtrA(window, DWLP_USER));
  return self ? self->Handle(message, wParam, lParam) : FALSE;
}

INT_PTR ModelessDialog::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit();
      return TRUE;
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_SHOWWINDOW:
      // lParam tells of an owner being minimised or restored; those change
      // what is on screen as much as a direct show or hide.
      if (wParam) {
        watch_.Shown(clock_.NowMs());
      } else {
        watch_.Hidden(clock_.NowMs());
      }
      return FALSE;
    case WM_WINDOWPOSCHANGED: {
      const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (position->flags & SWP_SHOWWINDOW) watch_.Shown(clock_.NowMs());
      if (position->flags & SWP_HIDEWINDOW) watch_.Hidden(clock_.NowMs());
      return FALSE;
    }
    case WM_DESTROY:
      watch_.Hidden(clock_.NowMs());
      log_.WriteVisible(logName_, watch_.VisibleMs(clock_.NowMs()));
      return FALSE;
    case WM_NCDESTROY:
      SetWindowLongPtrA(window_, DWLP_USER, 0);
      window_ = nullptr;
      waitingToShow_ = false;
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace messenger_sim
