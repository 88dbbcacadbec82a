// The forms give every length in pixels at 96 dots per inch. A window on a
// screen of another resolution shows them scaled: each edge of a place is
// scaled on its own and rounded, so controls that touch at 96 dots per inch
// still touch, and a form's parts still fill it exactly.
#pragma once

#include "toolkit/control.h"

namespace toolkit {

inline constexpr int kDesignDpi = 96;

class DpiScale {
 public:
  constexpr DpiScale() = default;
  constexpr explicit DpiScale(int dpi) : dpi_(dpi > 0 ? dpi : kDesignDpi) {}

  constexpr int Dpi() const { return dpi_; }

  // A designed length or coordinate on the screen; halves round away from 0.
  constexpr int ToScreen(int length) const { return Divided(static_cast<long long>(length) * dpi_, kDesignDpi); }
  // A screen length or coordinate in designed pixels.
  constexpr int FromScreen(int length) const { return Divided(static_cast<long long>(length) * kDesignDpi, dpi_); }

  constexpr Rect ToScreen(const Rect& r) const {
    const int left = ToScreen(r.left), top = ToScreen(r.top);
    return {left, top, ToScreen(r.left + r.width) - left, ToScreen(r.top + r.height) - top};
  }

  // A window's place on the desktop: its corner and its size each scaled,
  // so that its size does not depend on where it is (its parts are laid
  // out from its own corner).
  constexpr Rect WindowToScreen(const Rect& r) const {
    return {ToScreen(r.left), ToScreen(r.top), ToScreen(r.width), ToScreen(r.height)};
  }

  friend constexpr bool operator==(const DpiScale&, const DpiScale&) = default;

 private:
  static constexpr int Divided(long long value, long long by) {
    return static_cast<int>(value >= 0 ? (value + by / 2) / by : -((-value + by / 2) / by));
  }

  int dpi_ = kDesignDpi;
};

}  // namespace toolkit
