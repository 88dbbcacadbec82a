// The look the three windows share: a window moves when its title strip or
// body is pressed, and its label buttons answer the mouse with a press colour
// and a hover underline that a move over the body takes away again.
#pragma once

#include <vector>

#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"

namespace ui {

struct SkinParts {
  toolkit::PictureBox& titleStrip;
  toolkit::PictureBox& body;
  // The label buttons in the order a move over the body clears them.
  std::vector<toolkit::Label*> labelButtons;
};

// Wires the mouse handlers of the strip, the body and the label buttons,
// and makes the label buttons buttons for the keyboard too.
void WireSkin(toolkit::Form& form, const SkinParts& parts);

}  // namespace ui
