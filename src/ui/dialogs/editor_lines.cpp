#include "ui/dialogs/editor_lines.h"

namespace ui {

std::string WithFinalLineEnd(std::string_view text) {
  std::string result(text);
  if (!result.ends_with(kLineEnd)) result += kLineEnd;
  return result;
}

std::vector<std::string> NonEmptyLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(kLineEnd, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) lines.emplace_back(text.substr(start, end - start));
    start = end + kLineEnd.size();
  }
  return lines;
}

}  // namespace ui
