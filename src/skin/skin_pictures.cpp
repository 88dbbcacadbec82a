#include "skin/skin_pictures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "skin/pixel_font.h"

namespace skin {
namespace {

std::uint8_t Channel(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

Rgb Mix(Rgb a, Rgb b, double t) {
  return {Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t), Channel(a.b + (b.b - a.b) * t)};
}

// The strip's blues, light at the top to deep at the bottom.
constexpr Rgb kStripTop{0x3E, 0x7C, 0xE8};
constexpr Rgb kStripBottom{0x0E, 0x2C, 0x92};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};

Rgb StripBlue(int y, int height) {
  return Mix(kStripTop, kStripBottom, static_cast<double>(y) / static_cast<double>(height - 1));
}

// A fine diagonal hatch over the gradient: every fourth diagonal is lighter.
bool OnHatch(int x, int y) { return (x + y) % 4 == 0; }

void FrameRect(Image& image, int left, int top, int right, int bottom, Rgb color) {
  for (int x = left; x <= right; ++x) {
    image.Put(x, top, color);
    image.Put(x, bottom, color);
  }
  for (int y = top; y <= bottom; ++y) {
    image.Put(left, y, color);
    image.Put(right, y, color);
  }
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// --- The icon, drawn in unit coordinates (0..1 across, y down) with
// supersampling, so every size gets clean edges.

struct Point {
  double x, y;
};

double Length(double x, double y) { return std::sqrt(x * x + y * y); }

// Signed distance to a rounded square filling the unit square.
double RoundedSquareDistance(Point p, double radius) {
  const double qx = std::abs(p.x - 0.5) - (0.5 - radius);
  const double qy = std::abs(p.y - 0.5) - (0.5 - radius);
  return Length(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
}

// Distance to a circular arc around (cx, cy) that starts at startDeg
// (counter-clockwise from the right, as on paper) and sweeps sweepDeg
// counter-clockwise.
double ArcDistance(Point p, double cx, double cy, double r, double startDeg, double sweepDeg) {
  constexpr double kDeg = std::numbers::pi / 180.0;
  const double dx = p.x - cx, dy = cy - p.y;  // y up for the angle
  double rel = std::atan2(dy, dx) / kDeg - startDeg;
  rel = std::fmod(std::fmod(rel, 360.0) + 360.0, 360.0);
  if (rel <= sweepDeg) return std::abs(Length(dx, dy) - r);
  const double endDeg = startDeg + sweepDeg;
  const double d0 = Length(dx - r * std::cos(startDeg * kDeg), dy - r * std::sin(startDeg * kDeg));
  const double d1 = Length(dx - r * std::cos(endDeg * kDeg), dy - r * std::sin(endDeg * kDeg));
  return std::min(d0, d1);
}

// The letter: two bowls stacked, slanted forwards.
double LetterDistance(Point p) {
  constexpr double kSlant = 0.2;
  const Point q{p.x + kSlant * (p.y - 0.5), p.y};
  const double upper = ArcDistance(q, 0.575, 0.355, 0.145, 25.0, 245.0);
  const double lower = ArcDistance(q, 0.575, 0.645, 0.145, -155.0, 245.0);
  return std::min(upper, lower);
}

// Three speed lines behind the letter, fading towards their left ends. They
// sit on whole pixel rows and are a whole number of pixels thick at every
// size, so they stay crisp even at 16 by 16.
struct SpeedLine {
  double left, right, top, bottom;  // unit coordinates
};

std::array<SpeedLine, 3> SpeedLines(int size) {
  const int thickness = std::max(1, static_cast<int>(std::lround(0.07 * size)));
  const int gap = std::max(3, static_cast<int>(std::lround(0.14 * size)));
  const int middleTop = size / 2 - thickness / 2;
  const auto line = [&](double left, double right, int top) {
    return SpeedLine{left, right, static_cast<double>(top) / size, static_cast<double>(top + thickness) / size};
  };
  return {line(0.17, 0.34, middleTop - gap), line(0.09, 0.31, middleTop), line(0.15, 0.28, middleTop + gap)};
}

constexpr Rgb kIconTop{0x4A, 0x88, 0xF0};
constexpr Rgb kIconBottom{0x0C, 0x28, 0x8A};
constexpr Rgb kIconOutline{0x06, 0x16, 0x52};
constexpr Rgb kSpeedLineColor{0xB4, 0xD6, 0xFF};

struct Sample {
  bool inside;
  Rgb color;
};

Sample IconSample(Point p, int size, const std::array<SpeedLine, 3>& speedLines) {
  const double pixel = 1.0 / size;
  const double radius = size <= 16 ? 0.19 : 0.2;
  const double edge = RoundedSquareDistance(p, radius);
  if (edge > 0) return {false, {}};

  Rgb color = Mix(kIconTop, kIconBottom, p.y);
  if (edge > -pixel) {
    color = kIconOutline;
  } else if (edge > -2 * pixel && p.y < 0.5) {
    color = Mix(color, kWhite, 0.35);  // a light rim along the upper half
  }

  for (const SpeedLine& line : speedLines) {
    if (p.y < line.top || p.y >= line.bottom || p.x > line.right) continue;
    const double along = (p.x - line.left) / (line.right - line.left);
    if (along >= 0) color = Mix(color, kSpeedLineColor, 0.35 + 0.65 * along);
  }
  // The letter keeps a stroke of at least about two pixels at small sizes.
  const double letterHalf = std::max(0.068, 1.1 * pixel);
  if (LetterDistance(p) <= letterHalf) color = kWhite;
  return {true, color};
}

}  // namespace

int Scaled(int length, int dpi) {
  const long long product = static_cast<long long>(length) * dpi;
  const long long half = kDesignDpi / 2;
  return static_cast<int>(product >= 0 ? (product + half) / kDesignDpi : -((-product + half) / kDesignDpi));
}

int LineWidth(int dpi) { return std::max(1, Scaled(1, dpi)); }

namespace {

// A frame `thickness` pixels thick whose outer edge is the rectangle.
void ThickFrame(Image& image, int left, int top, int right, int bottom, int thickness, Rgb color) {
  for (int i = 0; i < thickness; ++i) FrameRect(image, left + i, top + i, right - i, bottom - i, color);
}

// The pixel font is drawn at a whole multiple of its size, the largest that
// the resolution asks for and the strip can hold.
int FontScale(std::string_view name, int width, int height, int dpi) {
  int scale = std::max(1, Scaled(1, dpi));
  while (scale > 1 && (font::TextWidth(name) * scale > width - 2 * Scaled(kTextLeft, dpi) ||
                       font::kRows * scale > height))
    --scale;
  return scale;
}

}  // namespace

Image DrawTitleStrip(int width, std::string_view name, int height, int dpi) {
  const int margin = Scaled(kTextLeft, dpi);
  if (width < 2 * margin || height < font::kRows) throw std::invalid_argument("title strip too small");
  const int line = LineWidth(dpi);
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    const Rgb blue = StripBlue(y, height);
    const Rgb hatch = Mix(blue, kWhite, 0.1);
    for (int x = 0; x < width; ++x) image.at(x, y) = OnHatch(x, y) ? hatch : blue;
  }
  for (int y = line; y < 2 * line; ++y)
    for (int x = line; x < width - line; ++x) image.at(x, y) = kStripHighlight;
  ThickFrame(image, 0, 0, width - 1, height - 1, line, kStripOutline);

  if (font::TextWidth(name) > width - 2 * margin) throw std::invalid_argument("window name too long for its strip");
  const int scale = FontScale(name, width, height, dpi);
  const int top = (height - font::kCapHeight * scale) / 2;
  const auto ink = [&](int offset, Rgb color) {
    font::ForEachInkPixel(name, [&](int x, int y) {
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
          image.Put(margin + x * scale + dx + offset, top + y * scale + dy + offset, color);
    });
  };
  ink(scale, kTextShadow);
  ink(0, kTextWhite);
  return image;
}

Image DrawBody(int width, int height, int dpi) {
  const int inset = Scaled(kControlInset, dpi);
  if (width <= 2 * inset || height <= 2 * inset) throw std::invalid_argument("body too small");
  const int line = LineWidth(dpi);
  const int frame = Scaled(kFrameInset, dpi);
  Image image(width, height, kBodyBlack);
  ThickFrame(image, 0, 0, width - 1, height - 1, line, kBodyEdge);
  ThickFrame(image, frame, frame, width - 1 - frame, height - 1 - frame, line, kBodyFrame);
  return image;
}

std::optional<Image> DrawPicture(std::string_view resourceName, int width, int height, int dpi) {
  for (const WindowSkin& window : kWindows) {
    if (resourceName == window.titleResource) return DrawTitleStrip(width, window.name, height, dpi);
    if (resourceName == window.bodyResource) return DrawBody(width, height, dpi);
  }
  return std::nullopt;
}

std::vector<Picture> DrawAllPictures() {
  std::vector<Picture> pictures;
  for (const WindowSkin& window : kWindows) {
    pictures.push_back({std::string(window.titleResource), Lower(window.titleResource) + ".bmp",
                        DrawTitleStrip(window.width, window.name)});
    pictures.push_back({std::string(window.bodyResource), Lower(window.bodyResource) + ".bmp",
                        DrawBody(window.width, window.bodyHeight)});
  }
  return pictures;
}

IconImage DrawIcon(int size) {
  if (size < 8 || size > 256) throw std::invalid_argument("icon size out of range");
  constexpr int kSamples = 8;  // per pixel, in each direction
  const std::array<SpeedLine, 3> speedLines = SpeedLines(size);
  IconImage icon(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double r = 0, g = 0, b = 0;
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const Point p{(x + (sx + 0.5) / kSamples) / size, (y + (sy + 0.5) / kSamples) / size};
          const Sample sample = IconSample(p, size, speedLines);
          if (!sample.inside) continue;
          ++covered;
          r += sample.color.r;
          g += sample.color.g;
          b += sample.color.b;
        }
      }
      // Slivers of coverage would leave faint specks outside the rounded
      // corners (solid ones where alpha is ignored): they stay transparent.
      if (covered * 16 < kSamples * kSamples) continue;
      icon.at(x, y) = {Channel(r / covered), Channel(g / covered), Channel(b / covered),
                       Channel(255.0 * covered / (kSamples * kSamples))};
    }
  }
  return icon;
}

std::vector<IconImage> DrawIconImages() {
  std::vector<IconImage> images;
  for (int size : kIconSizes) images.push_back(DrawIcon(size));
  return images;
}

}  // namespace skin
