/*
 * Opens the messenger's chat window. A registered class's procedure reaches the C++ object through
 * user data. A one-line edit child, made at WM_CREATE, fills the client area within a margin, and
 * its whole text goes to a handler on each change. Creation fails when either window is missing,
 * and the frame is placed to stay inside the work area.
 */
#include "sim/win32/conversation_window.h"

#include <algorithm>

#include "platform/win32/window_text.h"

namespace messenger_sim {
namespace {

constexpr int kEditId = 1;
constexpr int kClientWidth = 300, kClientHeight = 200, kMargin = 8;
// Lower right of a 1024 x 768 screen, clear of the buddy list and of the
// animator's main window at the top left; moved in on a smaller screen.
constexpr int kLeft = 560, kTop = 420;
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;

bool RegisterConversationClass(WNDPROC procedure) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  if (GetClassInfoExA(instance, kConversationClass, &windowClass)) return true;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  // COLOR_BTNFACE + 1 is the system-colour form of a class brush; the + 1 is needed because a zero
  // value would mean no brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kConversationClass;
  return RegisterClassExA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

RECT Placement() {
  RECT frame{0, 0, kClientWidth, kClientHeight};
  // Grows the 300 by 200 client size to the full frame size for this style, so the whole window is
  // what gets fitted to the work area.
  AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  // Keeps kLeft unless the frame would pass the right edge: in a work area 0 to 800 with a frame
  // 320 wide, min(560, 480) gives 480. The max then holds it at work.left when the frame is wider
  // than the area.
  const int left = std::max(static_cast<int>(work.left), std::min(kLeft, static_cast<int>(work.right) - width));
  const int top = std::max(static_cast<int>(work.top), std::min(kTop, static_cast<int>(work.bottom) - height));
  return {left, top, left + width, top + height};
}

}  // namespace

ConversationWindow::~ConversationWindow() {
  if (!window_) return;
  // User data is cleared first, so destruction messages bypass this object while it is being
  // destroyed.
  SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

bool ConversationWindow::Create(bool activate) {
  if (!RegisterConversationClass(&ConversationWindow::Procedure)) return false;
  const RECT place = Placement();
  CreateWindowExA(0, kConversationClass, kConversationTitle, kStyle, place.left, place.top, place.right - place.left,
                  place.bottom - place.top, nullptr, nullptr, GetModuleHandleA(nullptr), this);
  // Both handles are set by the procedure during CreateWindowExA, so either being null means
  // creation failed, including a WM_CREATE that returned -1.
  if (!window_ || !edit_) return false;
  ShowWindow(window_, activate ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE);
  UpdateWindow(window_);
  return true;
}

LRESULT CALLBACK ConversationWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<ConversationWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->window_ = window;
  }
  auto* self = reinterpret_cast<ConversationWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!self) return DefWindowProcA(window, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT ConversationWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND window = window_;
  switch (message) {
    case WM_CREATE:
      // One line: Enter adds nothing, so the text stays what was typed.
      edit_ = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                              kMargin, kMargin, kClientWidth - 2 * kMargin, kClientHeight - 2 * kMargin, window,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)), GetModuleHandleA(nullptr),
                              nullptr);
      if (!edit_) return -1;
      SendMessageA(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
      return 0;
    case WM_SIZE:
      if (edit_)
        MoveWindow(edit_, kMargin, kMargin, std::max(0, LOWORD(lParam) - 2 * kMargin),
                   std::max(0, HIWORD(lParam) - 2 * kMargin), TRUE);
      return 0;
    case WM_SETFOCUS:
      // Whenever the window has the keyboard, the keys go to the box.
      if (edit_) SetFocus(edit_);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == kEditId && HIWORD(wParam) == EN_CHANGE && handlers_.onTextChanged)
        handlers_.onTextChanged(wsys::WindowText(edit_));
      return 0;
    case WM_NCDESTROY:
      // Clearing both handles makes IsOpen false and lets the destructor skip DestroyWindow once
      // the window is gone.
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      window_ = nullptr;
      edit_ = nullptr;
      return DefWindowProcA(window, message, wParam, lParam);
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace messenger_sim
