// The buffer for a text another program's window claims to hold: whatever
// length it answers (its WM_GETTEXTLENGTH is the other program's to choose),
// the buffer has room for the capped text and its terminating zero, is never
// empty, and its size in bytes fits a 32-bit program's size_t, wide
// characters included.
//
// Input: the claimed length, as up to 8 little-endian bytes; also read as
// the 32-bit answer a window gives (0xFFFFFFFF is -1 as an LRESULT).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "platform/window_text_limit.h"

namespace {

using fuzz::Check;

void CheckClaim(std::uint64_t claimed) {
  const std::size_t chars = wsys::WindowTextBufferChars(claimed);
  const std::uint64_t expected = (claimed < wsys::kMostWindowTextChars ? claimed : wsys::kMostWindowTextChars) + 1;
  Check(chars == expected, "a claim of " + std::to_string(claimed) + " gives a buffer of " + std::to_string(chars) +
                               " characters, not " + std::to_string(expected));
  Check(chars >= 1 && chars <= wsys::kMostWindowTextChars + 1, "the buffer has room for the zero and no more than the cap");
  Check(static_cast<std::uint64_t>(chars) * sizeof(wchar_t) * 2 < 0xFFFFFFFFull,
        "the buffer's bytes fit a 32-bit size, wide or not");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint64_t claimed = 0;
  for (std::size_t i = 0; i < size && i < 8; ++i) claimed |= static_cast<std::uint64_t>(data[i]) << (8 * i);
  CheckClaim(claimed);
  CheckClaim(claimed & 0xFFFFFFFFull);
  return 0;
}
