#include "platform/file_io.h"

#include <array>
#include <fstream>
#include <random>
#include <system_error>

#include "platform/temporary_files.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kTemporaryPrefix = "~save-";
constexpr std::string_view kTemporarySuffix = ".tmp";

}  // namespace

std::string TemporaryFileName(unsigned long long number) {
  std::string name(kTemporaryPrefix);
  name += std::to_string(number);
  name += kTemporarySuffix;
  return name;
}

std::string NewTemporaryFileName() {
  static std::mt19937_64 generator{std::random_device{}()};
  return TemporaryFileName(generator());
}

bool IsTemporaryFileName(std::string_view name) {
  if (name.size() <= kTemporaryPrefix.size() + kTemporarySuffix.size()) return false;
  if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return false;
  const std::string_view digits =
      name.substr(kTemporaryPrefix.size(), name.size() - kTemporaryPrefix.size() - kTemporarySuffix.size());
  for (const char c : digits)
    if (c < '0' || c > '9') return false;
  return true;
}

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

}  // namespace platform
