// POSIX file names are bytes: the 8-bit text is the name.
#include "platform/ansi_path.h"

namespace platform {

Path PathFromAnsi(std::string_view text) { return Path(std::string(text)); }

std::optional<std::string> AnsiFromPath(const Path& path) { return path.native(); }

const text::LeadBytes& AnsiLeadBytes() {
  static const text::LeadBytes none;
  return none;
}

}  // namespace platform
