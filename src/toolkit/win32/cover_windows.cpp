/*
 * Keeps one small child window of the form above each given area, so what the form paints there
 * shows in front of the controls beneath. Place rebuilds the set only when the areas change; the
 * form's repaints reach the overlapping covers through Invalidate; each cover's procedure finds
 * the FormWindow in its GWLP_USERDATA to paint the form's pixels and pass the mouse on.
 */
#include "toolkit/win32/cover_windows.h"

#include <algorithm>

#include "toolkit/win32/form_window.h"

namespace toolkit::win32 {
namespace {

constexpr char kClassName[] = "AnimatorCover";

// Same count and, pair by pair, the same corners; two empty lists are equal.
bool SameAreas(const std::vector<RECT>& a, const std::vector<RECT>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const RECT& x, const RECT& y) { return ::EqualRect(&x, &y) != 0; });
}

}  // namespace

void CoverWindows::Place(const std::vector<RECT>& areas) {
  // Also rebuilt when some cover failed to be created, as windows_ is then shorter than the areas.
  if (SameAreas(areas, areas_) && areas.size() == windows_.size()) return;
  for (HWND window : windows_)
    if (::IsWindow(window)) ::DestroyWindow(window);
  windows_.clear();
  areas_ = areas;
  HWND parent = form_.Handle();
  if (!parent || areas.empty()) return;

  HINSTANCE instance = ::GetModuleHandleA(nullptr);
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof existing;
  // Registered by the first Place; later calls find the class.
  if (!::GetClassInfoExA(instance, kClassName, &existing)) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    ::RegisterClassExA(&windowClass);
  }
  for (const RECT& area : areas) {
    HWND window = ::CreateWindowExA(0, kClassName, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, area.left, area.top,
                                    area.right - area.left, area.bottom - area.top, parent, nullptr, instance,
                                    nullptr);
    if (!window) continue;
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&form_));
    ::SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    windows_.push_back(window);
  }
}

void CoverWindows::Invalidate(const RECT& area) {
  for (std::size_t i = 0; i < windows_.size(); ++i) {
    RECT overlap;
    // Cut to this cover, then moved into its client coordinates: area (100,100)-(200,200) over a
    // cover at (150,120) reaching past it gives (0,0)-(50,80).
    if (!::IntersectRect(&overlap, &area, &areas_[i])) continue;
    ::OffsetRect(&overlap, -areas_[i].left, -areas_[i].top);
    ::InvalidateRect(windows_[i], &overlap, FALSE);
  }
}

// Paints what the form paints at its place; passes the mouse to the form.
// It calls nothing of the program's but through the form's procedure.
LRESULT CALLBACK CoverWindows::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* form = reinterpret_cast<FormWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!form) return ::DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case WM_ERASEBKGND:
      // Nothing erased: WM_PAINT fills every pixel it is asked for.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = ::BeginPaint(window, &paint);
      // The cover's corner in form coordinates: Render gets the dirty part in the form's terms and
      // draws it at the cover's own.
      POINT origin{0, 0};
      ::MapWindowPoints(window, ::GetParent(window), &origin, 1);
      RECT area = paint.rcPaint;
      ::OffsetRect(&area, origin.x, origin.y);
      form->Render(dc, area, POINT{paint.rcPaint.left, paint.rcPaint.top});
      ::EndPaint(window, &paint);
      return 0;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: {
      // Signed, as off-window positions can be negative; mapped to the form and sent there, which
      // hit-tests it as its own.
      POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      ::MapWindowPoints(window, ::GetParent(window), &point, 1);
      return ::SendMessageA(::GetParent(window), message, wParam, MAKELPARAM(point.x, point.y));
    }
    default:
      return ::DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace toolkit::win32
