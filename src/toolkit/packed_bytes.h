// The byte packing the program's skin pictures are stored in: as drawn they
// are mostly long runs of a few colours, and unpacked they would be most of
// the program's file. The build's skin tool packs them (tools/skin_tool/packing.h).
//
// The format: the unpacked size, then tokens up to the end, every number an
// unsigned LEB128 varint. A token t with its low bit clear is (t >> 1) + 1
// literal bytes that follow it; with the low bit set it is a copy of
// (t >> 1) + kPackedMinCopy bytes from a distance (the next number, at least
// 1) back in the output, which may overlap what it writes: a run.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

inline constexpr std::size_t kPackedMinCopy = 4;
// Far above any picture of the skin; a larger size is a damaged header.
inline constexpr std::size_t kMaxUnpackedBytes = 64 * 1024 * 1024;

// The bytes `packed` holds; nullopt when it is not of that format (a copy
// from before the start, a token past the end, a size that disagrees or
// exceeds kMaxUnpackedBytes).
std::optional<std::string> UnpackBytes(std::string_view packed);

}  // namespace toolkit
