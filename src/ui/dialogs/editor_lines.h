// The editor's lines: each ends with CR LF, and an empty line is no frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The non-empty lines of a text; a last line without CR LF counts too.
std::vector<std::string> NonEmptyLines(std::string_view text);

}  // namespace ui
