// A picture box: shows a bitmap, sized to it; can hold other controls.
#pragma once

#include "toolkit/control.h"

namespace toolkit {

class PictureBox : public Control {
 public:
  explicit PictureBox(std::string name, std::string bitmap = {})
      : Control(std::move(name)), bitmap_(std::move(bitmap)) {}

  // The name of the bitmap resource it shows; empty for a plain black box.
  const std::string& Bitmap() const { return bitmap_; }

  Event onMouseDown, onMouseMove;

  void UserMouseDown() {
    if (Enabled() && onMouseDown) onMouseDown();
  }
  void UserMouseMove() {
    if (Enabled() && onMouseMove) onMouseMove();
  }

 private:
  std::string bitmap_;
};

}  // namespace toolkit
