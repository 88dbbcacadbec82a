// Whole-file reads and writes for the files of the program folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/path.h"

namespace platform {

// The whole content of a regular file; nullopt when it cannot be opened or
// read, or when it holds more than `maxBytes`.
std::optional<std::string> ReadFileBytes(const Path& file,
                                         std::uintmax_t maxBytes = UINTMAX_MAX);

enum class WriteResult {
  Written,
  Failed,
  // Failed for a path longer than the system takes: ENAMETOOLONG on POSIX;
  // on Windows, an error of a path not found or a bad name while the full
  // path of the target or of its temporary file is longer than
  // kMaxPathLength, as Windows answers such a path without long-path support.
  PathTooLong,
};

// The longest full path Windows takes without long-path support: MAX_PATH
// less its terminating null.
inline constexpr std::size_t kMaxPathLength = 259;

// Writes `bytes` to a new temporary file beside `target`, flushes it to the
// disk and only then moves it over `target`, so that neither a crash nor a
// power cut leaves `target` short. On any failure `target` is untouched and
// no temporary file is left behind. Temporary files that a killed run left
// in that folder are removed first.
WriteResult WriteFileReplacing(const Path& target, std::string_view bytes);

}  // namespace platform
