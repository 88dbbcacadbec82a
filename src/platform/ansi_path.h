// File names cross the program as 8-bit text in the system's ANSI code page,
// as titles do through the window system's A calls. Folders stay paths: a
// folder's name need not fit the code page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/path.h"
#include "text/lead_bytes.h"

namespace platform {

Path PathFromAnsi(std::string_view text);

// The name as 8-bit text, only when that text names the same file again:
// nullopt for a name with a character the code page lacks, rather than a
// look-alike (a fullwidth backslash as "\") that would name another file.
std::optional<std::string> AnsiFromPath(const Path& path);

// The lead bytes of that code page (none on POSIX, where names are bytes),
// looked up once.
const text::LeadBytes& AnsiLeadBytes();

}  // namespace platform
