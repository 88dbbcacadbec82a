// Designed pixels on screens of other resolutions: rounded, not truncated,
// the same way on both sides of the origin (a second monitor to the left has
// negative coordinates), and places scaled by their edges so that parts
// that touch at 96 dots per inch still touch and fill their form.
#include <gtest/gtest.h>

#include "toolkit/dpi_scale.h"

namespace {

using toolkit::DpiScale;
using toolkit::Rect;

TEST(DpiScale, LengthsRoundHalvesAwayFromZero) {
  struct Row {
    int dpi, designed, screen;
  };
  const Row rows[] = {
      {96, 307, 307}, {120, 307, 384}, {144, 35, 53}, {144, -35, -53}, {144, 193, 290},
      {192, 11, 22},  {120, 1, 1},     {144, 1, 2},   {0, 50, 50},  // 0: unknown, taken as 96
  };
  for (const Row& r : rows) {
    EXPECT_EQ(DpiScale(r.dpi).ToScreen(r.designed), r.screen) << r.dpi << " dpi, " << r.designed;
  }
  EXPECT_EQ(DpiScale(144).FromScreen(53), 35);
  EXPECT_EQ(DpiScale(144).FromScreen(-300), -200);
}

TEST(DpiScale, PartsThatTouchStillTouchAndFillTheirForm) {
  // The main window: a 35-pixel title strip above a 193-pixel body.
  for (const int dpi : {96, 120, 144, 168, 192}) {
    const DpiScale scale(dpi);
    const Rect form = scale.ToScreen(Rect{0, 0, 307, 228});
    const Rect strip = scale.ToScreen(Rect{0, 0, 307, 35});
    const Rect body = scale.ToScreen(Rect{0, 35, 307, 193});
    EXPECT_EQ(strip.top + strip.height, body.top) << dpi;
    EXPECT_EQ(body.top + body.height, form.height) << dpi;
    EXPECT_EQ(body.width, form.width) << dpi;
    // The window is as large wherever it stands, and as large as its parts.
    for (const int left : {0, 101, -77}) {
      const Rect window = scale.WindowToScreen(Rect{left, 33, 307, 228});
      EXPECT_EQ(window.width, form.width) << dpi << " at " << left;
      EXPECT_EQ(window.height, form.height) << dpi << " at " << left;
    }
  }
}

}  // namespace
