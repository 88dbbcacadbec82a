#include <windows.h>

#include "platform/ansi_path.h"
#include "platform/file_listing.h"

namespace platform {

std::vector<std::string> ListFileNames(const Path& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW((folder / L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    // A link to a folder carries the folder flag too; one to a file does not.
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    // Converted back, such a name would name another file or none.
    if (std::optional<std::string> name = AnsiFromPath(Path(found.cFileName))) names.push_back(std::move(*name));
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return names;
}

}  // namespace platform
