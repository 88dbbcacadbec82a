#include "platform/file_io.h"

#include <array>
#include <fstream>
#include <random>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;
namespace {

// A name in the same folder that no file has yet and that no listing of the
// program's files ("*.faf", "*.url") shows, even when a failed write leaves it behind.
fs::path UnusedTemporaryPath(const fs::path& folder) {
  static std::mt19937_64 generator{std::random_device{}()};
  for (int attempt = 0; attempt < 16; ++attempt) {
    const fs::path candidate = folder / ("~save-" + std::to_string(generator()) + ".tmp");
    std::error_code error;
    if (!fs::exists(candidate, error) && !error) return candidate;
  }
  return {};
}

}  // namespace

std::optional<std::string> ReadFileBytes(const fs::path& file, std::uintmax_t maxBytes) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  // Refused before a byte is read: the file is not taken into memory.
  if (const std::uintmax_t size = fs::file_size(file, error); error || size > maxBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  std::array<char, 4096> buffer{};
  while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
    bytes.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > maxBytes) return std::nullopt;  // it grew while being read
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool WriteFileReplacing(const fs::path& target, std::string_view bytes) {
  const fs::path temporary = UnusedTemporaryPath(target.parent_path());
  if (temporary.empty()) return false;
  bool complete = false;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) {
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      out.flush();
      complete = out.good();
      out.close();
      complete = complete && !out.fail();
    }
  }
  std::error_code error;
  if (complete) {
    // Replaces an existing target in one step: rename(2) on POSIX, and
    // MoveFileExW with MOVEFILE_REPLACE_EXISTING in libstdc++ on Windows.
    fs::rename(temporary, target, error);
    if (!error) return true;
  }
  fs::remove(temporary, error);
  return false;
}

}  // namespace platform
