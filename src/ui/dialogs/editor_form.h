// The custom animation editor's controls and their first state. The editor
// is created anew at each opening; its handlers live in editor_window.cpp.
#pragma once

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/text_box.h"
#include "ui/chrome/look.h"
#include "ui/chrome/skinned_form.h"

namespace ui {

class EditorForm : public SkinnedForm {
 public:
  explicit EditorForm(toolkit::Application& app) : SkinnedForm(app, "editorWindow", "editor", {304, 326, 329, 325}, 289) {
    Register({&framesText, &lowerCaseButton, &upperCaseButton, &addReverseButton, &saveButton,
              &cancelButton, &okButton});
    PlaceInBody(framesText, 24, 24, 284, 213);
    PlaceInBody(lowerCaseButton, 24, 248, 37, 13);
    PlaceInBody(upperCaseButton, 72, 248, 39, 13);
    PlaceInBody(addReverseButton, 120, 248, 70, 13);
    PlaceInBody(saveButton, 200, 248, 29, 13);
    PlaceInBody(cancelButton, 240, 248, 39, 13);
    PlaceInBody(okButton, 288, 248, 17, 13);
    framesText.MultiLineWithScrollBar();
  }

  // The frames being edited, one per line, lines ended by CR LF.
  toolkit::TextBox framesText{"framesText"};

  // Label buttons. "lowerr-case" is spelt so on purpose, as users have
  // always read it: leave it.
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
