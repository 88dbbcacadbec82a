// Mouse messages turned into clicks the way a button control sees them: a
// button is clicked when the button-up follows a button-down on that same
// button.
#pragma once

#include "platform/window_system.h"

namespace sim {

class ClickTracker {
 public:
  // True when `message` completes a click on `target`.
  bool Feed(wsys::Hwnd target, unsigned message) {
    if (message == wsys::kWmLButtonDown) {
      armed_ = target;
      return false;
    }
    if (message != wsys::kWmLButtonUp) return false;
    const bool clicked = target != 0 && armed_ == target;
    armed_ = 0;
    return clicked;
  }

 private:
  wsys::Hwnd armed_ = 0;  // the button the mouse went down on
};

}  // namespace sim
