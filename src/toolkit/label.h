// A text label; also the base of the label buttons.
#pragma once

#include "toolkit/control.h"

namespace toolkit {

class Label : public Control {
 public:
  Label(std::string name, std::string caption, Rgb foreColor = 0x000000, std::string toolTip = {})
      : Control(std::move(name)), caption_(std::move(caption)), foreColor_(foreColor),
        toolTip_(std::move(toolTip)) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { Set(caption_, std::move(caption), Property::Caption); }

  Rgb ForeColor() const { return foreColor_; }
  void SetForeColor(Rgb color) { Set(foreColor_, color, Property::ForeColor); }

  bool Underline() const { return underline_; }
  void SetUnderline(bool underline) { Set(underline_, underline, Property::Underline); }

  const std::string& ToolTipText() const { return toolTip_; }
  void SetToolTipText(std::string toolTip) { Set(toolTip_, std::move(toolTip), Property::ToolTip); }

  // Design-time look: the caption centred in the label's box. Labels have a
  // transparent back and fit their caption.
  bool Centred() const { return centred_; }
  Label& Centre() { centred_ = true; return *this; }

  // Design-time role: a label the user presses like a button. A backend
  // lets the keyboard reach it too (Tab, then Space or Enter) and names it
  // by its caption to screen readers.
  bool IsButton() const { return button_; }
  Label& MakeButton() { button_ = true; return *this; }

  Event onClick, onMouseDown, onMouseUp, onMouseMove;

  // The user's mouse; a disabled label raises no mouse events.
  void UserClick() { Raise(onClick); }
  void UserMouseDown() { Raise(onMouseDown); }
  void UserMouseUp() { Raise(onMouseUp); }
  void UserMouseMove() { Raise(onMouseMove); }

 private:
  void Raise(const Event& event) {
    if (Enabled() && event) event();
  }

  std::string caption_;
  Rgb foreColor_;
  bool underline_ = false;
  bool centred_ = false;
  bool button_ = false;
  std::string toolTip_;
};

}  // namespace toolkit
