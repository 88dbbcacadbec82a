// How long a window has been on screen in all, from the shows and hides its
// own window procedure sees.
#pragma once

#include <cstdint>
#include <optional>

namespace messenger_sim {

class VisibilityWatch {
 public:
  // Both may come more than once for one change (WM_SHOWWINDOW and then
  // WM_WINDOWPOSCHANGED); only a change counts.
  void Shown(std::int64_t nowMs) {
    if (!since_) since_ = nowMs;
  }
  void Hidden(std::int64_t nowMs) {
    if (!since_) return;
    total_ = total_.value_or(0) + (nowMs - *since_);
    since_.reset();
  }

  bool Visible() const { return since_.has_value(); }

  // Time on screen up to `nowMs`; nullopt when it was never shown.
  std::optional<std::int64_t> VisibleMs(std::int64_t nowMs) const {
    if (!since_) return total_;
    return total_.value_or(0) + (nowMs - *since_);
  }

 private:
  std::optional<std::int64_t> since_;
  std::optional<std::int64_t> total_;
};

}  // namespace messenger_sim
