// The custom animation file reader on arbitrary bytes, up to megabytes: the
// decode, and the program's reader on the same bytes as a file in a program
// folder, each within a time that grows no faster than the file; the writer
// on frames made from the bytes; the name check on them as a name.
//
// Input: the file, 4 MB at most (custom_animation_large_file_fuzz checks
// files of megabytes made from small inputs).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "animation/custom_animation_file.h"
#include "custom_animation_read.h"
#include "fuzz_check.h"

namespace {

using fuzz::Check;
using fuzz::CheckEqual;
using fuzz::Shown;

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
  const NameFault fault = animation::CheckCustomAnimationName(name, text::LeadBytes{});
  if (fault != NameFault::None) return;
  // An accepted name is one file name directly in the program folder.
  Check(name.size() + animation::kCustomAnimationExtension.size() <= 255,
        [&] { return "accepted name too long: " + Shown(name); });
  // A final dot is fine: ".faf" follows it.
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    Check(u >= 0x20 && std::string_view("\\/:*?\"<>|").find(c) == std::string_view::npos,
          [&] { return "accepted name with a forbidden character: " + Shown(name); });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::vector<std::string> frames = fuzz::CheckRead(bytes);

  // A file as the program writes it comes back byte for byte.
  // (Less a UTF-8 byte-order mark at its start, which the reader skips.)
  if (bytes.ends_with("\r\n") && EveryLineFeedAfterCr(bytes) && !bytes.starts_with("\xEF\xBB\xBF"))
    CheckEqual(animation::EncodeCustomAnimation(frames), std::string(bytes), "re-encoded file");

  // Frames without CR or LF come back as they were, empty ones included.
  const std::vector<std::string> made = FramesFrom(bytes);
  const std::string encoded = animation::EncodeCustomAnimation(made);
  std::size_t expectedSize = 0;
  for (const std::string& frame : made) expectedSize += frame.size() + 2;
  Check(encoded.size() == expectedSize && (made.empty() || encoded.ends_with("\r\n")),
        [&] { return "encoded size or ending of " + Shown(made); });
  std::vector<std::string> back = made;
  if (!back.empty() && back.front().starts_with("\xEF\xBB\xBF")) back.front().erase(0, 3);
  CheckEqual(animation::DecodeCustomAnimation(encoded), back,
             [&] { return "frames read back from " + Shown(encoded); });

  CheckName(bytes.substr(0, 300));
  return 0;
}
