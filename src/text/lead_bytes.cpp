/*
 * Keeps lead bytes in a 256-entry table and measures one character from it.
 */
#include "text/lead_bytes.h"

namespace text {

void LeadBytes::AddRange(unsigned char first, unsigned char last) {
  // An unsigned counter, so that last = 255 ends the loop rather than wrapping back to zero.
  for (unsigned value = first; value <= last; ++value) lead_[value] = true;
}

std::size_t CharacterLength(std::string_view text, std::size_t at, const LeadBytes& leadBytes) {
  if (!leadBytes.IsLead(text[at])) return 1;
  constexpr unsigned char kLowestTrail = 0x40;
  if (at + 1 >= text.size() || static_cast<unsigned char>(text[at + 1]) < kLowestTrail) return 0;
  return 2;
}

}  // namespace text
