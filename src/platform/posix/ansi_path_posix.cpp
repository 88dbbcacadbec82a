// POSIX file names are bytes: the 8-bit text is the name.
#include "platform/ansi_path.h"

namespace platform {

std::filesystem::path PathFromAnsi(std::string_view text) { return std::filesystem::path(std::string(text)); }

std::optional<std::string> AnsiFromPath(const std::filesystem::path& path) { return path.string(); }

}  // namespace platform
