#include "toolkit/win32/input_pump.h"

#include "toolkit/win32/win32_message_pump.h"
#include "toolkit/win32/window_kinds.h"

namespace toolkit::win32 {
namespace {

constexpr double kLookEveryMs = 1;

// The user acting on a control: a key, a button of the mouse or its wheel,
// also on a control's scroll bar. Moving the pointer is not.
bool IsUserAction(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
         (message > WM_MOUSEMOVE && message <= WM_MOUSELAST) ||
         (message > WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

bool IsMultiLineEdit(HWND window) {
  char className[16] = {};
  ::GetClassNameA(window, className, sizeof className);
  return lstrcmpiA(className, "Edit") == 0 && (::GetWindowLongPtrA(window, GWL_STYLE) & ES_MULTILINE) != 0;
}

}  // namespace

void InputPump::DispatchPending() {
  barrier_.RethrowPending();
  const double now = PreciseMs();
  refresh_.IfDue(now);
  if (!waitedSinceLook_ && now - lastLookMs_ < kLookEveryMs) return;
  lastLookMs_ = now;
  waitedSinceLook_ = false;
  MSG message;
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) continue;  // nothing of the program's asks to quit this way
    if (IsUserAction(message.message)) refresh_.All();
    if (!DialogKey(message)) {
      ::TranslateMessage(&message);
      ::DispatchMessageA(&message);
    }
    barrier_.RethrowPending();
  }
  // Messages sent by other threads run inside PeekMessage.
  barrier_.RethrowPending();
}

void InputPump::Wait(int maxMs) {
  barrier_.RethrowPending();
  refresh_.All();
  waitedSinceLook_ = true;
  WaitForMessageOrTimeout(maxMs);
}

bool InputPump::DialogKey(MSG& message) {
  if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
  HWND root = ::GetAncestor(message.hwnd, GA_ROOT);
  if (windows_.IsOpenForm(root)) {
    // Esc in a multi-line box is nothing: the box would close its window.
    if (message.wParam == VK_ESCAPE && IsMultiLineEdit(message.hwnd)) return true;
    return ::IsDialogMessageA(root, &message) != 0;
  }
  // A box of this thread's, when a pump runs inside the box's own loop (a
  // timer's transaction): its keys go to it as its loop would send them.
  if (IsOfThisThread(root) && IsBox(root)) return ::IsDialogMessageA(root, &message) != 0;
  return false;
}

}  // namespace toolkit::win32
