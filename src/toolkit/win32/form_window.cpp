#include "toolkit/win32/form_window.h"

#include "toolkit/kept_inside.h"
#include "toolkit/win32/dpi.h"
#include "toolkit/win32/gdi_scopes.h"
#include "toolkit/win32/label_button_window.h"
#include "toolkit/win32/label_peer.h"
#include "toolkit/win32/peer_factory.h"

#include <algorithm>

namespace toolkit::win32 {
namespace {

constexpr const char* kClassName = kFormClassName;
// Child identifiers start above IDOK and IDCANCEL, which the dialog keys send.
constexpr int kFirstChildId = 100;
// Posted to a form window whose place was changed by neither the program
// nor the user, to put it back once the change has been handled.
constexpr UINT kWmPutBack = WM_APP + 0x41;

void RegisterFormClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof existing;
  if (::GetClassInfoExA(instance, kClassName, &existing)) return;
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
  windowClass.hIcon = ::LoadIconA(instance, MAKEINTRESOURCEA(1));
  windowClass.lpszClassName = kClassName;
  ::RegisterClassExA(&windowClass);
}

POINT PointOf(LPARAM lParam) { return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }

}  // namespace

FormWindow::FormWindow(Form& form, WindowServices& services) : form_(&form), services_(services) {
  HINSTANCE instance = ::GetModuleHandleA(nullptr);
  RegisterFormClass(instance, &Procedure);
  // At its designed place scaled to the screen's resolution, or as near as
  // the work area of the screen it would be on lets it (a small screen): the
  // model then has that place, in designed pixels.
  const Rect designed = form.Bounds();
  scale_ = DpiScale(SystemDpi());
  Rect place = scale_.WindowToScreen(designed);
  RECT wanted{place.left, place.top, place.left + place.width, place.top + place.height};
  HMONITOR screen = ::MonitorFromRect(&wanted, MONITOR_DEFAULTTONEAREST);
  if (const int dpi = MonitorDpi(screen); dpi != scale_.Dpi()) {
    scale_ = DpiScale(dpi);
    place = scale_.WindowToScreen(designed);
  }
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (::GetMonitorInfoA(screen, &monitor)) {
    const RECT& work = monitor.rcWork;
    place = KeptInside(place, {work.left, work.top, work.right - work.left, work.bottom - work.top});
    form.SetBounds({scale_.FromScreen(place.left), scale_.FromScreen(place.top), designed.width, designed.height});
  }
  // No frame, no title bar, no taskbar button; the skin draws the rest.
  ::CreateWindowExA(WS_EX_TOOLWINDOW, kClassName, form.Caption().c_str(), WS_POPUP | WS_CLIPCHILDREN, place.left,
                    place.top, place.width, place.height, nullptr, nullptr, instance, this);
  if (!hwnd_) return;
  placed_ = POINT{place.left, place.top};
  tooltips_ = std::make_unique<LabelTooltips>(hwnd_);
  covers_ = std::make_unique<CoverWindows>(*this);
  CreatePeers();
}

FormWindow::~FormWindow() {
  ForgetPeers();
  form_ = nullptr;
  tooltips_.reset();
  covers_.reset();
  if (hwnd_) ::DestroyWindow(hwnd_);
}

void FormWindow::CreatePeers() {
  PeerNumbering numbering{kFirstChildId};
  for (Control* control : form_->Controls()) {
    std::unique_ptr<Peer> peer = MakePeer(*this, *control, numbering);
    if (!peer) continue;
    control->AttachPeer(peer.get());
    peers_.push_back(std::move(peer));
  }
  // The label buttons' windows come after every other control, so Tab
  // reaches them last, in reading order: by row, then from the left.
  std::vector<LabelPeer*> labels;
  for (auto& peer : peers_)
    if (auto* label = dynamic_cast<LabelPeer*>(peer.get())) labels.push_back(label);
  std::stable_sort(labels.begin(), labels.end(), [](const LabelPeer* a, const LabelPeer* b) {
    const Rect x = a->Model().Bounds(), y = b->Model().Bounds();
    return x.top != y.top ? x.top < y.top : x.left < y.left;
  });
  for (LabelPeer* label : labels) label->CreateButtonWindow(numbering.nextChildId++);
  for (auto& peer : peers_) peer->MirrorAll();
  laidOut_ = true;
  LayoutChanged();
}

void FormWindow::SetVisible(bool visible) {
  if (!hwnd_) return;
  if (visible) holdingPlace_ = true;
  ::ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE);
}

// A move while the window holds its place is put back (see holdingPlace_);
// any other is where the window is from now on.
void FormWindow::PlaceChanged(const WINDOWPOS& position) {
  if ((position.flags & SWP_NOMOVE) || (position.x == placed_.x && position.y == placed_.y)) return;
  if (holdingPlace_ && !moving_)
    ::PostMessageA(hwnd_, kWmPutBack, 0, 0);
  else
    placed_ = POINT{position.x, position.y};
}

void FormWindow::UpdateCaption() {
  if (hwnd_ && form_) ::SetWindowTextA(hwnd_, form_->Caption().c_str());
}

