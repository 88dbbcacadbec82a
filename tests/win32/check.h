// What the checks under Wine share: one line per expectation ("ok" or
// "FAIL"), flushed at once so a hang shows where it happened, and the exit
// code from the count of failures.
#pragma once

#include <cstdio>
#include <source_location>
#include <string_view>

namespace check {

inline int failures = 0;

// A failure also says where it was checked.
inline bool Check(bool ok, std::string_view what, std::source_location where = std::source_location::current()) {
  if (ok)
    std::printf("ok   %.*s\n", static_cast<int>(what.size()), what.data());
  else
    std::printf("FAIL %.*s (%s:%u)\n", static_cast<int>(what.size()), what.data(), where.file_name(),
                static_cast<unsigned>(where.line()));
  std::fflush(stdout);
  if (!ok) ++failures;
  return ok;
}

inline int Summary() {
  std::printf("%d failure(s)\n", failures);
  return failures == 0 ? 0 : 1;
}

}  // namespace check
