// The one-off format window's controls and their first state. The window is
// created once and afterwards only hidden and shown, so this state lasts the
// whole run. Its handlers live in format_window.cpp.
#pragma once

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/option_button.h"
#include "toolkit/picture_box.h"
#include "toolkit/text_box.h"
#include "ui/chrome/look.h"
#include "ui/chrome/skinned_form.h"

namespace ui {

class FormatForm : public SkinnedForm {
 public:
  explicit FormatForm(toolkit::Application& app) : SkinnedForm(app, "formatWindow", "format", {10, 341, 253, 186}, 150) {
    Register({&formText, &upperCaseOption, &lowerCaseOption, &manualOption, &removeSpacesButton,
              &cancelButton, &okButton});
    PlaceInBody(formText, 24, 24, 201, 19);
    PlaceInBody(upperCaseOption, 24, 48, 201, 17);
    PlaceInBody(lowerCaseOption, 24, 64, 201, 17);
    PlaceInBody(manualOption, 24, 80, 201, 17);
    PlaceInBody(removeSpacesButton, 32, 109, 93, 13);
    PlaceInBody(cancelButton, 144, 109, 39, 13);
    PlaceInBody(okButton, 200, 109, 17, 13);
    removeSpacesButton.Centre();
    // A dialog's keys: Enter applies the form, Esc closes the window.
    SetDefaultButton(okButton);
    SetCancelButton(cancelButton);
  }

  // The display form to apply.
  toolkit::TextBox formText{"formText"};

  toolkit::OptionGroup options;
  toolkit::OptionButton upperCaseOption{"upperCaseOption", "Upper-case", options};
  toolkit::OptionButton lowerCaseOption{"lowerCaseOption", "Lower-case", options};
  toolkit::OptionButton manualOption{"manualOption", "Manual", options, /*value=*/true};

  // Label buttons.
  toolkit::Label removeSpacesButton{"removeSpacesButton", "Remove Spaces", kLightGrey};
  toolkit::Label cancelButton{"cancelButton", "Cancel", kWhite};
  toolkit::Label okButton{"okButton", "OK", kWhite};
};

}  // namespace ui
