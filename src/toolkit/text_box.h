// A text box. Writing its text, by the program or the user, raises Change.
#pragma once

#include "toolkit/control.h"

namespace toolkit {

class TextBox : public Control {
 public:
  explicit TextBox(std::string name, std::string text = {}, bool locked = false)
      : Control(std::move(name)), text_(std::move(text)), locked_(locked) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string text) {
    Set(text_, std::move(text), Property::Text);
    if (onChange) onChange();
  }

  // Locked: the user cannot type, the program still writes.
  bool Locked() const { return locked_; }
  void SetLocked(bool locked) { Set(locked_, locked, Property::Locked); }

  // Design-time look, set once when the form declares the box.
  bool MultiLine() const { return multiLine_; }  // with a vertical scroll bar; lines end with CR LF
  bool Centred() const { return centred_; }
  bool Bold() const { return bold_; }
  TextBox& MultiLineWithScrollBar() { multiLine_ = true; return *this; }
  TextBox& CentredBold() { centred_ = bold_ = true; return *this; }

  Event onChange;

  // The user's typing; refused while the box is locked or disabled.
  void UserType(std::string text) {
    if (Enabled() && !locked_) SetText(std::move(text));
  }

 private:
  std::string text_;
  bool locked_;
  bool multiLine_ = false, centred_ = false, bold_ = false;
};

}  // namespace toolkit
