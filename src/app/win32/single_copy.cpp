#include "single_copy.h"

#include "toolkit/win32/form_window.h"

namespace app {

namespace {

// "Local\" keeps the name to the user's own session (fast user switching
// and terminal services give each session its copy); Windows XP has it.
constexpr char kMutexName[] = "Local\\VornelScreenNameAnimator.SingleCopy";
constexpr int kWaitForRunningCopyMs = 3000;
constexpr int kLookEveryMs = 50;

}  // namespace

SingleCopy::SingleCopy() {
  mutex_ = ::CreateMutexA(nullptr, FALSE, kMutexName);
  first_ = !(mutex_ && ::GetLastError() == ERROR_ALREADY_EXISTS);
}

SingleCopy::~SingleCopy() {
  if (mutex_) ::CloseHandle(mutex_);
}

void BringRunningCopyToFront(const std::string& mainCaption) {
  for (int waited = 0; waited <= kWaitForRunningCopyMs; waited += kLookEveryMs) {
    const HWND main = ::FindWindowA(toolkit::win32::kFormClassName, mainCaption.c_str());
    if (main) {
      if (::IsIconic(main)) ::ShowWindow(main, SW_RESTORE);
      // A box the running copy has open takes the keyboard in its stead
      // (not a hidden window it owns, such as a tooltip).
      HWND target = ::GetLastActivePopup(main);
      if (!target || !::IsWindowVisible(target) || !::IsWindowEnabled(target)) target = main;
      ::SetForegroundWindow(target);
      return;
    }
    ::Sleep(kLookEveryMs);
  }
}

}  // namespace app
