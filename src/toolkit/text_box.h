// A text box. Writing its text, by the program or the user, raises Change.
#pragma once

#include <algorithm>
#include <string_view>

#include "toolkit/control.h"

namespace toolkit {

class TextBox : public Control {
 public:
  explicit TextBox(std::string name, std::string text = {}, bool locked = false)
      : Control(std::move(name)), text_(std::move(text)), locked_(locked) {}

  const std::string& Text() const {
    Compact();
    return text_;
  }
  // The same text without making it one string: stays cheap while the
  // text loses its front piece by piece.
  std::string_view TextView() const { return std::string_view(text_).substr(front_); }

  void SetText(std::string text) {
    if (maxLength_ != 0 && text.size() > maxLength_) text.resize(maxLength_);
    front_ = 0;
    Set(text_, std::move(text), Property::Text);
    if (onChange) onChange();
  }

  // As SetText(Text() + more) or SetText(Text().substr(count)), one Change
  // each, at a cost that does not grow with the text already there.
  void AppendText(std::string_view more) {
    text_ += more;
    Changed(Property::Text);
    if (onChange) onChange();
  }
  void RemoveFront(std::size_t count) {
    front_ += std::min(count, text_.size() - front_);
    // The removed front goes for good once it is half the string: each
    // character is moved at most once per halving.
    if (front_ * 2 >= text_.size()) Compact();
    Changed(Property::Text);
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
  // The most characters the box holds, typed, pasted or written by the
  // program (which may write what another program's window gave it); 0: no
  // limit. Set at design time, before the text is.
  std::size_t MaxLength() const { return maxLength_; }
  TextBox& WithMaxLength(std::size_t most) { maxLength_ = most; return *this; }

  Event onChange;

  // The user's typing; refused while the box is locked or disabled.
  void UserType(std::string text) {
    if (Enabled() && !locked_) SetText(std::move(text));
  }

 private:
  void Compact() const {
    if (front_ == 0) return;
    text_.erase(0, front_);
    front_ = 0;
  }

  // The text is text_ from front_ on; the part before is removed text
  // not yet let go.
  mutable std::string text_;
  mutable std::size_t front_ = 0;
  bool locked_;
  bool multiLine_ = false, centred_ = false, bold_ = false;
  std::size_t maxLength_ = 0;
};

}  // namespace toolkit
