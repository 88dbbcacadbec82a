// The Win32 side of the event pump: the clock, dispatching the thread's
// queued messages, and sleeping until a message arrives or a timeout passes.
// The Win32 toolkit backend builds on these.
#pragma once

#include <cstdint>

namespace toolkit::win32 {

// Milliseconds since the system started; never goes back.
std::int64_t MonotonicMs();

// The same clock to a fraction of a millisecond (the performance counter).
double PreciseMs();

// Dispatches every message waiting in this thread's queue. Returns false
// once WM_QUIT has been taken from the queue.
bool DispatchPendingMessages();

// Returns when a message arrives for this thread or `maxMs` pass; it does
// not spin the processor meanwhile.
void WaitForMessageOrTimeout(int maxMs);

}  // namespace toolkit::win32
