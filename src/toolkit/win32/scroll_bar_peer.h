// A horizontal scroll bar used as a slider: a SCROLLBAR control with the
// model's range and value. Dragging the thumb becomes UserDrag; letting go,
// an arrow or a page step becomes UserSetValue. While the thumb or an arrow
// is held, the control runs a loop of its own, so the model's timers are
// kept going from it.
#pragma once

#include "toolkit/hscroll_bar.h"
#include "toolkit/win32/native_peer.h"

namespace toolkit::win32 {

class ScrollBarPeer final : public NativePeer {
 public:
  ScrollBarPeer(FormWindow& window, HScrollBar& bar, int id);
  ~ScrollBarPeer() override;

  Control& Model() const override { return bar_; }
  void OnPropertyChanged(Control& control, Property property) override;
  void OnScroll(int code) override;
  void Closing() override { Track(false); }

 private:
  void ShowValue();
  int TrackPosition() const;
  void Track(bool held);

  HScrollBar& bar_;
  bool held_ = false;
};

}  // namespace toolkit::win32
