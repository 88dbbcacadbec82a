#include "text/lines.h"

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
  if (end > start && text[end - 1] == '\r') --end;
  return {text.substr(start, end - start), lineFeed + 1};
}

std::vector<std::string> SplitLines(std::string_view text, LineEnds ends) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const Line line = LineAt(text, start, ends);
    lines.emplace_back(line.text);
    start = line.next;
  }
  return lines;
}

}  // namespace text
