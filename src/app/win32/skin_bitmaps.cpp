#include "skin_bitmaps.h"

#include <windows.h>

#include <cstring>
#include <exception>
#include <optional>

#include "skin/skin_pictures.h"

namespace app {

std::uintptr_t DrawSkinBitmap(const std::string& name, int width, int height, int dpi) {
  std::optional<skin::Image> image;
  try {
    image = skin::DrawPicture(name, width, height, dpi);
  } catch (const std::exception&) {
    return 0;  // too small a box for the picture: its stand-in is shown
  }
  if (!image) return 0;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = image->width();
  info.bmiHeader.biHeight = -image->height();  // rows top-down, as drawn
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) return 0;
  const std::size_t stride = (static_cast<std::size_t>(image->width()) * 3 + 3) / 4 * 4;
  auto* rows = static_cast<unsigned char*>(bits);
  for (int y = 0; y < image->height(); ++y) {
    unsigned char* out = rows + stride * static_cast<std::size_t>(y);
    for (int x = 0; x < image->width(); ++x) {
      const skin::Rgb p = image->at(x, y);
      *out++ = p.b;
      *out++ = p.g;
      *out++ = p.r;
    }
  }
  ::GdiFlush();
  return reinterpret_cast<std::uintptr_t>(bitmap);
}

}  // namespace app
