// The packing the skin pictures are carried in: what the build's tool packs
// the program unpacks to the same bytes, the pictures shrink to a small part
// of their size, and damaged data is refused rather than read past its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "skin_tool/image_files.h"
#include "skin_tool/packing.h"
#include "skin/skin_pictures.h"
#include "toolkit/packed_bytes.h"

namespace {

// Copies BMP bytes into a string, the form the packer takes and the unpacker returns.
std::string AsText(const skin::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Uses the low byte of each generator output, and a fixed seed gives the same bytes on every run,
// so failures repeat.
std::string RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 generator(seed);
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(generator() & 0xFF);
  return bytes;
}

TEST(PackedPictures, EveryKindOfContentUnpacksToWhatWasPacked) {
  std::string pattern;
  // A five-byte cycle repeated to 3000 bytes, content that copies can cover.
  for (int i = 0; i < 3000; ++i) pattern += "\x10\x20\x30\x40\x50"[i % 5];
  const std::string random = RandomBytes(20000, 7);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"nothing", ""},
      {"one byte", "x"},
      {"shorter than a copy", "abc"},
      {"a run of one byte", std::string(100000, '\0')},
      {"a repeated pattern", pattern},
      {"no repeats", random},
      {"runs between random stretches", random.substr(0, 300) + std::string(5000, 'a') + random.substr(300, 700) +
                                            std::string(3, 'a') + random.substr(0, 300)},
      {"literals longer than one number byte holds", RandomBytes(1000, 8) + std::string(200, 'z') + RandomBytes(70, 9)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A round trip must give back exactly the input bytes, and SCOPED_TRACE names the case that
    // failed.
    EXPECT_EQ(toolkit::UnpackBytes(skin::PackBytes(c.bytes)), c.bytes);
  }
  // The packer's shortest copy must equal the unpacker's, or copies one side writes the other
  // would read differently.
  EXPECT_EQ(skin::kMinCopy, toolkit::kPackedMinCopy);
}

TEST(PackedPictures, EachSkinPictureUnpacksToItsBmpFileAndPacksSmall) {
  // Every drawn skin picture goes through BMP encoding, packing and unpacking.
  for (const skin::Picture& picture : skin::DrawAllPictures()) {
    SCOPED_TRACE(picture.resourceName);
    const std::string bmp = AsText(skin::EncodeBmp(picture.image));
    const std::string packed = skin::PackBytes(bmp);
    const std::optional<std::string> unpacked = toolkit::UnpackBytes(packed);
    ASSERT_TRUE(unpacked.has_value());
    // The unpacked file must decode to the drawn image and also match the packed BMP byte for
    // byte.
    EXPECT_EQ(skin::DecodeBmp(skin::Bytes(unpacked->begin(), unpacked->end())), picture.image);
    EXPECT_EQ(*unpacked, bmp);
    // Long runs of a few colours: a small part of the plain file.
    EXPECT_LT(packed.size() * 10, bmp.size()) << packed.size() << " of " << bmp.size();
  }
}

TEST(PackedPictures, DamagedDataIsRefused) {
  // Runs of 50 'a' around a short literal stretch give good data with both copies and literals.
  const std::string good = skin::PackBytes(std::string(50, 'a') + "bcdefg" + std::string(50, 'a'));
  // Checking the good data first means that each case below fails only through its damage.
  ASSERT_TRUE(toolkit::UnpackBytes(good).has_value());
  const struct {
    const char* what;
    std::string packed;
  } cases[] = {
      {"no size", ""},
      {"a size cut off", "\x80"},
      {"a size over the limit", "\x80\x80\x80\x80\x7F"},
      {"bytes missing", "\x05\x08" "abc"},  // five bytes said, five literals announced, three there
      {"fewer bytes than the size says", std::string("\x06\x08", 2) + "abcde"},
      {"more bytes than the size says", std::string("\x04\x08", 2) + "abcde"},
      {"a copy before anything is written", std::string("\x08\x01\x01", 3)},
      {"a copy from before the start", std::string("\x0A\x02xy\x01\x03", 6)},
      {"a copy from distance zero", std::string("\x0A\x02xy\x01\x00", 6)},
      {"a copy longer than the size left", std::string("\x05\x02xy\x01\x01", 6)},
      {"a copy without its distance", std::string("\x08\x02xy\x01", 5)},
      {"a token cut off", std::string("\x02\x00x\x80", 4)},
      {"the end of good data cut off", good.substr(0, good.size() - 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every damaged input must give nullopt, never partial output.
    EXPECT_EQ(toolkit::UnpackBytes(c.packed), std::nullopt);
  }
}

}  // namespace
