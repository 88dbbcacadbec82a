// Case mapping and space removal for 8-bit text in the Windows-1252 code
// page, on their own: what the generators, the editor and the messenger's
// name comparison all rest on.
#include <gtest/gtest.h>

#include <string>

#include "text/ansi_text.h"

namespace {

struct CaseCase {
  const char* name;
  std::string lower;
  std::string upper;
};

TEST(AnsiText, LettersOfBothCasesMapBothWays) {
  const CaseCase cases[] = {
      {"ASCII letters", "abcxyz", "ABCXYZ"},
      {"Latin-1 letters", "\xE0\xE9\xF1\xF6\xFE", "\xC0\xC9\xD1\xD6\xDE"},
      {"letters only Windows-1252 has: s, oe, z, y with caron or diaeresis", "\x9A\x9C\x9E\xFF", "\x8A\x8C\x8E\x9F"},
  };
  for (const CaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text::Upper(c.lower), c.upper);
    EXPECT_EQ(text::Lower(c.upper), c.lower);
    EXPECT_EQ(text::Lower(c.lower), c.lower);
    EXPECT_EQ(text::Upper(c.upper), c.upper);
  }
}

TEST(AnsiText, EverythingWithoutCaseStaysAsItIs) {
  // Digits, punctuation, the multiplication and division signs (which sit
  // among the letters), sharp s, the micro sign and control characters.
  const std::string noCase = std::string("09 !'_\t\r\n\xD7\xF7\xDF\xB5\x80\xA0", 16) + std::string(1, '\0');
  EXPECT_EQ(text::Upper(noCase), noCase);
  EXPECT_EQ(text::Lower(noCase), noCase);
  // Every byte maps to a byte that maps back, or to itself.
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    EXPECT_EQ(text::ToLower(text::ToUpper(text::ToLower(c))), text::ToLower(c)) << b;
    EXPECT_EQ(text::ToUpper(text::ToLower(text::ToUpper(c))), text::ToUpper(c)) << b;
  }
}

TEST(AnsiText, OnlySpacesAreRemovedAndNormalisingIgnoresCaseAndSpaces) {
  EXPECT_EQ(text::RemoveSpaces("  a b\tc  "), "ab\tc");
  EXPECT_EQ(text::RemoveSpaces("    "), "");
  EXPECT_EQ(text::Normalise(" Ab  C\xC4 "), "abc\xE4");
  EXPECT_EQ(text::Normalise("AB CD"), text::Normalise("abcd"));
  EXPECT_NE(text::Normalise("AB-CD"), text::Normalise("abcd"));
}

}  // namespace