void FormWindow::ForgetPeers() {
  for (auto& peer : peers_) services_.refresh.Forget(*peer);
}

void FormWindow::Close() {
  ForgetPeers();
  if (form_) {
    for (auto& peer : peers_) {
      peer->Model().AttachPeer(nullptr);
      peer->Closing();
    }
  }
  form_ = nullptr;
  pressed_ = nullptr;
  tooltips_.reset();
  covers_.reset();
  if (hwnd_) ::DestroyWindow(hwnd_);
}

HWND FormWindow::NativeOf(const Control& control) const {
  if (Closed()) return nullptr;
  for (const auto& peer : peers_)
    if (&peer->Model() == &control) return peer->Native();
  return nullptr;
}

void FormWindow::Repaint(const RECT& area) {
  if (!hwnd_) return;
  ::InvalidateRect(hwnd_, &area, FALSE);
  if (covers_) covers_->Invalidate(area);
  for (const auto& peer : peers_)
    if (HWND child = peer->Native(); child && peer->PaintedByForm()) InvalidateLabelButtonPart(child, hwnd_, area);
}

// A picture made after a child control lies in front of it.
void FormWindow::LayoutChanged() {
  if (!hwnd_ || !laidOut_ || !covers_) return;
  std::vector<RECT> covered;
  for (std::size_t i = 0; i < peers_.size(); ++i) {
    if (!peers_[i]->Native() || peers_[i]->PaintedByForm() || !peers_[i]->Model().Visible()) continue;
    const RECT place = OnScreen(peers_[i]->Model().Bounds());
    for (std::size_t j = i + 1; j < peers_.size(); ++j) {
      if (!peers_[j]->Covers() || !peers_[j]->Model().Visible()) continue;
      const RECT cover = OnScreen(peers_[j]->Model().Bounds());
      RECT overlap;
      if (::IntersectRect(&overlap, &place, &cover)) covered.push_back(overlap);
    }
  }
  covers_->Place(covered);
}

Peer* FormWindow::PeerAt(POINT point) const {
  for (auto it = peers_.rbegin(); it != peers_.rend(); ++it) {
    const RECT area = (*it)->HitRect();
    if (::PtInRect(&area, point)) return it->get();
  }
  return nullptr;
}

Peer* FormWindow::PeerOfChild(HWND child) const {
  if (!child) return nullptr;
  for (const auto& peer : peers_)
    if (peer->Native() == child) return peer.get();
  return nullptr;
}

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* created = reinterpret_cast<FormWindow*>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    created->hwnd_ = window;
  }
  auto* self = reinterpret_cast<FormWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!self) return ::DefWindowProcA(window, message, wParam, lParam);
  WindowServices& services = self->services_;
  ++services.activeProcedures;
  LRESULT result = 0;
  bool answered = false;
  services.barrier.Guard([&] {
    result = self->Handle(message, wParam, lParam);
    answered = true;
  });
  --services.activeProcedures;
  if (!answered && message == WM_PAINT) ::ValidateRect(window, nullptr);
  return result;
}

LRESULT FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = ::BeginPaint(hwnd_, &paint);
      Render(dc, paint.rcPaint, POINT{paint.rcPaint.left, paint.rcPaint.top});
      ::EndPaint(hwnd_, &paint);
      return 0;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      ::SetTextColor(dc, kBoxTextColor);
      ::SetBkColor(dc, kBoxBackColor);
      ::SetBkMode(dc, OPAQUE);
      return reinterpret_cast<LRESULT>(services_.gdi.BoxBrush());
    }
    case WM_COMMAND:
      if (Peer* peer = PeerOfChild(reinterpret_cast<HWND>(lParam))) {
        if (TakesInput()) peer->OnCommand(HIWORD(wParam));
      } else if (lParam == 0 && HIWORD(wParam) == 0) {
        DialogCommand(LOWORD(wParam));
      }
      return 0;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (auto* label = dynamic_cast<LabelPeer*>(PeerOfChild(item->hwndItem))) label->DrawItem(*item);
      return TRUE;
    }
    case WM_HSCROLL:
      if (Peer* peer = PeerOfChild(reinterpret_cast<HWND>(lParam)); peer && TakesInput())
        peer->OnScroll(static_cast<int>(LOWORD(wParam)));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      if (tooltips_) tooltips_->Relay(message, wParam, lParam);
      MouseButton(message, PointOf(lParam));
      return 0;
    case WM_MOUSEMOVE:
      if (tooltips_) tooltips_->Relay(message, wParam, lParam);
      MouseMoved(PointOf(lParam));
      return 0;
    case WM_CAPTURECHANGED:
      pressed_ = nullptr;
      return 0;
    case WM_WINDOWPOSCHANGED:
      PlaceChanged(*reinterpret_cast<const WINDOWPOS*>(lParam));
      return ::DefWindowProcA(hwnd_, message, wParam, lParam);
    case kWmPutBack: {
      RECT now;
      if (holdingPlace_ && ::GetWindowRect(hwnd_, &now) && (now.left != placed_.x || now.top != placed_.y))
        ::SetWindowPos(hwnd_, nullptr, placed_.x, placed_.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_CLOSE:
      // Alt+F4 or another program's close: the form unloads, as when the
      // program unloads it (the main window's Unload ends the program).
      if (TakesInput()) form_->Unload();
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) services_.lastActive = hwnd_;
      Activated(LOWORD(wParam) != WA_INACTIVE);
      return 0;
    case WM_SETFOCUS:
      Activated(true);
      return 0;
    case WM_ENTERSIZEMOVE:
      // The system's move loop runs instead of the program's: the timers go on.
      if (!moving_) services_.timers.Enter();
      moving_ = true;
      holdingPlace_ = false;
      return 0;
    case WM_EXITSIZEMOVE:
      if (moving_) services_.timers.Leave();
      moving_ = false;
      return 0;
    case kWmDpiChanged:
      DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_NCDESTROY: {
      if (moving_) services_.timers.Leave();
      moving_ = false;
      HWND window = hwnd_;
      ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      hwnd_ = nullptr;
      return ::DefWindowProcA(window, message, wParam, lParam);
    }
    default:
      return ::DefWindowProcA(hwnd_, message, wParam, lParam);
  }
}

