// Text read from another program's window is capped. Such a window answers
// for its own length, and a claim near 4 GiB would wrap a 32-bit program's
// buffer size (the copy then runs past the buffer) or exhaust a 64-bit
// program's memory. No window the program reads has a tenth of this.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace wsys {

inline constexpr std::size_t kMostWindowTextChars = 64 * 1024;

// The characters of a buffer for a text its window claims to be `claimed`
// long: room for the terminating zero, never more than the cap and it.
constexpr std::size_t WindowTextBufferChars(std::uint64_t claimed) {
  return static_cast<std::size_t>(std::min<std::uint64_t>(claimed, kMostWindowTextChars)) + 1;
}

}  // namespace wsys
