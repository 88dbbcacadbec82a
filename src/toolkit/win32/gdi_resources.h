// The drawing objects every window shares, made once and freed after the
// last window: the form font (Verdana 8.25 pt, also underlined and bold) for
// each screen resolution in use, the text boxes' and lists' colours and
// brush, and the skin pictures at each size shown.
#pragma once

#include <windows.h>

#include <map>
#include <tuple>
#include <memory>
#include <string>
#include <type_traits>

#include "toolkit/control.h"
#include "toolkit/win32/picture_maker.h"

namespace toolkit::win32 {

struct GdiObjectDeleter {
  void operator()(void* object) const {
    if (object) ::DeleteObject(static_cast<HGDIOBJ>(object));
  }
};
template <typename Handle>
using OwnedGdi = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

// Text boxes, lists and option buttons: white on dark grey.
inline constexpr COLORREF kBoxTextColor = RGB(0xFF, 0xFF, 0xFF);
inline constexpr COLORREF kBoxBackColor = RGB(0x40, 0x40, 0x40);

inline COLORREF ToColorRef(Rgb rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

enum class FontStyle { Plain, Underlined, Bold };

// The form font at one resolution.
class FontSet {
 public:
  explicit FontSet(int dpi);

  HFONT Get(FontStyle style) const {
    return style == FontStyle::Bold ? BoldFont() : style == FontStyle::Underlined ? UnderlinedFont() : Font();
  }
  HFONT Font() const { return font_.get(); }
  HFONT UnderlinedFont() const { return underlined_.get(); }
  HFONT BoldFont() const { return bold_.get(); }

 private:
  OwnedGdi<HFONT> font_, underlined_, bold_;
};

class GdiResources {
 public:
  GdiResources();

  const FontSet& Fonts(int dpi);
  HBRUSH BoxBrush() const { return boxBrush_.get(); }

  // The named picture (in any case) to fill a box of `size` pixels at
  // `dpi`, made once: at 96 dots per inch the packed picture of the running
  // program; at any other resolution drawn anew by the picture maker, never
  // a stretched copy. nullptr when there is none.
  HBITMAP Bitmap(const std::string& name, int dpi, SIZE size);
  void SetPictureMaker(PictureMaker maker) { maker_ = maker; }

 private:
  std::map<int, FontSet> fonts_;
  OwnedGdi<HBRUSH> boxBrush_;
  PictureMaker maker_ = nullptr;
  // Misses too, as nullptr.
  std::map<std::tuple<std::string, int, LONG, LONG>, OwnedGdi<HBITMAP>> bitmaps_;
};

}  // namespace toolkit::win32
