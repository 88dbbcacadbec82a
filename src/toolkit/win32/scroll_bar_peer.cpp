/*
 * Binds a native SCROLLBAR child to an HScrollBar model. The constructor copies the model's range
 * once. ShowValue pushes the model's value to the control under a Writing guard. OnScroll turns
 * each scroll code into UserDrag or UserSetValue on the model, then shows the model's value again.
 * Track keeps held_ in step with the window's Timers: it enters once per scroll and leaves at
 * SB_ENDSCROLL, on Closing or on destruction.
 */
#include "toolkit/win32/scroll_bar_peer.h"

#include <algorithm>

#include "toolkit/win32/form_window.h"

namespace toolkit::win32 {
namespace {

// One step for an arrow and for a click beside the thumb.
constexpr int kSmallChange = 1;
constexpr int kLargeChange = 1;

}  // namespace

ScrollBarPeer::ScrollBarPeer(FormWindow& window, HScrollBar& bar, int id)
    : NativePeer(window, "SCROLLBAR", SBS_HORZ | WS_TABSTOP, id), bar_(bar) {
  UseClassicLook();
  SCROLLINFO range{};
  range.cbSize = sizeof range;
  range.fMask = SIF_RANGE;
  range.nMin = bar_.Min();
  range.nMax = bar_.Max();
  ::SetScrollInfo(child_, SB_CTL, &range, FALSE);
}

ScrollBarPeer::~ScrollBarPeer() { Track(false); }

void ScrollBarPeer::ShowValue() {
  Writing writing(*this);
  SCROLLINFO value{};
  value.cbSize = sizeof value;
  value.fMask = SIF_POS;
  value.nPos = bar_.Value();
  ::SetScrollInfo(child_, SB_CTL, &value, TRUE);
}

int ScrollBarPeer::TrackPosition() const {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_TRACKPOS;
  ::GetScrollInfo(child_, SB_CTL, &info);
  return info.nTrackPos;
}

void ScrollBarPeer::Track(bool held) {
  // A drag sends many codes, and only a change of held_ calls Enter or Leave, so the two stay
  // paired.
  if (held == held_) return;
  held_ = held;
  if (held) {
    window_.Timers().Enter();
  } else {
    window_.Timers().Leave();
  }
}

void ScrollBarPeer::OnPropertyChanged(Control&, Property property) {
  if (MirrorCommon(property)) return;
  if (property == Property::Value) ShowValue();
}

void ScrollBarPeer::OnScroll(int code) {
  if (IsWriting()) return;
  Track(code != SB_ENDSCROLL);
  // Steps start from the value before the call and stop at the range: with value 0 and Min 0,
  // SB_LINELEFT sets max(0, -1) = 0.
  const int value = bar_.Value();
  switch (code) {
    case SB_THUMBTRACK:
      bar_.UserDrag(TrackPosition());
      break;
    case SB_THUMBPOSITION:
      bar_.UserSetValue(TrackPosition());
      break;
    case SB_LINELEFT:
      bar_.UserSetValue(std::max(bar_.Min(), value - kSmallChange));
      break;
    case SB_LINERIGHT:
      bar_.UserSetValue(std::min(bar_.Max(), value + kSmallChange));
      break;
    case SB_PAGELEFT:
      bar_.UserSetValue(std::max(bar_.Min(), value - kLargeChange));
      break;
    case SB_PAGERIGHT:
      bar_.UserSetValue(std::min(bar_.Max(), value + kLargeChange));
      break;
    case SB_LEFT:
      bar_.UserSetValue(bar_.Min());
      break;
    case SB_RIGHT:
      bar_.UserSetValue(bar_.Max());
      break;
    default:
      break;
  }
  if (window_.TakesInput()) ShowValue();
}

}  // namespace toolkit::win32
