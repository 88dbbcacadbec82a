#include "toolkit/win32/keyboard_keeper.h"

#include <utility>

#include "toolkit/win32/window_kinds.h"

namespace toolkit::win32 {

void KeyboardKeeper::TakeBack(DWORD process, bool workEnds) {
  HWND before = workEnds ? std::exchange(ownerAtStart_, nullptr) : ownerAtStart_;
  if (!before) return;
  HWND now = ::GetForegroundWindow();
  if (now == before) return;
  if (now) {
    DWORD nowProcess = 0;
    if (!IsOfThisThread(now)) ::GetWindowThreadProcessId(now, &nowProcess);
    if (IsOfThisThread(now) || process == 0 || nowProcess != process) {
      // The user went there: it is what the keyboard goes back to from now.
      if (!workEnds) ownerAtStart_ = now;
      return;
    }
  }
  // Mid-work only for another program: the program's own windows would
  // also get it back from a messenger window that took it after the user
  // clicked into a third program, before a pass could see that click.
  if (!workEnds && IsOfThisThread(before)) return;
  if (!::IsWindow(before) || !::IsWindowVisible(before)) return;
  // A window of that program (one of its notices had the keyboard when the
  // work began) never gets it: that would take it from the window the work
  // is being done in.
  DWORD beforeProcess = 0;
  ::GetWindowThreadProcessId(before, &beforeProcess);
  if (process != 0 && beforeProcess == process) return;
  // A box opened over one of this program's windows takes it in its stead.
  HWND target = before;
  if (IsOfThisThread(target) && !::IsWindowEnabled(target)) target = ::GetWindow(target, GW_ENABLEDPOPUP);
  if (target) ::SetForegroundWindow(target);
}

}  // namespace toolkit::win32
