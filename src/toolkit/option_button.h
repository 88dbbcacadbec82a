// Option buttons: one group per window, exactly one selected.
#pragma once

#include <vector>

#include "toolkit/control.h"

namespace toolkit {

class OptionButton;

// The option buttons of one window; selecting one clears the others.
class OptionGroup {
 public:
  void Add(OptionButton* button) { buttons_.push_back(button); }
  void Select(OptionButton* chosen);

 private:
  std::vector<OptionButton*> buttons_;
};

class OptionButton : public Control {
 public:
  OptionButton(std::string name, std::string caption, OptionGroup& group, bool value = false)
      : Control(std::move(name)), caption_(std::move(caption)), group_(group), value_(value) {
    group_.Add(this);
  }

  const std::string& Caption() const { return caption_; }
  bool Value() const { return value_; }

  // Selects this button (clearing the others of its group) and raises Click.
  void Select() {
    group_.Select(this);
    if (onClick) onClick();
  }

  Event onClick;

  void UserClick() {
    if (Enabled()) Select();
  }

 private:
  friend class OptionGroup;
  void SetValueQuietly(bool value) { Set(value_, value, Property::Value); }

  std::string caption_;
  OptionGroup& group_;
  bool value_;
};

inline void OptionGroup::Select(OptionButton* chosen) {
  for (OptionButton* button : buttons_) button->SetValueQuietly(button == chosen);
}

}  // namespace toolkit
