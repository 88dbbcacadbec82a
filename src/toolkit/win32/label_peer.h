// A label, painted by its form window: a transparent back, the caption in
// its colour (underlined when asked), centred when designed so, in a box
// fitted to the caption. It takes the mouse and has a tooltip. A label
// button also has a window of its own over that box, for the keyboard and
// screen readers (see label_button_window.h).
#pragma once

#include "toolkit/label.h"
#include "toolkit/win32/peer.h"

namespace toolkit::win32 {

class LabelPeer final : public Peer {
 public:
  LabelPeer(FormWindow& window, Label& label, UINT_PTR toolId) : Peer(window), label_(label), toolId_(toolId) {}

  // Gives a label button its window (a plain label makes none); the form
  // window does it once its other controls exist, so the buttons come last
  // when tabbing.
  void CreateButtonWindow(int id);

  Control& Model() const override { return label_; }
  void OnPropertyChanged(Control& control, Property property) override;

  void Paint(HDC dc) override;
  RECT HitRect() const override { return label_.Visible() ? shown_ : RECT{}; }
  void MouseDown() override { label_.UserMouseDown(); }
  void MouseUp() override { label_.UserMouseUp(); }
  void Click() override { label_.UserClick(); }
  void MouseMove() override { label_.UserMouseMove(); }

  HWND Native() const override { return button_; }
  bool PaintedByForm() const override { return true; }
  void OnCommand(UINT code) override;
  // Paints the button's window: what the form shows there, and the focus
  // cue when the system asks for it.
  void DrawItem(const DRAWITEMSTRUCT& item);

 private:
  // The designed box, widened to the caption when the caption is wider.
  RECT Fitted() const;
  HFONT FontNow() const;
  void PlaceButtonWindow();

  Label& label_;
  UINT_PTR toolId_;
  RECT shown_{};
  HWND button_ = nullptr;
};

}  // namespace toolkit::win32
