// Case mapping and space removal for 8-bit text in the Windows-1252 code page,
// the code page the messenger and the animation files use.
#pragma once

#include <string>
#include <string_view>

namespace text {

char ToLower(char c);
char ToUpper(char c);

std::string Lower(std::string_view s);
std::string Upper(std::string_view s);

// Removes every space (code 32); tabs and other white space stay.
std::string RemoveSpaces(std::string_view s);

// The form under which the messenger compares two screen names:
// lower case, without spaces.
std::string Normalise(std::string_view s);

}  // namespace text
