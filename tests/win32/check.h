// What the checks under Wine share: one line per expectation ("ok" or
// "FAIL"), flushed at once so a hang shows where it happened, and the exit
// code from the count of failures.
#pragma once

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <source_location>
#include <string>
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

// Whether the run is in the code page it is meant for: Wine takes it from
// LANG, and a run in another would check another code page's texts.
inline bool InCodePage(unsigned expected, std::source_location where = std::source_location::current()) {
  const char* lang = std::getenv("LANG");
  return Check(::GetACP() == expected,
               "in code page " + std::to_string(expected) + " (it is " + std::to_string(::GetACP()) + "; LANG=" +
                   (lang ? lang : "") + ")",
               where);
}

inline int Summary() {
  std::printf("%d failure(s)\n", failures);
  return failures == 0 ? 0 : 1;
}

}  // namespace check
