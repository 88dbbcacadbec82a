// The editor's line handling: lines end with CR LF; an empty line is no
// frame. Positions are sizes, so a text of any length is handled whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui {

inline constexpr std::string_view kLineEnd = "\r\n";

// The text with CR LF appended unless it already ends with one.
std::string WithFinalLineEnd(std::string_view text);

// The non-empty lines of a text; a last line without CR LF counts too.
std::vector<std::string> NonEmptyLines(std::string_view text);

}  // namespace ui
