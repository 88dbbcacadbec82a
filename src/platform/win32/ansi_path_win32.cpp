// Windows file names are UTF-16; the C++ library's own narrow conversions do
// not use the ANSI code page both ways, so the program converts explicitly.
#include <windows.h>

#include "platform/ansi_path.h"
#include "platform/win32/window_text.h"

namespace platform {

Path PathFromAnsi(std::string_view text) { return Path(wsys::WideFromAnsi(text)); }

std::optional<std::string> AnsiFromPath(const Path& path) { return wsys::ExactAnsiFromWide(path.native()); }

const text::LeadBytes& AnsiLeadBytes() {
  static const text::LeadBytes leadBytes = [] {
    text::LeadBytes table;
    CPINFO info{};
    if (::GetCPInfo(CP_ACP, &info))
      // Pairs of first and last, ended by a pair of zeros.
      for (std::size_t i = 0; i + 1 < MAX_LEADBYTES && info.LeadByte[i] != 0; i += 2)
        table.AddRange(info.LeadByte[i], info.LeadByte[i + 1]);
    return table;
  }();
  return leadBytes;
}

}  // namespace platform
