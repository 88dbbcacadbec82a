// A label, painted by its form window: a transparent back, the caption in
// its colour (underlined when asked), centred when designed so, in a box
// fitted to the caption. It takes the mouse and has a tooltip.
#pragma once

#include "toolkit/label.h"
#include "toolkit/win32/peer.h"

namespace toolkit::win32 {

class LabelPeer final : public Peer {
 public:
  LabelPeer(FormWindow& window, Label& label, UINT_PTR toolId) : Peer(window), label_(label), toolId_(toolId) {}

  Control& Model() const override { return label_; }
  void OnPropertyChanged(Control& control, Property property) override;

  void Paint(HDC dc) override;
  RECT HitRect() const override { return label_.Visible() ? shown_ : RECT{}; }
  void MouseDown() override { label_.UserMouseDown(); }
  void MouseUp() override { label_.UserMouseUp(); }
  void Click() override { label_.UserClick(); }
  void MouseMove() override { label_.UserMouseMove(); }

 private:
  // The designed box, widened to the caption when the caption is wider.
  RECT Fitted() const;
  HFONT FontNow() const;

  Label& label_;
  UINT_PTR toolId_;
  RECT shown_{};
};

}  // namespace toolkit::win32
