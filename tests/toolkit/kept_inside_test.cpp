// A window placed for a large screen, on a small one: moved as little as
// needed to lie inside the work area, and never so that its top-left corner
// (its title strip) leaves it.
#include <gtest/gtest.h>

#include "toolkit/kept_inside.h"

namespace {

using toolkit::KeptInside;
using toolkit::Rect;

bool Same(Rect a, Rect b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

TEST(KeptInside, MovesAWindowAsLittleAsNeeded) {
  const Rect screen{0, 0, 800, 570};  // 800x600 less a 30-pixel taskbar
  struct Case {
    const char* name;
    Rect window, expected;
  };
  const Case cases[] = {
      {"inside already: not moved", {100, 50, 300, 200}, {100, 50, 300, 200}},
      {"past the bottom: up to the taskbar", {200, 400, 330, 250}, {200, 320, 330, 250}},
      {"past the right and the bottom", {600, 500, 330, 250}, {470, 320, 330, 250}},
      {"left of the screen", {-40, 10, 300, 200}, {0, 10, 300, 200}},
      {"taller than the screen: its top at the top", {0, 100, 300, 700}, {0, 0, 300, 700}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Same(KeptInside(c.window, screen), c.expected));
  }
  // A second monitor left of the first, with its own work area.
  EXPECT_TRUE(Same(KeptInside({-100, 700, 300, 200}, {-1024, 0, 1024, 738}), {-300, 538, 300, 200}));
}

}  // namespace
