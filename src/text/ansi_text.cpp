/*
 * Maps case byte by byte for Windows-1252 text: ASCII letters and the Latin-1 letter block differ
 * by 0x20 between their cases, and four other letters come from a pair table; the string forms map
 * a copy.
 */
#include "text/ansi_text.h"

#include <algorithm>

namespace text {
namespace {

// Windows-1252 letters outside ASCII that have both cases, as (upper, lower).
constexpr unsigned char kExtraPairs[][2] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};

// 0xD7 and 0xF7, the multiplication and division signs, lie inside the letter blocks but have no
// case.
bool IsLatin1Upper(unsigned char u) { return u >= 0xC0 && u <= 0xDE && u != 0xD7; }
// Stops at 0xFE: 0xFF less 0x20 is 0xDF, so its capital comes from the pair table instead.
bool IsLatin1Lower(unsigned char u) { return u >= 0xE0 && u <= 0xFE && u != 0xF7; }

}  // namespace

char ToLower(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= 'A' && u <= 'Z') || IsLatin1Upper(u)) return static_cast<char>(u + 0x20);
  for (const auto& pair : kExtraPairs)
    if (u == pair[0]) return static_cast<char>(pair[1]);
  return c;
}

char ToUpper(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= 'a' && u <= 'z') || IsLatin1Lower(u)) return static_cast<char>(u - 0x20);
  for (const auto& pair : kExtraPairs)
    if (u == pair[1]) return static_cast<char>(pair[0]);
  return c;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), ToLower);
  return out;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), ToUpper);
  return out;
}

std::string RemoveSpaces(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (c != ' ') out.push_back(c);
  return out;
}

std::string Normalise(std::string_view s) { return Lower(RemoveSpaces(s)); }

}  // namespace text
