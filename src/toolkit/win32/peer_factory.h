// The peer of each kind of control: the one place that knows which peer
// shows which control, so that a new kind of control adds a row here and
// leaves the form window alone.
#pragma once

#include <windows.h>

#include <memory>

#include "toolkit/control.h"
#include "toolkit/win32/peer.h"

namespace toolkit::win32 {

// What the peers of one form window are numbered by as they are made.
struct PeerNumbering {
  int nextChildId;          // the child control's identifier
  UINT_PTR nextToolId = 1;  // a label's tooltip
  bool groupStarted = false;  // the first option button starts the group
};

// The peer for `control`, or null for a control with nothing to show (check
// boxes and file lists stay hidden).
std::unique_ptr<Peer> MakePeer(FormWindow& window, Control& control, PeerNumbering& numbering);

}  // namespace toolkit::win32
