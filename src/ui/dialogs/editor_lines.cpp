/*
 * Splits on CR LF and drops empty lines, so "a\r\n\r\nb" gives "a" and "b".
 */
#include "ui/dialogs/editor_lines.h"

#include <algorithm>

#include "text/lines.h"

namespace ui {

std::vector<std::string> NonEmptyLines(std::string_view text) {
  std::vector<std::string> lines = text::SplitLines(text, text::LineEnds::CrLf);
  std::erase_if(lines, [](const std::string& line) { return line.empty(); });
  return lines;
}

}  // namespace ui
