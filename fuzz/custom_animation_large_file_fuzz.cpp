// The custom animation file reader on files of megabytes: the decode and the
// program's reader give the frames a person reading the file would see, each
// in time linear in the file's size, so that work growing with the square
// of the size (or of the number of lines) is caught.
//
// Input: a size byte, then a piece of file, 4 KB at most. The file is the
// piece repeated to (size byte % 8 + 1) x 256 KB, so that libFuzzer need not
// grow an input that far. Such a file takes a good part of a second to
// check, which is why this is a target of its own: its coverage counts would
// make every large file look new beside small ones.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "custom_animation_read.h"

namespace {

constexpr std::size_t kMaxInput = 4096;
constexpr std::size_t kSizeUnit = 256 * 1024;

std::string Repeated(std::string_view piece, std::size_t size) {
  std::string file;
  file.reserve(size);
  while (file.size() + piece.size() <= size) file += piece;
  file += piece.substr(0, size - file.size());
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2 || size > kMaxInput) return -1;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t fileSize = (static_cast<unsigned char>(input[0]) % 8 + 1) * kSizeUnit;
  fuzz::CheckRead(Repeated(input.substr(1), fileSize));
  return 0;
}
