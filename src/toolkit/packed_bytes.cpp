/*
 * Unpacks bytes given as a declared size, then tokens that either append literal bytes or copy
 * earlier output. Reader reads base-128 numbers with the low 7 bits first and the high bit set
 * while more follow, and takes raw slices. UnpackBytes checks every length against the declared
 * size and returns nullopt on malformed, short or overlong input.
 */
#include "toolkit/packed_bytes.h"

#include <cstdint>

namespace toolkit {
namespace {

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return at_ == bytes_.size(); }

  std::optional<std::uint64_t> Number() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64 && at_ < bytes_.size(); shift += 7) {
      const auto byte = static_cast<unsigned char>(bytes_[at_++]);
      value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) return value;
    }
    return std::nullopt;
  }

  std::optional<std::string_view> Take(std::uint64_t count) {
    // Compared with the bytes left, so adding count to at_ cannot overflow.
    if (count > bytes_.size() - at_) return std::nullopt;
    const std::string_view taken = bytes_.substr(at_, static_cast<std::size_t>(count));
    at_ += static_cast<std::size_t>(count);
    return taken;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<std::string> UnpackBytes(std::string_view packed) {
  Reader in(packed);
  const std::optional<std::uint64_t> size = in.Number();
  if (!size || *size > kMaxUnpackedBytes) return std::nullopt;
  std::string out;
  out.reserve(static_cast<std::size_t>(*size));
  while (!in.AtEnd()) {
    const std::optional<std::uint64_t> token = in.Number();
    if (!token) return std::nullopt;
    // The low bit picks the kind: token 6 is a literal of 3 + 1 bytes, and token 5 copies 2 +
    // kPackedMinCopy bytes.
    const std::uint64_t count = *token >> 1;
    if ((*token & 1) == 0) {
      const std::optional<std::string_view> literal = in.Take(count + 1);
      if (!literal || literal->size() > *size - out.size()) return std::nullopt;
      out.append(*literal);
      continue;
    }
    const std::optional<std::uint64_t> distance = in.Number();
    const std::uint64_t length = count + kPackedMinCopy;
    // Distance 1 repeats the last byte written, and the distance must stay within the output so
    // far.
    if (!distance || *distance == 0 || *distance > out.size() || length > *size - out.size()) return std::nullopt;
    // Byte by byte: a copy may read what it has just written.
    std::size_t from = out.size() - static_cast<std::size_t>(*distance);
    for (std::uint64_t i = 0; i < length; ++i) out.push_back(out[from++]);
  }
  if (out.size() != *size) return std::nullopt;
  return out;
}

}  // namespace toolkit
