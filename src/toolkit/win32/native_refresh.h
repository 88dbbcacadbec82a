// The native controls that lag behind their model, brought up to date in
// batches. Writing a list or a text to its native control costs time in
// proportion to all of it (a multi-line EDIT under Wine re-lays out every
// line), so a peer of one only notes that its model changed, and the
// backend writes the changes:
//   - whenever the program goes idle (before it waits for input),
//   - before a modal loop (a box, a window move) and after the timers ran
//     inside one,
//   - before a form is shown,
//   - before the user's input (keys, clicks) is dispatched, so that the
//     user acts on what the model holds,
//   - and while the program is busy (a handler's loop that pumps), at a
//     pump at most every kBusyIntervalMs, or three times as long as the
//     last batch took: the writes then take at most a quarter of the time,
//     however often the model changes between pumps.
#pragma once

#include <vector>

namespace toolkit::win32 {

class Peer;

class NativeRefresh {
 public:
  static constexpr double kBusyIntervalMs = 50;

  NativeRefresh() = default;
  NativeRefresh(const NativeRefresh&) = delete;
  NativeRefresh& operator=(const NativeRefresh&) = delete;

  // The peer's control lags behind its model (once listed, listed once).
  void Queue(Peer& peer);
  // The peer's window closes or the peer goes: nothing more to write.
  void Forget(Peer& peer);
  bool Pending() const { return !queued_.empty(); }

  // Brings every listed control up to date now.
  void All();
  // The same while the program is busy, when enough time has passed since
  // the last batch; `nowMs` on PreciseMs's clock.
  void IfDue(double nowMs);

 private:
  std::vector<Peer*> queued_;
  double lastEndMs_ = -1e18;
  double lastCostMs_ = 0;
  bool running_ = false;
};

}  // namespace toolkit::win32
