// The files of one folder, by name, as 8-bit text.
#pragma once

#include <string>
#include <vector>

#include "platform/path.h"

namespace platform {

// The names of the folder's regular files (a link counts as what it points
// to), in no particular order, each only when 8-bit text names the same file
// again (see AnsiFromPath); empty when the folder cannot be read.
std::vector<std::string> ListFileNames(const Path& folder);

}  // namespace platform
