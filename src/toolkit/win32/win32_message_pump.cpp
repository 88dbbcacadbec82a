/*
 * Wraps the Win32 calls the event pump needs: a millisecond clock from the tick count, a finer one
 * from the performance counter, a loop that empties the thread's queue, and a wait for new input.
 */
#include "toolkit/win32/win32_message_pump.h"

#include <windows.h>

#include "platform/win32/tick_count.h"

namespace toolkit::win32 {

std::int64_t MonotonicMs() { return static_cast<std::int64_t>(wsys::TickCount64()); }

double PreciseMs() {
  // Read once, on the first call; later calls reuse it.
  static const double ticksPerMs = [] {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart) / 1000.0;
  }();
  LARGE_INTEGER now;
  ::QueryPerformanceCounter(&now);
  // Counts divided by counts per millisecond: a frequency of 10,000,000 gives 10,000 counts per
  // ms.
  return static_cast<double>(now.QuadPart) / ticksPerMs;
}

bool DispatchPendingMessages() {
  MSG message;
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    // WM_QUIT is removed but not dispatched, and messages behind it wait for a later call.
    if (message.message == WM_QUIT) return false;
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
  return true;
}

void WaitForMessageOrTimeout(int maxMs) {
  // MWMO_INPUTAVAILABLE: also wake for messages that arrived before the call
  // but were only peeked at, not removed.
  ::MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(maxMs < 0 ? 0 : maxMs), QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
}

}  // namespace toolkit::win32
