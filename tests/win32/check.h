// What the checks under Wine share: one line per expectation ("ok" or
// "FAIL"), flushed at once so a hang shows where it happened, and the exit
// code from the count of failures.
#pragma once

#include <cstdio>
#include <string_view>

namespace check {

inline int failures = 0;

inline bool Check(bool ok, std::string_view what) {
  std::printf("%s %.*s\n", ok ? "ok  " : "FAIL", static_cast<int>(what.size()), what.data());
  std::fflush(stdout);
  if (!ok) ++failures;
  return ok;
}

inline int Summary() {
  std::printf("%d failure(s)\n", failures);
  return failures == 0 ? 0 : 1;
}

}  // namespace check
