/*
 * Makes the shared drawing objects the first time they are asked for and keeps them until the
 * resources are freed. Fonts come as one set per resolution, and pictures are keyed by upper-cased
 * name, resolution and size.
 */
#include "toolkit/win32/gdi_resources.h"

#include <cctype>

#include "toolkit/dpi_scale.h"
#include "toolkit/win32/packed_bitmap.h"

namespace toolkit::win32 {
namespace {

// 8.25 pt: 11 pixels at 96 dots per inch.
constexpr int kFontPixels = 11;

HFONT MakeFont(int dpi, bool underline, bool bold) {
  LOGFONTA font{};
  // A negative height matches the characters' height rather than the cell's, scaled from the
  // designed 11 pixels.
  font.lfHeight = -DpiScale(dpi).ToScreen(kFontPixels);
  font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  font.lfUnderline = underline ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
  lstrcpynA(font.lfFaceName, "Verdana", LF_FACESIZE);
  return ::CreateFontIndirectA(&font);
}

}  // namespace

FontSet::FontSet(int dpi)
    : font_(MakeFont(dpi, false, false)), underlined_(MakeFont(dpi, true, false)), bold_(MakeFont(dpi, false, true)) {}

GdiResources::GdiResources() : boxBrush_(::CreateSolidBrush(kBoxBackColor)) {}

// try_emplace builds a FontSet only for a resolution not yet present, and map nodes never move, so
// returned references stay valid.
const FontSet& GdiResources::Fonts(int dpi) { return fonts_.try_emplace(dpi, dpi).first->second; }

HBITMAP GdiResources::Bitmap(const std::string& name, int dpi, SIZE size) {
  std::string upper;
  // Upper-casing makes "Logo" and "LOGO" share one entry.
  for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const auto key = std::make_tuple(upper, dpi, size.cx, size.cy);
  auto found = bitmaps_.find(key);
  if (found == bitmaps_.end()) {
    HBITMAP image = nullptr;
    if (upper.empty() || size.cx <= 0 || size.cy <= 0)
      image = nullptr;
    else if (dpi == kDesignDpi)
      image = LoadPackedBitmap(::GetModuleHandleA(nullptr), upper.c_str());
    else if (maker_)
      image = reinterpret_cast<HBITMAP>(maker_(upper, size.cx, size.cy, dpi));
    // Misses are stored too, so a picture that cannot be made is never tried again, even after a
    // maker is set later.
    found = bitmaps_.emplace(key, OwnedGdi<HBITMAP>(image)).first;
  }
  return found->second.get();
}

}  // namespace toolkit::win32
