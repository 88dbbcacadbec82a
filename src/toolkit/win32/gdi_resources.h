// The drawing objects every window shares, made once and freed after the
// last window: the form font (Verdana 8.25 pt, also underlined and bold),
// the text boxes' and lists' colours and brush, and the skin pictures.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "toolkit/control.h"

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

class GdiResources {
 public:
  GdiResources();

  HFONT Font() const { return font_.get(); }
  HFONT UnderlinedFont() const { return underlined_.get(); }
  HFONT BoldFont() const { return bold_.get(); }
  HBRUSH BoxBrush() const { return boxBrush_.get(); }

  // The packed picture of the running program with this name (in any
  // case), unpacked once; nullptr when it has none.
  HBITMAP Bitmap(const std::string& name);

 private:
  OwnedGdi<HFONT> font_, underlined_, bold_;
  OwnedGdi<HBRUSH> boxBrush_;
  std::map<std::string, OwnedGdi<HBITMAP>> bitmaps_;  // misses too, as nullptr
};

}  // namespace toolkit::win32
