// Where a window goes so that a small screen shows all of it: moved as
// little as needed to lie inside the screen's work area (without the
// taskbar). A window larger than the area keeps its top-left corner in it,
// so its title strip, by which it is dragged, stays reachable.
#pragma once

#include "toolkit/control.h"

namespace toolkit {

constexpr Rect KeptInside(Rect window, Rect area) {
  const auto along = [](int start, int size, int areaStart, int areaSize) {
    if (start + size > areaStart + areaSize) start = areaStart + areaSize - size;
    return start < areaStart ? areaStart : start;
  };
  window.left = along(window.left, window.width, area.left, area.width);
  window.top = along(window.top, window.height, area.top, area.height);
  return window;
}

}  // namespace toolkit
