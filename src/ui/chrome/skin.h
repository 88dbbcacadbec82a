// The look the three windows share: a window moves when its title strip or
// body is pressed, and its label buttons answer the mouse with a press colour
// and a hover underline that a move over the body takes away again.
#pragma once

#include <vector>

#include "automation/window_system.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"

namespace ui {

// Starts the window system's own move of one of the program's windows with
// the pointer. Only the program's windows are moved; nothing here reaches the
// messenger.
class WindowDragger {
 public:
  explicit WindowDragger(wsys::WindowSystem& windows) : windows_(windows) {}
  void StartMove(const toolkit::Form& form) const;

 private:
  wsys::WindowSystem& windows_;
};

struct SkinParts {
  toolkit::PictureBox& titleStrip;
  toolkit::PictureBox& body;
  // The label buttons in the order a move over the body clears them.
  std::vector<toolkit::Label*> labelButtons;
};

// Wires the mouse handlers of the strip, the body and the label buttons.
void WireSkin(toolkit::Form& form, const SkinParts& parts, const WindowDragger& dragger);

}  // namespace ui