void FormWindow::Render(HDC target, const RECT& area, POINT at) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return;
  // Drawn off screen, then copied: no flicker while labels change.
  MemoryDc dc(target);
  const OwnedGdi<HBITMAP> surface(::CreateCompatibleBitmap(target, width, height));
  Selected drawnOn(dc, surface.get());
  ::SetViewportOrgEx(dc, -area.left, -area.top, nullptr);
  ::FillRect(dc, &area, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  if (form_) {
    for (auto& peer : peers_) {
      const int saved = ::SaveDC(dc);
      peer->Paint(dc);
      ::RestoreDC(dc, saved);
    }
  }
  ::BitBlt(target, at.x, at.y, width, height, dc, area.left, area.top, SRCCOPY);
}

// Down: the control under the pointer takes the mouse. Up: it gets the
// release wherever the pointer is, and a click when the pointer is still on
// it, whichever button it was, as the labels' events are raised for any
// mouse button. Each model call may close the window, so each is checked.
void FormWindow::MouseButton(UINT message, POINT point) {
  if (!TakesInput()) return;
  const bool down = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
  if (down) {
    holdingPlace_ = false;  // the user may drag it from here on
    Peer* hit = PeerAt(point);
    if (!hit) return;
    pressed_ = hit;
    ::SetCapture(hwnd_);
    hit->MouseDown();
    return;
  }
  Peer* released = pressed_;
  if (!released) return;
  pressed_ = nullptr;
  if (::GetCapture() == hwnd_) ::ReleaseCapture();
  released->MouseUp();
  if (TakesInput() && PeerAt(point) == released) released->Click();
}

void FormWindow::MouseMoved(POINT point) {
  if (!TakesInput()) return;
  if (Peer* target = pressed_ ? pressed_ : PeerAt(point)) target->MouseMove();
}

// Moved to a screen of another resolution (or the resolution changed): the
// window takes the place the system suggests, which keeps it under the
// pointer while dragged, and every control its size at the new resolution.
void FormWindow::DpiChanged(int dpi, const RECT& suggested) {
  if (!hwnd_ || !form_ || dpi <= 0 || dpi == scale_.Dpi()) return;
  scale_ = DpiScale(dpi);
  const Rect size = scale_.WindowToScreen(form_->Bounds());
  placed_ = POINT{suggested.left, suggested.top};
  ::SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, size.width, size.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  for (auto& peer : peers_) peer->DpiChanged();
  LayoutChanged();
  ::InvalidateRect(hwnd_, nullptr, FALSE);
}

// Enter (IDOK) and Esc (IDCANCEL), as the dialog keys send them. Enter
// presses the label button that has the focus, else the form's default
// button; Esc presses its cancel button.
void FormWindow::DialogCommand(WORD id) {
  if (!TakesInput()) return;
  if (id == IDOK) {
    if (auto* label = dynamic_cast<LabelPeer*>(PeerOfChild(::GetFocus())))
      label->Click();
    else
      form_->UserPressedEnter();
  } else if (id == IDCANCEL) {
    form_->UserPressedEscape();
  }
}

// Like a dialog: the focus goes back to the control that had it, else to
// the first one that takes it.
void FormWindow::Activated(bool active) {
  if (!hwnd_) return;
  if (!active) {
    HWND focus = ::GetFocus();
    if (focus && ::IsChild(hwnd_, focus)) lastFocus_ = focus;
    return;
  }
  HWND target = lastFocus_ && ::IsWindow(lastFocus_) && ::IsChild(hwnd_, lastFocus_) &&
                        ::IsWindowEnabled(lastFocus_) && ::IsWindowVisible(lastFocus_)
                    ? lastFocus_
                    : ::GetNextDlgTabItem(hwnd_, nullptr, FALSE);
  if (target) ::SetFocus(target);
}

}  // namespace toolkit::win32
