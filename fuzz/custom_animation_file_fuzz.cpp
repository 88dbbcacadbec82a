// The custom animation file reader on arbitrary bytes, the writer on frames
// made from them, and the name check on them as a name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "animation/custom_animation_file.h"
#include "fuzz_check.h"

namespace {

using fuzz::Check;
using fuzz::CheckEqual;
using fuzz::Shown;

// Every LF ends a line, and one CR right before it belongs to the line end.
std::vector<std::string> ExpectedFrames(std::string_view bytes) {
  std::vector<std::string> frames;
  std::string line;
  for (char c : bytes) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      frames.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!bytes.empty() && bytes.back() != '\n') frames.push_back(line);
  return frames;
}

bool EveryLineFeedAfterCr(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
  return true;
}

// Frames without line-end characters, cut from the input at each LF and at
// each CR, so that empty frames come up as well.
std::vector<std::string> FramesFrom(std::string_view bytes) {
  std::vector<std::string> frames;
  std::string frame;
  for (char c : bytes) {
    if (c == '\n' || c == '\r') {
      frames.push_back(frame);
      frame.clear();
    } else {
      frame += c;
    }
  }
  if (!frame.empty()) frames.push_back(frame);
  return frames;
}

void CheckName(std::string_view name) {
  using animation::NameFault;
  const NameFault fault = animation::CheckCustomAnimationName(name);
  if (fault != NameFault::None) return;
  // An accepted name is one file name directly in the program folder.
  Check(name.size() + animation::kCustomAnimationExtension.size() <= 255,
        [&] { return "accepted name too long: " + Shown(name); });
  Check(name.empty() || name.back() != '.', [&] { return "accepted name ends with a dot: " + Shown(name); });
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    Check(u >= 0x20 && std::string_view("\\/:*?\"<>|").find(c) == std::string_view::npos,
          [&] { return "accepted name with a forbidden character: " + Shown(name); });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::vector<std::string> frames = animation::DecodeCustomAnimation(bytes);
  CheckEqual(frames, ExpectedFrames(bytes), [&] { return "decoded frames of " + Shown(bytes); });

  // A file as the program writes it comes back byte for byte.
  if (bytes.ends_with("\r\n") && EveryLineFeedAfterCr(bytes))
    CheckEqual(animation::EncodeCustomAnimation(frames), std::string(bytes), "re-encoded file");

  // Frames without CR or LF come back as they were, empty ones included.
  const std::vector<std::string> made = FramesFrom(bytes);
  const std::string encoded = animation::EncodeCustomAnimation(made);
  std::size_t expectedSize = 0;
  for (const std::string& frame : made) expectedSize += frame.size() + 2;
  Check(encoded.size() == expectedSize && (made.empty() || encoded.ends_with("\r\n")),
        [&] { return "encoded size or ending of " + Shown(made); });
  CheckEqual(animation::DecodeCustomAnimation(encoded), made,
             [&] { return "frames read back from " + Shown(encoded); });

  CheckName(bytes.substr(0, 300));
  return 0;
}
