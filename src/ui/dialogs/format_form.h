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

namespace ui {

class FormatForm : public toolkit::Form {
 public:
  explicit FormatForm(toolkit::Application& app) : Form(app, "formatWindow") {
    Register({&titleStrip, &body, &formText, &upperCaseOption, &lowerCaseOption, &manualOption, &removeSpacesButton,
              &cancelButton, &okButton});
    SetBounds({10, 341, 253, 186});
    Place(titleStrip, 0, 0, 253, 35);
    Place(body, 0, 35, 253, 150);
    const auto inBody = [](toolkit::Control& control, int left, int top, int width, int height) {
      Place(control, left, kBodyTop + top, width, height);
    };
    inBody(formText, 24, 24, 201, 19);
    inBody(upperCaseOption, 24, 48, 201, 17);
    inBody(lowerCaseOption, 24, 64, 201, 17);
    inBody(manualOption, 24, 80, 201, 17);
    inBody(removeSpacesButton, 32, 109, 93, 13);
    inBody(cancelButton, 144, 109, 39, 13);
    inBody(okButton, 200, 109, 17, 13);
    removeSpacesButton.Centre();
  }

  toolkit::PictureBox titleStrip{"titleStrip", "format_title"};
  toolkit::PictureBox body{"body", "format_body"};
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
