// Milliseconds since Windows started, in 64 bits, on every Windows the
// program runs on: GetTickCount64 where there is one (Vista on), else the
// 32-bit count of Windows XP with its wraps counted.
#pragma once

#include <cstdint>

namespace wsys {

std::uint64_t TickCount64() noexcept;

}  // namespace wsys
