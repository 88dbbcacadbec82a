// A picture box, painted by its form window: the bitmap resource it names,
// or a black box. Pictures take the mouse for moving the window.
#pragma once

#include "toolkit/picture_box.h"
#include "toolkit/win32/peer.h"

namespace toolkit::win32 {

class PicturePeer final : public Peer {
 public:
  PicturePeer(FormWindow& window, PictureBox& picture) : Peer(window), picture_(picture) {}

  Control& Model() const override { return picture_; }
  void OnPropertyChanged(Control& control, Property property) override;

  bool Covers() const override { return true; }
  void Paint(HDC dc) override;
  RECT HitRect() const override;
  void MouseDown() override { picture_.UserMouseDown(); }
  void MouseMove() override { picture_.UserMouseMove(); }

 private:
  PictureBox& picture_;
  RECT shown_{};  // where it was last shown, to repaint when it moves
};

}  // namespace toolkit::win32
