/*
 * Draws a label on its form window and keeps its fitted box, its button window and its tooltip in
 * step with the model. Fitted measures the caption in the current font and widens the designed box
 * to it. OnPropertyChanged repaints the old box, refits shown_, moves the button window and the
 * tooltip to the new box, and repaints that. For a label button, WM_DRAWITEM reaches DrawItem,
 * which copies the form's picture under shown_ into the button, and BN_CLICKED becomes the label's
 * click.
 */
#include "toolkit/win32/label_peer.h"

#include "toolkit/win32/form_window.h"
#include "toolkit/win32/gdi_scopes.h"
#include "toolkit/win32/label_button_window.h"

namespace toolkit::win32 {
namespace {

// A disabled caption is drawn grey.
constexpr COLORREF kDisabledText = RGB(0x80, 0x80, 0x80);
// DT_NOCLIP lets a caption wider than the designed box draw past it, into the part Fitted adds;
// DT_NOPREFIX shows '&' as it is.
constexpr UINT kTextFormat = DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP;

}  // namespace

HFONT LabelPeer::FontNow() const {
  return window_.Fonts().Get(label_.Underline() ? FontStyle::Underlined : FontStyle::Plain);
}

// Example: designed width 100 and caption 131 px give extra 31; a centred box moves left by 15 and
// right by 16, so it grows by exactly 31. A box that is wide enough is never narrowed.
RECT LabelPeer::Fitted() const {
  RECT box = window_.OnScreen(label_.Bounds());
  WindowDc dc(window_.Handle());
  // Without a window DC the designed box is used unfitted.
  if (!dc) return box;
  SIZE size{};
  {
    Selected font(dc, FontNow());
    const std::string& caption = label_.Caption();
    ::GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
  }
  const LONG extra = size.cx - (box.right - box.left);
  if (extra > 0) {
    if (label_.Centred()) {
      box.left -= extra / 2;
      box.right += extra - extra / 2;
    } else {
      box.right += extra;
    }
  }
  // The height only grows, to the caption's height.
  if (size.cy > box.bottom - box.top) box.bottom = box.top + size.cy;
  return box;
}

void LabelPeer::CreateButtonWindow(int id) {
  // A second call, or a call for a plain label, makes no window.
  if (!button_ && label_.IsButton()) button_ = CreateLabelButtonWindow(window_.Handle(), id);
}

// Over the caption's box, shown as the label is: what Tab skips follows the
// label.
void LabelPeer::PlaceButtonWindow() {
  if (!button_) return;
  ::SetWindowPos(button_, nullptr, shown_.left, shown_.top, shown_.right - shown_.left, shown_.bottom - shown_.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | (label_.Visible() ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void LabelPeer::OnPropertyChanged(Control&, Property property) {
  switch (property) {
    case Property::Caption:
    case Property::Visible:
    case Property::Bounds:
    case Property::Underline:
    case Property::ToolTip:
      // The old box is repainted before refitting, so a box that shrinks or moves leaves no
      // caption behind.
      window_.Repaint(shown_);
      shown_ = Fitted();
      // Named by its caption, for screen readers.
      if (button_ && property == Property::Caption) ::SetWindowTextA(button_, label_.Caption().c_str());
      PlaceButtonWindow();
      window_.Repaint(shown_);
      if (LabelTooltips* tips = window_.Tooltips())
        tips->Set(toolId_, shown_, label_.Visible() ? label_.ToolTipText() : std::string());
      break;
    case Property::Enabled:
      if (button_) ::EnableWindow(button_, label_.Enabled() ? TRUE : FALSE);
      window_.Repaint(shown_);
      break;
    case Property::ForeColor:
      window_.Repaint(shown_);
      break;
    default:
      break;
  }
}

void LabelPeer::Paint(HDC dc) {
  if (!label_.Visible()) return;
  // Paint uses the designed box, not shown_: centred text spills evenly to both sides, as Fitted
  // widens it.
  RECT box = window_.OnScreen(label_.Bounds());
  ::SelectObject(dc, FontNow());
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, label_.Enabled() ? ToColorRef(label_.ForeColor()) : kDisabledText);
  const std::string& caption = label_.Caption();
  ::DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &box,
              kTextFormat | (label_.Centred() ? DT_CENTER : DT_LEFT));
}

// Space released on the focused button (a mouse click reaches the label
// through the form, not through here).
void LabelPeer::OnCommand(UINT code) {
  if (code == BN_CLICKED) label_.UserClick();
}

void LabelPeer::DrawItem(const DRAWITEMSTRUCT& item) {
  // The button sits at shown_, so the form's picture of that box is drawn from the button's client
  // origin.
  window_.Render(item.hDC, shown_, POINT{0, 0});
  // ODS_NOFOCUSRECT is set while the system hides keyboard cues.
  if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
    RECT cue = item.rcItem;
    ::DrawFocusRect(item.hDC, &cue);
  }
}

}  // namespace toolkit::win32
