// Base of every control of the forms toolkit model. A control is plain state;
// a backend that shows it natively attaches a peer and is told of each change,
// and feeds the user's input back through the controls' User* entry points.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace toolkit {

using Event = std::function<void()>;
using Rgb = std::uint32_t;  // 0xRRGGBB

// What a property change touched, so that a peer can mirror just that.
enum class Property {
  Caption, Text, Enabled, Visible, ForeColor, Underline, ToolTip,
  Items, ListIndex, Value, Interval, Bounds, Locked, Path,
};

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
};

// The error a caller sees when it asks a control for something impossible,
// such as selecting an entry beyond the end of a list.
class ToolkitError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Control;

class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void OnPropertyChanged(Control& control, Property property) = 0;
  // Entry `index` of a list was added at the end or replaced; the rest of
  // the entries are as they were. A peer that mirrors the entries one by
  // one needs no more; by default it is a change of the entries.
  virtual void OnEntryChanged(Control& control, int /*index*/) { OnPropertyChanged(control, Property::Items); }
};

class Control {
 public:
  explicit Control(std::string name) : name_(std::move(name)) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { Set(enabled_, enabled, Property::Enabled); }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { Set(visible_, visible, Property::Visible); }

  Rect Bounds() const { return bounds_; }
  void SetBounds(Rect bounds) {
    bounds_ = bounds;
    Changed(Property::Bounds);
  }

  void AttachPeer(ControlPeer* peer) { peer_ = peer; }

 protected:
  void Changed(Property property) {
    if (peer_) peer_->OnPropertyChanged(*this, property);
  }
  void EntryChanged(int index) {
    if (peer_) peer_->OnEntryChanged(*this, index);
  }

  template <typename T>
  void Set(T& field, T value, Property property) {
    field = std::move(value);
    Changed(property);
  }

 private:
  std::string name_;
  bool enabled_ = true;
  bool visible_ = true;
  Rect bounds_;
  ControlPeer* peer_ = nullptr;
};

}  // namespace toolkit
