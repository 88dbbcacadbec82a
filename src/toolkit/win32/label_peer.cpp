#include "toolkit/win32/label_peer.h"

#include "toolkit/win32/form_window.h"

namespace toolkit::win32 {
namespace {

// A disabled caption is drawn grey.
constexpr COLORREF kDisabledText = RGB(0x80, 0x80, 0x80);
constexpr UINT kTextFormat = DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP;

}  // namespace

HFONT LabelPeer::FontNow() const {
  return label_.Underline() ? window_.Gdi().UnderlinedFont() : window_.Gdi().Font();
}

RECT LabelPeer::Fitted() const {
  RECT box = ToRect(label_.Bounds());
  HDC dc = ::GetDC(window_.Handle());
  if (!dc) return box;
  HGDIOBJ old = ::SelectObject(dc, FontNow());
  SIZE size{};
  const std::string& caption = label_.Caption();
  ::GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
  ::SelectObject(dc, old);
  ::ReleaseDC(window_.Handle(), dc);
  const LONG extra = size.cx - (box.right - box.left);
  if (extra > 0) {
    if (label_.Centred()) {
      box.left -= extra / 2;
      box.right += extra - extra / 2;
    } else {
      box.right += extra;
    }
  }
  if (size.cy > box.bottom - box.top) box.bottom = box.top + size.cy;
  return box;
}

void LabelPeer::OnPropertyChanged(Control&, Property property) {
  switch (property) {
    case Property::Caption:
    case Property::Visible:
    case Property::Bounds:
    case Property::Underline:
    case Property::ToolTip:
      window_.Repaint(shown_);
      shown_ = Fitted();
      window_.Repaint(shown_);
      if (LabelTooltips* tips = window_.Tooltips())
        tips->Set(toolId_, shown_, label_.Visible() ? label_.ToolTipText() : std::string());
      break;
    case Property::ForeColor:
    case Property::Enabled:
      window_.Repaint(shown_);
      break;
    default:
      break;
  }
}

void LabelPeer::Paint(HDC dc) {
  if (!label_.Visible()) return;
  RECT box = ToRect(label_.Bounds());
  ::SelectObject(dc, FontNow());
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, label_.Enabled() ? ToColorRef(label_.ForeColor()) : kDisabledText);
  const std::string& caption = label_.Caption();
  ::DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &box,
              kTextFormat | (label_.Centred() ? DT_CENTER : DT_LEFT));
}

}  // namespace toolkit::win32
