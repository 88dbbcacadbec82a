/*
 * Draws picture boxes on the form window. OnPropertyChanged reacts only to Visible and Bounds: it
 * repaints the old and the new rectangles and tells the form its layout changed. Paint clips to
 * the box and fills it black, then copies the named bitmap at its own size from the box's corner.
 * When Gdi returns no bitmap, a name ending in "_title" is filled and one ending in "_body" is
 * framed.
 */
#include "toolkit/win32/picture_peer.h"

#include "toolkit/win32/form_window.h"
#include "toolkit/win32/gdi_scopes.h"

namespace toolkit::win32 {
namespace {

// Stand-ins when the program carries no such bitmap.
constexpr COLORREF kTitleStandIn = RGB(0x00, 0x00, 0x80);
constexpr COLORREF kBodyFrameStandIn = RGB(0x80, 0x80, 0x80);

bool EndsWith(const std::string& text, const std::string& end) {
  // For example, "main_title" ends with "_title", while "_title" also ends with itself; a text
  // shorter than the ending never matches.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// ExtTextOut with ETO_OPAQUE and no text fills the rectangle with the background colour, without
// needing a brush.
void Fill(HDC dc, const RECT& area, COLORREF color) {
  ::SetBkColor(dc, color);
  ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
}

}  // namespace

void PicturePeer::OnPropertyChanged(Control&, Property property) {
  if (property != Property::Visible && property != Property::Bounds) return;
  window_.Repaint(shown_);
  shown_ = window_.OnScreen(picture_.Bounds());
  window_.Repaint(shown_);
  window_.LayoutChanged();
}

// HitRect is worked out from the current bounds rather than from shown_.
RECT PicturePeer::HitRect() const { return picture_.Visible() ? window_.OnScreen(picture_.Bounds()) : RECT{}; }

void PicturePeer::Paint(HDC dc) {
  if (!picture_.Visible()) return;
  const RECT area = window_.OnScreen(picture_.Bounds());
  ::IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
  // Black shows wherever the bitmap is smaller than the box.
  Fill(dc, area, RGB(0, 0, 0));
  const std::string& name = picture_.Bitmap();
  if (name.empty()) return;
  if (HBITMAP bitmap =
          window_.Gdi().Bitmap(name, window_.Scale().Dpi(), SIZE{area.right - area.left, area.bottom - area.top})) {
    // The box is sized to its picture: drawn at its own size from the corner.
    BITMAP info{};
    ::GetObjectA(bitmap, sizeof info, &info);
    MemoryDc source(dc);
    Selected picture(source, bitmap);
    ::BitBlt(dc, area.left, area.top, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    return;
  }
  if (EndsWith(name, "_title")) {
    Fill(dc, area, kTitleStandIn);
  } else if (EndsWith(name, "_body")) {
    const OwnedGdi<HBRUSH> frame(::CreateSolidBrush(kBodyFrameStandIn));
    ::FrameRect(dc, &area, frame.get());
  }
}

}  // namespace toolkit::win32
