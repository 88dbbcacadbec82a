// Names for the rows of a parameterised test: GoogleTest takes letters,
// digits and underscores only, so "dialog slower than the bound" becomes
// "dialog_slower_than_the_bound", and a row can be run alone with
// --gtest_filter or ctest -R.
#pragma once

#include <string>
#include <string_view>

namespace test_support {

inline std::string RowName(std::string_view text) {
  std::string name;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (plain)
      name += c;
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "row" : name;
}

}  // namespace test_support
