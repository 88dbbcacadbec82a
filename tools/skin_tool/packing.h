// Packs the skin pictures for the program's resources, in the format the
// program unpacks at start-up (src/toolkit/packed_bytes.h, which describes
// it): literal runs and copies from earlier in the output.
#pragma once

#include <string>
#include <string_view>

namespace skin {

// Copies are at least this long; the program's unpacker agrees.
inline constexpr std::size_t kMinCopy = 4;

std::string PackBytes(std::string_view bytes);

}  // namespace skin
