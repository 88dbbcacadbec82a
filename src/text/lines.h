// Lines of 8-bit text. Files and the editor end their lines with CR LF;
// files written by other editors may end them with a lone LF, which the
// file reader accepts too.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace text {

inline constexpr std::string_view kLineEnd = "\r\n";

enum class LineEnds {
  CrLf,       // only CR LF ends a line; a lone CR or LF is part of it
  CrLfOrLf,   // LF ends a line, with the CR before it if there is one
};

struct Line {
  std::string_view text;  // without its line end
  std::size_t next;       // where the next line starts; the text's size after the last
};

// The line that starts at `start` (< text.size()). A last line without a
// line end runs to the end of the text.
Line LineAt(std::string_view text, std::size_t start, LineEnds ends);

// How many lines SplitLines gives, without making them: a count of line
// ends, so a huge text of nothing but line ends is measured before anything
// is built from it.
std::size_t CountLines(std::string_view text, LineEnds ends);

// Every line of the text, empty ones included. A text that ends with a line
// end has no empty line after it; an empty text has no line.
std::vector<std::string> SplitLines(std::string_view text, LineEnds ends);

}  // namespace text
