// The native window of one loaded form: a borderless black pop-up at the
// form's designed place, a child control for each text box, list, option
// button and scroll bar, and the pictures and labels painted by the window
// itself in the form's control order (later ones on top). It routes the
// children's notifications and the mouse to the peers.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "toolkit/dpi_scale.h"
#include "toolkit/form.h"
#include "toolkit/win32/cover_windows.h"
#include "toolkit/win32/exception_barrier.h"
#include "toolkit/win32/gdi_resources.h"
#include "toolkit/win32/label_tooltips.h"
#include "toolkit/win32/modal_timers.h"
#include "toolkit/win32/native_refresh.h"
#include "toolkit/win32/peer.h"

namespace toolkit::win32 {

// The window class of every form window: another copy of the program finds
// this one's windows by it.
inline constexpr char kFormClassName[] = "AnimatorForm";

// What every form window shares with the backend.
struct WindowServices {
  GdiResources& gdi;
  ExceptionBarrier& barrier;
  ModalTimers& timers;
  NativeRefresh& refresh;
  // Window procedures of form windows running now; a form window is freed
  // only when none is.
  int activeProcedures = 0;
  // The form window that was active last: a box opens over it.
  HWND lastActive = nullptr;
};

class FormWindow {
 public:
  // Creates the window, hidden, with its controls in their model state.
  FormWindow(Form& form, WindowServices& services);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  HWND Handle() const { return hwnd_; }
  // The form while the window shows it; nullptr once closed.
  Form* Model() const { return form_; }
  bool Closed() const { return form_ == nullptr; }

  void SetVisible(bool visible);
  void UpdateCaption();
  // Detaches the peers and destroys the window; nothing reaches the model
  // from it afterwards. Safe from inside the window's own handlers.
  void Close();

  HWND NativeOf(const Control& control) const;

  // The resolution of the screen the window is on: the form's designed
  // pixels are shown scaled to it.
  const DpiScale& Scale() const { return scale_; }
  // A place in the form's designed pixels, in the window's client pixels.
  RECT OnScreen(const Rect& designed) const {
    const Rect r = scale_.ToScreen(designed);
    return RECT{r.left, r.top, r.left + r.width, r.top + r.height};
  }

  // --- for the peers ---
  GdiResources& Gdi() { return services_.gdi; }
  const FontSet& Fonts() { return services_.gdi.Fonts(scale_.Dpi()); }
  ModalTimers& Timers() { return services_.timers; }
  // The peer's control lags behind its model from now until the backend
  // brings it up to date (see NativeRefresh).
  void Stale(Peer& peer) {
    if (!Closed()) services_.refresh.Queue(peer);
  }
  LabelTooltips* Tooltips() { return tooltips_.get(); }
  void Repaint(const RECT& area);
  // A control moved, appeared or disappeared: the pictures' cover of the
  // child controls is worked out again.
  void LayoutChanged();
  // Paints the pictures and labels of `area` (client pixels) into `dc`,
  // with the area's top-left corner at `at`.
  void Render(HDC dc, const RECT& area, POINT at);
  // False once the form is closed or the program is ending: no more input
  // goes to the model.
  bool TakesInput() const { return form_ && !services_.barrier.Pending(); }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void CreatePeers();
  void ForgetPeers();
  Peer* PeerAt(POINT point) const;
  Peer* PeerOfChild(HWND child) const;
  void MouseButton(UINT message, POINT point);
  void MouseMoved(POINT point);
  void Activated(bool active);
  void DialogCommand(WORD id);
  void DpiChanged(int dpi, const RECT& suggested);
  void PlaceChanged(const WINDOWPOS& position);

  Form* form_;
  WindowServices& services_;
  DpiScale scale_;
  HWND hwnd_ = nullptr;
  std::vector<std::unique_ptr<Peer>> peers_;  // in the form's control order
  std::unique_ptr<CoverWindows> covers_;
  std::unique_ptr<LabelTooltips> tooltips_;
  bool laidOut_ = false;  // every peer has its first state
  Peer* pressed_ = nullptr;  // the drawn control that has the mouse captured
  HWND lastFocus_ = nullptr;
  bool moving_ = false;  // inside the system's move loop
  // Where the program put the window, and whether it still holds it there:
  // from the window's showing until the user first presses the mouse on it
  // (a drag starts so), no move but the program's own is the user's. Under
  // Wine a window manager that frames the window as it first shows can leave
  // Wine with a place the window is not at (an earlier configure event read
  // through the new frame, at the screen's corner): the window then shows
  // where it was put while every click lands beside it. Such a move is
  // undone, which puts the two back in agreement.
  POINT placed_{};
  bool holdingPlace_ = false;
};

}  // namespace toolkit::win32
