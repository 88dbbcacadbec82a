#include "platform/win32/tick_count.h"

#include <windows.h>

namespace wsys {
namespace {

using SystemTickCount64 = ULONGLONG(WINAPI*)();

SystemTickCount64 FindSystemTickCount64() {
  const HMODULE kernel = ::GetModuleHandleA("kernel32.dll");
  if (!kernel) return nullptr;
  return reinterpret_cast<SystemTickCount64>(reinterpret_cast<void*>(::GetProcAddress(kernel, "GetTickCount64")));
}

// The last count handed out. A 32-bit count below its low half means the
// count wrapped since (every 49.7 days); callers ask far more often than
// that, so no wrap is missed. Any thread may ask.
std::uint64_t ExtendedTickCount() {
  static volatile LONG64 last = 0;
  for (;;) {
    const LONG64 before = ::InterlockedCompareExchange64(&last, 0, 0);
    LONG64 next = (before & ~LONG64{0xFFFFFFFF}) | static_cast<LONG64>(::GetTickCount());
    if (next < before) next += LONG64{1} << 32;
    if (::InterlockedCompareExchange64(&last, next, before) == before) return static_cast<std::uint64_t>(next);
  }
}

}  // namespace

std::uint64_t TickCount64() noexcept {
  static const SystemTickCount64 system = FindSystemTickCount64();
  return system ? system() : ExtendedTickCount();
}

}  // namespace wsys
