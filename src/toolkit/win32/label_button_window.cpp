#include "toolkit/win32/label_button_window.h"

namespace toolkit::win32 {
namespace {

WNDPROC systemButtonProcedure = nullptr;

bool IsMouseButtonOrMove(UINT message) {
  return message == WM_MOUSEMOVE || (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK);
}

// A double-click on the form is two presses (its class takes no double
// clicks); the button's class does, so its second press is made a press.
UINT AsFormSees(UINT message) {
  switch (message) {
    case WM_LBUTTONDBLCLK: return WM_LBUTTONDOWN;
    case WM_RBUTTONDBLCLK: return WM_RBUTTONDOWN;
    case WM_MBUTTONDBLCLK: return WM_MBUTTONDOWN;
    default: return message;
  }
}

LRESULT CALLBACK Procedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsMouseButtonOrMove(message)) {
    // BM_CLICK from an accessibility tool arrives here as a press and a
    // release at the button's corner, so it presses the label as a click does.
    POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    HWND form = ::GetParent(button);
    ::MapWindowPoints(button, form, &point, 1);
    return ::SendMessageA(form, AsFormSees(message), wParam, MAKELPARAM(point.x, point.y));
  }
  if (message == WM_ERASEBKGND) return 1;  // the form's painting covers it
  return ::CallWindowProcA(systemButtonProcedure, button, message, wParam, lParam);
}

}  // namespace

HWND CreateLabelButtonWindow(HWND form, int id) {
  HWND button = ::CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | BS_OWNERDRAW, 0, 0, 0,
                                  0, form, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                  ::GetModuleHandleA(nullptr), nullptr);
  if (!button) return nullptr;
  auto previous = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrA(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
  // Every window of the class has the same procedure.
  if (!systemButtonProcedure) systemButtonProcedure = previous;
  return button;
}

void InvalidateLabelButtonPart(HWND button, HWND form, const RECT& area) {
  RECT place;
  if (!::GetWindowRect(button, &place)) return;
  ::MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&place), 2);
  RECT overlap;
  if (!::IntersectRect(&overlap, &area, &place)) return;
  ::OffsetRect(&overlap, -place.left, -place.top);
  ::InvalidateRect(button, &overlap, FALSE);
}

}  // namespace toolkit::win32
