// The buffer for a text another program's window claims the length of:
// room for the zero, capped, and never wrapped round to nothing.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/window_text_limit.h"

namespace {

TEST(WindowTextLimit, TheBufferIsCappedAndNeverWraps) {
  using wsys::kMostWindowTextChars;
  using wsys::WindowTextBufferChars;
  struct Case {
    std::uint64_t claimed;
    std::size_t chars;
  };
  const Case cases[] = {
      {0, 1},
      {1, 2},
      {kMostWindowTextChars - 1, kMostWindowTextChars},
      {kMostWindowTextChars, kMostWindowTextChars + 1},
      {kMostWindowTextChars + 1, kMostWindowTextChars + 1},
      {0xFFFFFFFFu, kMostWindowTextChars + 1},  // plus one wraps to 0 in 32 bits
      {UINT64_MAX, kMostWindowTextChars + 1},
  };
  for (const Case& c : cases) EXPECT_EQ(WindowTextBufferChars(c.claimed), c.chars) << c.claimed;
}

}  // namespace
