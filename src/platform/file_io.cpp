/*
 * Names temporary save files "~save-<number>.tmp" and recognises names of that shape, so leftovers
 * can be found again. The numbers come from one 64-bit generator per process.
 */
#include "platform/file_io.h"

#include <random>

#include "platform/temporary_files.h"

namespace platform {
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
  // Seeded on the first call only; TemporaryFileName(42) gives "~save-42.tmp".
  static std::mt19937_64 generator{TemporaryNameSeed()};
  return TemporaryFileName(generator());
}

bool IsTemporaryFileName(std::string_view name) {
  // Requires at least one digit, so "~save-.tmp" is rejected; any non-digit, a sign included, is
  // rejected below.
  if (name.size() <= kTemporaryPrefix.size() + kTemporarySuffix.size()) return false;
  if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return false;
  const std::string_view digits =
      name.substr(kTemporaryPrefix.size(), name.size() - kTemporaryPrefix.size() - kTemporarySuffix.size());
  for (const char c : digits)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace platform
