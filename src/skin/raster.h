// Plain in-memory pictures the skin tool draws into: opaque RGB for the
// window skins, RGBA for the icon's images. Rows run top-down here; the file
// writers turn them into the bottom-up rows the file formats want.
#pragma once

#include <cstdint>
#include <vector>

namespace skin {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

template <typename Pixel>
class Raster {
 public:
  Raster() = default;
  Raster(int width, int height, Pixel fill = {})
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Pixel& at(int x, int y) { return pixels_[Index(x, y)]; }
  const Pixel& at(int x, int y) const { return pixels_[Index(x, y)]; }

  // Writes the pixel when it lies inside; drawing may run off the edges.
  void Put(int x, int y, Pixel p) {
    if (Contains(x, y)) at(x, y) = p;
  }

  friend bool operator==(const Raster&, const Raster&) = default;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

using Image = Raster<Rgb>;
using IconImage = Raster<Rgba>;

}  // namespace skin
