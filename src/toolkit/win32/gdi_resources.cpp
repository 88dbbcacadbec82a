#include "toolkit/win32/gdi_resources.h"

#include <cctype>

#include "toolkit/win32/packed_bitmap.h"

namespace toolkit::win32 {
namespace {

// 8.25 pt at 96 dots per inch; the program is not DPI-aware, so the system
// scales the whole window on other settings.
constexpr LONG kFontHeight = -11;

HFONT MakeFont(bool underline, bool bold) {
  LOGFONTA font{};
  font.lfHeight = kFontHeight;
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

GdiResources::GdiResources()
    : font_(MakeFont(false, false)),
      underlined_(MakeFont(true, false)),
      bold_(MakeFont(false, true)),
      boxBrush_(::CreateSolidBrush(kBoxBackColor)) {}

HBITMAP GdiResources::Bitmap(const std::string& name) {
  std::string key;
  for (char c : name) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto found = bitmaps_.find(key);
  if (found == bitmaps_.end()) {
    HBITMAP image = key.empty() ? nullptr : LoadPackedBitmap(::GetModuleHandleA(nullptr), key.c_str());
    found = bitmaps_.emplace(key, OwnedGdi<HBITMAP>(image)).first;
  }
  return found->second.get();
}

}  // namespace toolkit::win32
