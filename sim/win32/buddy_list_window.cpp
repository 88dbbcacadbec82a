/*
 * Puts up the messenger's main window: a registered class whose procedure finds the C++ object
 * through the window's user data, a menu bar from CreateBuddyListMenu, and a paint that draws the
 * display form in a yellow band over four empty groups. The object learns its handle during
 * creation, at WM_NCCREATE, and forgets it at WM_NCDESTROY, where it then tells its owner the
 * window is gone. Setting the display form changes both the title and the painted name.
 */
#include "sim/win32/buddy_list_window.h"

#include "sim/win32/buddy_list_menu.h"

namespace messenger_sim {
namespace {

constexpr int kNameFontHeight = 48;
// Right of the animator's main window and above its other two windows, so a
// person (and a screenshot) sees both side by side.
constexpr int kLeft = 430, kTop = 38, kWidth = 420, kHeight = 260;

// Registered once per process; later registrations find it there.
bool RegisterBuddyListClass(WNDPROC procedure) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  // GetClassInfoExA fills windowClass when the class already exists in this module, and
  // registration is then skipped.
  if (GetClassInfoExA(instance, kBuddyListClass, &windowClass)) return true;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = kBuddyListClass;
  return RegisterClassExA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HFONT MakeFont(int height, int weight) {
  return CreateFontA(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
}

// Draws `text` in `area`, placed by `align`, with a font at most `height` pixels high,
// smaller when that is needed to fit the width.
void DrawFitted(HDC dc, const std::string& text, RECT area, int height, int weight, COLORREF color, UINT align) {
  const int available = area.right - area.left;
  HFONT font = MakeFont(height, weight);
  HGDIOBJ previous = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  // Shrinks in proportion: text 600 pixels wide in a 400-pixel area at height 48 is redrawn at
  // MulDiv(48, 400, 600) = 32. The cx > 0 test keeps the divisor nonzero.
  if (extent.cx > available && extent.cx > 0) {
    SelectObject(dc, previous);
    DeleteObject(font);
    font = MakeFont(MulDiv(height, available, extent.cx), weight);
    previous = SelectObject(dc, font);
  }
  SetTextColor(dc, color);
  SetBkMode(dc, TRANSPARENT);
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &area, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
  DeleteObject(font);
}

}  // namespace

BuddyListWindow::~BuddyListWindow() {
  if (!window_) return;
  // The user data is cleared first, so the destruction messages fall to DefWindowProcA instead of
  // reaching this object, and onClosed does not run.
  SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

bool BuddyListWindow::Create(const std::string& displayForm, bool activate) {
  if (!RegisterBuddyListClass(&BuddyListWindow::Procedure)) return false;
  displayForm_ = displayForm;
  const std::string title = displayForm_ + kBuddyListTitleSuffix;
  // The handle is not taken from the return value; Procedure stores it in window_ at WM_NCCREATE,
  // which is why the check below reads window_.
  CreateWindowExA(0, kBuddyListClass, title.c_str(), WS_OVERLAPPEDWINDOW, kLeft, kTop, kWidth, kHeight, nullptr,
                  CreateBuddyListMenu(), GetModuleHandleA(nullptr), this);
  if (!window_) return false;
  ShowWindow(window_, activate ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE);
  UpdateWindow(window_);
  return true;
}

void BuddyListWindow::SetDisplayForm(const std::string& displayForm) {
  displayForm_ = displayForm;
  if (!window_) return;
  SetWindowTextA(window_, (displayForm_ + kBuddyListTitleSuffix).c_str());
  InvalidateRect(window_, nullptr, TRUE);
}

LRESULT CALLBACK BuddyListWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    // The `this` passed as the creation parameter arrives here, before WM_CREATE, and is stored so
    // later messages can find the object.
    auto* self = static_cast<BuddyListWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->window_ = window;
  }
  auto* self = reinterpret_cast<BuddyListWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  // Messages before WM_NCCREATE, and any after the user data is cleared, go to the default
  // procedure.
  if (!self) return DefWindowProcA(window, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT BuddyListWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND window = window_;
  switch (message) {
    case WM_COMMAND:
      // A menu choice, or the same command sent by another program.
      if (lParam == 0 && LOWORD(wParam) == kFormatCommandId) {
        if (handlers_.onFormatCommand) handlers_.onFormatCommand();
        return 0;
      }
      if (lParam == 0 && (LOWORD(wParam) == kSignOffCommandId || LOWORD(wParam) == kExitCommandId)) {
        DestroyWindow(window);
        return 0;
      }
      break;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_NCDESTROY: {
      // State is cleared before DefWindowProcA and onClosed, so a handler that checks Handle()
      // sees null; onClosed runs last, after the default processing.
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      window_ = nullptr;
      const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
      if (handlers_.onClosed) handlers_.onClosed();
      return result;
    }
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void BuddyListWindow::Paint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window_, &paint);
  RECT client;
  GetClientRect(window_, &client);

  // A band with the display form, big enough to follow from a screenshot.
  RECT band{client.left, client.top, client.right, client.top + 110};
  HBRUSH bandBrush = CreateSolidBrush(RGB(255, 236, 140));
  FillRect(dc, &band, bandBrush);
  DeleteObject(bandBrush);
  RECT name{band.left + 10, band.top, band.right - 10, band.bottom};
  DrawFitted(dc, displayForm_, name, kNameFontHeight, FW_BOLD, RGB(0, 0, 128), DT_CENTER);

  const char* groups[] = {"Buddies (0/0)", "Family (0/0)", "Co-Workers (0/0)", "Offline (0/0)"};
  // Group lines start 12 pixels under the 110-pixel band, at 122, then 146, 170 and 194, each 22
  // high on a 24-pixel pitch.
  int top = band.bottom + 12;
  for (const char* group : groups) {
    RECT line{client.left + 16, top, client.right - 16, top + 22};
    DrawFitted(dc, group, line, 15, FW_NORMAL, RGB(64, 64, 64), DT_LEFT);
    top += 24;
  }
  EndPaint(window_, &paint);
}

}  // namespace messenger_sim
