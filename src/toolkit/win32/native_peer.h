// What the peers with a child control share: making the child, and
// mirroring the properties every control has (enabled, visible, place).
// While a peer writes to its child, the child's notifications are its own
// echo and are not taken as the user's.
#pragma once

#include "toolkit/win32/gdi_resources.h"
#include "toolkit/win32/peer.h"

namespace toolkit::win32 {

class NativePeer : public Peer {
 public:
  HWND Native() const override { return child_; }

 protected:
  NativePeer(FormWindow& window, const char* className, DWORD style, int id, FontStyle font = FontStyle::Plain);

  // The screen's resolution changed: the child takes the font for the new
  // one and its place again.
  void DpiChanged() override;

  // Enabled, Visible and Bounds; false for the other properties.
  bool MirrorCommon(Property property);

  // Marks the peer's own writes to the child.
  class Writing {
   public:
    explicit Writing(NativePeer& peer) : peer_(peer), was_(peer.writing_) { peer_.writing_ = true; }
    ~Writing() { peer_.writing_ = was_; }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;

   private:
    NativePeer& peer_;
    bool was_;
  };
  bool IsWriting() const { return writing_; }

  // The classic look for the child (or a part of it, such as a list's
  // drop-down): visual styles draw lists, option buttons and scroll bars
  // in their own colours, and the white-on-dark ones must replace them.
  void UseClassicLook(HWND part = nullptr);

  HWND child_;

 private:
  void SetFont();

  FontStyle font_;
  bool writing_ = false;
};

}  // namespace toolkit::win32
