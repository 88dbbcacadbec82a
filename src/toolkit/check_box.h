// A check box: value 0 (clear) or 1 (ticked).
#pragma once

#include "toolkit/control.h"

namespace toolkit {

// Stores the tick state as a plain int; the constructor tells no peer, since one can only be
// attached afterwards.
class CheckBox : public Control {
 public:
  CheckBox(std::string name, std::string caption, int value = 0)
      : Control(std::move(name)), caption_(std::move(caption)), value_(value) {}

  const std::string& Caption() const { return caption_; }
  int Value() const { return value_; }
  // Tells an attached peer of a Value change even when the value is unchanged; no event handler is
  // raised.
  void SetValue(int value) { Set(value_, value, Property::Value); }

 private:
  std::string caption_;
  int value_;
};

}  // namespace toolkit
