// Double-byte code pages (932, 936, 949, 950): a lead byte starts a
// two-byte character and the byte after it is its trail, whatever its value.
// In code page 932 the trail of "ソ" is 0x5C, the backslash's code, and it is
// no backslash: text in such a code page is read a character at a time.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace text {

// The lead bytes of one code page; none for a single-byte one.
class LeadBytes {
 public:
  LeadBytes() = default;

  // Bytes `first` to `last`, both included, are lead bytes.
  void AddRange(unsigned char first, unsigned char last);

  bool IsLead(char c) const { return lead_[static_cast<unsigned char>(c)]; }

 private:
  std::array<bool, 256> lead_{};
};

// The length in bytes of the character at `at` (< text.size()): 2 for a
// lead byte and its trail, 1 for any other byte, 0 for half a character: a
// lead byte at the end of the text or before a byte below 0x40, which no
// double-byte code page takes as a trail (there stand the control
// characters, and most of those a file name may not hold).
std::size_t CharacterLength(std::string_view text, std::size_t at, const LeadBytes& leadBytes);

}  // namespace text
