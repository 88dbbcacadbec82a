// A peer mirrors one model control on a form window: the model tells it of
// each property change; the form window hands it the user's input for that
// control. Drawn peers (pictures, labels) are painted and hit-tested by the
// form window; native peers own a child control.
#pragma once

#include <windows.h>

#include "toolkit/control.h"

namespace toolkit::win32 {

class FormWindow;
class NativeRefresh;

class Peer : public ControlPeer {
 public:
  explicit Peer(FormWindow& window) : window_(window) {}
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  virtual Control& Model() const = 0;

  // Sends every property through OnPropertyChanged once: the first state
  // takes the same path as every later change.
  void MirrorAll();

  // The form window is closing; the model is out of reach from here on.
  virtual void Closing() {}

  // The form window now shows the form at another screen resolution.
  virtual void DpiChanged() { OnPropertyChanged(Model(), Property::Bounds); }

  // Writes what changed in the model since the peer queued itself with the
  // backend's NativeRefresh (peers whose controls are costly to write).
  virtual void BringUpToDate() {}

  // --- native peers ---
  virtual HWND Native() const { return nullptr; }
  // The notifications the form window receives from the child.
  virtual void OnCommand(UINT /*code*/) {}
  virtual void OnScroll(int /*code*/) {}

  // --- drawn peers ---
  // Pictures hide the parts of native controls made before them.
  virtual bool Covers() const { return false; }
  // Drawn by the form even where it has a child window (a label button's).
  virtual bool PaintedByForm() const { return false; }
  virtual void Paint(HDC /*dc*/) {}
  // Where the mouse finds it, in the form's client pixels; empty: nowhere.
  virtual RECT HitRect() const { return RECT{}; }
  virtual void MouseDown() {}
  virtual void MouseUp() {}
  virtual void Click() {}
  virtual void MouseMove() {}

 protected:
  FormWindow& window_;

 private:
  friend class NativeRefresh;
  bool queued_ = false;  // listed with NativeRefresh
};


}  // namespace toolkit::win32
