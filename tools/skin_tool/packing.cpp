/*
 * Compresses bytes into a stream of variable-length numbers, literal runs and back-references. A
 * hash of the next kMinCopy bytes indexes head, which holds the latest position with that hash.
 * The previous array chains each position to the earlier one with the same hash, so PackBytes can
 * walk earlier matches newest first. Every position is entered as it is passed, whether it is
 * emitted as a literal or inside a copy.
 */
#include "packing.h"

#include <cstdint>
#include <vector>

namespace skin {
namespace {

constexpr int kHashBits = 16;
constexpr int kMaxCandidates = 256;  // earlier places tried per position: the pictures are small

// Seven bits per byte, low bits first, with the top bit set on every byte but the last. For
// example, 300 becomes 0xAC 0x02.
void PutNumber(std::string& out, std::uint64_t value) {
  while (value >= 0x80) {
    out += static_cast<char>((value & 0x7F) | 0x80);
    value >>= 7;
  }
  out += static_cast<char>(value);
}

std::uint32_t HashAt(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < kMinCopy; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  // Keeps the top kHashBits bits of the product as an index into head.
  return (value * 2654435761u) >> (32 - kHashBits);
}

void PutLiterals(std::string& out, std::string_view literals) {
  if (literals.empty()) return;
  // A low bit of 0 marks a literal run; the rest holds its length minus one.
  PutNumber(out, (literals.size() - 1) << 1);
  out += literals;
}

}  // namespace

// Greedy: at each position the longest copy that an earlier position with
// the same first bytes gives, if any is kMinCopy long.
std::string PackBytes(std::string_view bytes) {
  std::string out;
  // The stream begins with the unpacked length.
  PutNumber(out, bytes.size());
  std::vector<std::int64_t> head(std::size_t{1} << kHashBits, -1);
  std::vector<std::int64_t> previous(bytes.size(), -1);
  const auto remember = [&](std::size_t at) {
    if (at + kMinCopy > bytes.size()) return;
    const std::uint32_t hash = HashAt(bytes, at);
    previous[at] = head[hash];
    head[hash] = static_cast<std::int64_t>(at);
  };

  std::size_t literalStart = 0;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t bestLength = 0, bestDistance = 0;
    if (at + kMinCopy <= bytes.size()) {
      std::int64_t candidate = head[HashAt(bytes, at)];
      for (int tried = 0; candidate >= 0 && tried < kMaxCandidates; ++tried) {
        const auto from = static_cast<std::size_t>(candidate);
        std::size_t length = 0;
        while (at + length < bytes.size() && bytes[from + length] == bytes[at + length]) ++length;
        if (length > bestLength) {
          bestLength = length;
          bestDistance = at - from;
        }
        candidate = previous[from];
      }
    }
    if (bestLength < kMinCopy) {
      remember(at);
      ++at;
      continue;
    }
    PutLiterals(out, bytes.substr(literalStart, at - literalStart));
    // A low bit of 1 marks a copy. The length is stored minus kMinCopy, and the distance back
    // follows it.
    PutNumber(out, ((bestLength - kMinCopy) << 1) | 1);
    PutNumber(out, bestDistance);
    for (std::size_t end = at + bestLength; at < end; ++at) remember(at);
    literalStart = at;
  }
  PutLiterals(out, bytes.substr(literalStart, at - literalStart));
  return out;
}

}  // namespace skin
