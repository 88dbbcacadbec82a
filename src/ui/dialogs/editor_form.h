// The custom animation editor's controls and their first state. The editor
// is created anew at each opening; its handlers live in editor_window.cpp.
#pragma once

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/text_box.h"
#include "ui/chrome/look.h"

namespace ui {

class EditorForm : public toolkit::Form {
 public:
  explicit EditorForm(toolkit::Application& app) : Form(app, "editorWindow") {
    Register({&titleStrip, &body, &framesText, &lowerCaseButton, &upperCaseButton, &addReverseButton, &saveButton,
              &cancelButton, &okButton});
    SetBounds({304, 326, 329, 325});
    Place(titleStrip, 0, 0, 329, 35);
    Place(body, 0, 35, 329, 289);
    const auto inBody = [](toolkit::Control& control, int left, int top, int width, int height) {
      Place(control, left, kBodyTop + top, width, height);
    };
    inBody(framesText, 24, 24, 284, 213);
    inBody(lowerCaseButton, 24, 248, 37, 13);
    inBody(upperCaseButton, 72, 248, 39, 13);
    inBody(addReverseButton, 120, 248, 70, 13);
    inBody(saveButton, 200, 248, 29, 13);
    inBody(cancelButton, 240, 248, 39, 13);
    inBody(okButton, 288, 248, 17, 13);
    framesText.MultiLineWithScrollBar();
  }

  toolkit::PictureBox titleStrip{"titleStrip", "editor_title"};
  toolkit::PictureBox body{"body", "editor_body"};
  // The frames being edited, one per line, lines ended by CR LF.
  toolkit::TextBox framesText{"framesText"};

  // Label buttons.
  toolkit::Label lowerCaseButton{"lowerCaseButton", "L-case", kWhite,
                                 "This will convert all the text above to lowerr-case."};
  toolkit::Label upperCaseButton{"upperCaseButton", "U-case", kWhite,
                                 "This will convert all the text above to upper-case."};
  toolkit::Label addReverseButton{"addReverseButton", "Add reverse", kWhite,
                                  "This will add the same thing you already have above but reversed."};
  toolkit::Label saveButton{"saveButton", "Save", kWhite, "This will save the animation you have made."};
  toolkit::Label cancelButton{"cancelButton", "Cancel", kWhite, "Cancel; your animation will not be processed."};
  toolkit::Label okButton{"okButton", "OK", kWhite, "OK; process your current animation."};
};

}  // namespace ui
