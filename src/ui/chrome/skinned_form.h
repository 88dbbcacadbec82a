// The base of the three windows: borderless, with a title strip across the
// top and a body below it, both skin pictures, every other control inside
// the body.
#pragma once

#include <string>

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/picture_box.h"
#include "ui/chrome/look.h"

namespace ui {

class SkinnedForm : public toolkit::Form {
 public:
  // `skin` names the pictures: "<skin>_title" and "<skin>_body". `bounds`
  // is the designed place on the screen and the size; the body takes what
  // the strip leaves (`bodyHeight`, the body picture's own height).
  SkinnedForm(toolkit::Application& app, std::string name, const std::string& skin, toolkit::Rect bounds,
              int bodyHeight)
      : Form(app, std::move(name)), titleStrip("titleStrip", skin + "_title"), body("body", skin + "_body") {
    Register({&titleStrip, &body});
    SetBounds(bounds);
    Place(titleStrip, 0, 0, bounds.width, kBodyTop);
    Place(body, 0, kBodyTop, bounds.width, bodyHeight);
  }

  toolkit::PictureBox titleStrip;
  toolkit::PictureBox body;

 protected:
  // Places a control from the body's top-left corner.
  static void PlaceInBody(toolkit::Control& control, int left, int top, int width, int height) {
    Place(control, left, kBodyTop + top, width, height);
  }
};

}  // namespace ui
