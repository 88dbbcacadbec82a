// A horizontal scroll bar used as a slider.
#pragma once

#include <string>

#include "toolkit/control.h"

namespace toolkit {

class HScrollBar : public Control {
 public:
  HScrollBar(std::string name, int min, int max, int value)
      : Control(std::move(name)), min_(min), max_(max), value_(value) {}

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }

  // Writing a different value raises Change; a value outside the range is a
  // ToolkitError and changes nothing.
  void SetValue(int value) {
    if (value < min_ || value > max_)
      throw ToolkitError("value " + std::to_string(value) + " is out of range in " + Name());
    if (value == value_) return;
    Set(value_, value, Property::Value);
    if (onChange) onChange();
  }

  Event onChange, onScroll;

  // The user drags the thumb (Scroll on each step), then lets go (Change).
  void UserDrag(int value) {
    if (!Enabled() || value < min_ || value > max_) return;
    Set(value_, value, Property::Value);
    if (onScroll) onScroll();
  }
  void UserSetValue(int value) {
    if (Enabled()) SetValue(value);
  }

 private:
  int min_, max_, value_;
};

}  // namespace toolkit
