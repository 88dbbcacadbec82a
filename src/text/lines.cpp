/*
 * Finds lines one at a time: LineAt gives a line and where the next starts, and CountLines counts
 * line ends so that SplitLines can reserve before copying each line.
 */
#include "text/lines.h"

#include <algorithm>

namespace text {

Line LineAt(std::string_view text, std::size_t start, LineEnds ends) {
  if (ends == LineEnds::CrLf) {
    const std::size_t end = text.find(kLineEnd, start);
    if (end == std::string_view::npos) return {text.substr(start), text.size()};
    return {text.substr(start, end - start), end + kLineEnd.size()};
  }
  const std::size_t lineFeed = text.find('\n', start);
  if (lineFeed == std::string_view::npos) return {text.substr(start), text.size()};
  std::size_t end = lineFeed;
  // Only a CR inside this line is dropped; for an empty line end equals start and nothing is
  // trimmed.
  if (end > start && text[end - 1] == '\r') --end;
  return {text.substr(start, end - start), lineFeed + 1};
}

std::size_t CountLines(std::string_view text, LineEnds ends) {
  if (text.empty()) return 0;
  std::size_t count = 0;
  if (ends == LineEnds::CrLf) {
    // Searching on from at + 2 counts each CR LF once; "a\r\nb" has one line end and none at its
    // end, so two lines.
    for (std::size_t at = text.find(kLineEnd); at != std::string_view::npos; at = text.find(kLineEnd, at + 2)) ++count;
    return count + (text.ends_with(kLineEnd) ? 0 : 1);
  }
  count = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  return count + (text.back() == '\n' ? 0 : 1);
}

std::vector<std::string> SplitLines(std::string_view text, LineEnds ends) {
  std::vector<std::string> lines;
  lines.reserve(CountLines(text, ends));
  for (std::size_t start = 0; start < text.size();) {
    const Line line = LineAt(text, start, ends);
    lines.emplace_back(line.text);
    start = line.next;
  }
  return lines;
}

}  // namespace text
