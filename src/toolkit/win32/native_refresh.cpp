/*
 * Keeps a first-in, first-out list of peers waiting to write, and the peer's queued_ flag keeps
 * each peer listed only once. All empties the list. IfDue runs All only when enough time has
 * passed since the last batch ended.
 */
#include "toolkit/win32/native_refresh.h"

#include <algorithm>

#include "toolkit/win32/peer.h"
#include "toolkit/win32/win32_message_pump.h"

namespace toolkit::win32 {

void NativeRefresh::Queue(Peer& peer) {
  if (peer.queued_) return;
  peer.queued_ = true;
  queued_.push_back(&peer);
}

void NativeRefresh::Forget(Peer& peer) {
  if (!peer.queued_) return;
  peer.queued_ = false;
  queued_.erase(std::remove(queued_.begin(), queued_.end(), &peer), queued_.end());
}

void NativeRefresh::All() {
  // A write's own notifications come back to the peers while they write;
  // a batch does not begin inside another.
  if (queued_.empty() || running_) return;
  struct Running {
    bool& flag;
    explicit Running(bool& f) : flag(f) { flag = true; }
    ~Running() { flag = false; }
  } running(running_);
  const double start = PreciseMs();
  while (!queued_.empty()) {
    Peer* peer = queued_.front();
    // The peer leaves the list and its flag is cleared before it writes, so if it queues itself
    // again while writing, it is added at the end and handled in this same call.
    queued_.erase(queued_.begin());
    peer->queued_ = false;
    peer->BringUpToDate();
  }
  lastEndMs_ = PreciseMs();
  lastCostMs_ = lastEndMs_ - start;
}

void NativeRefresh::IfDue(double nowMs) {
  if (queued_.empty()) return;
  // If the last batch took 30 ms, the next one waits max(50, 90) = 90 ms; if it took 10 ms, it
  // waits 50 ms. Because lastEndMs_ starts far in the past, the first call runs at once.
  if (nowMs - lastEndMs_ < std::max(kBusyIntervalMs, 3 * lastCostMs_)) return;
  All();
}

}  // namespace toolkit::win32
