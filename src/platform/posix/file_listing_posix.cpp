// POSIX names are bytes, so every name is 8-bit text.
#include <filesystem>
#include <system_error>

#include "platform/file_listing.h"

namespace platform {

std::vector<std::string> ListFileNames(const Path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder.native(), error), end; !error && it != end;
       it.increment(error)) {
    std::error_code kindError;
    if (it->is_regular_file(kindError)) names.push_back(it->path().filename().native());
  }
  return names;
}

}  // namespace platform
