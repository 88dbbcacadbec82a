/*
 * Writes and reads back 24-bit BMP files and 32-bit icon files, little-endian throughout. The
 * encoders append each field through Put16 and Put32, and the BMP and every icon image share
 * PutDibHeader. The decoders read through Reader, whose Need check throws before any byte past the
 * end is read. Expect rejects any field that differs from what the encoders write. Both formats
 * store rows bottom-up, so writers walk y from the last row to the first, and readers map image
 * row y to file row height-1-y.
 */
#include "image_files.h"

#include <stdexcept>
#include <string>

namespace skin {
namespace {

constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dots per inch
constexpr int kIcoHeaderSize = 6;
constexpr int kIcoEntrySize = 16;
constexpr int kDibHeaderSize = 40;

// Appends the low 16 bits, least significant byte first; any higher bits are dropped.
void Put16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// Little-endian 32 bits, written as two 16-bit halves with the low half first.
void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

std::uint32_t U32(int v) { return static_cast<std::uint32_t>(v); }

// BITMAPINFOHEADER with no palette and no compression.
void PutDibHeader(Bytes& out, int width, int height, int bitCount, std::uint32_t imageSize) {
  Put32(out, kDibHeaderSize);
  Put32(out, U32(width));
  Put32(out, U32(height));
  Put16(out, 1);  // planes
  Put16(out, U32(bitCount));
  Put32(out, 0);  // BI_RGB
  Put32(out, imageSize);
  Put32(out, kPixelsPerMetre);
  Put32(out, kPixelsPerMetre);
  Put32(out, 0);  // colours used
  Put32(out, 0);  // colours important
}

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // U32At and I32 are built from U16, so every byte read passes through a bounds check.
  std::uint32_t U16(std::size_t at) const {
    Need(at, 2);
    return static_cast<std::uint32_t>(bytes_[at] | bytes_[at + 1] << 8);
  }
  std::uint32_t U32At(std::size_t at) const { return U16(at) | U16(at + 2) << 16; }
  std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32At(at)); }
  std::uint8_t U8(std::size_t at) const {
    Need(at, 1);
    return bytes_[at];
  }
  // Compares at with the size before subtracting, so at + count cannot overflow. For example, with
  // size 10, at 8 and count 4, 4 > 2 throws.
  void Need(std::size_t at, std::size_t count) const {
    if (at > bytes_.size() || count > bytes_.size() - at) throw std::runtime_error("file too short");
  }
  std::size_t size() const { return bytes_.size(); }

 private:
  std::span<const std::uint8_t> bytes_;
};

void Expect(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("unexpected file contents: ") + what);
}

}  // namespace

// Three bytes per pixel, rounded up to a multiple of four. Width 5 needs 15 bytes, and (15+3)/4*4
// gives 16.
int BmpRowStride(int width) { return (width * 3 + 3) / 4 * 4; }

// One bit per pixel, rounded up to whole 32-bit words and given in bytes. Width 33 needs two
// words, and (33+31)/32*4 gives 8.
int MaskRowStride(int width) { return (width + 31) / 32 * 4; }

Bytes EncodeBmp(const Image& image) {
  const int stride = BmpRowStride(image.width());
  const std::uint32_t imageSize = U32(stride * image.height());
  Bytes out;
  out.reserve(kBmpHeaderSize + imageSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, kBmpHeaderSize + imageSize);
  Put32(out, 0);  // reserved
  // Pixel data starts right after the two headers because there is no palette.
  Put32(out, kBmpHeaderSize);
  PutDibHeader(out, image.width(), image.height(), 24, imageSize);
  // Each row is followed by zero bytes up to the stride.
  for (int y = image.height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.width(); ++x) {
      const Rgb p = image.at(x, y);
      // The BMP stores blue, green, red.
      out.insert(out.end(), {p.b, p.g, p.r});
    }
    out.resize(out.size() + static_cast<std::size_t>(stride - image.width() * 3), 0);
  }
  return out;
}

Image DecodeBmp(std::span<const std::uint8_t> bytes) {
  const Reader in(bytes);
  Expect(in.U8(0) == 'B' && in.U8(1) == 'M', "BMP signature");
  // The declared size must equal the byte count exactly, so trailing or missing bytes are
  // rejected.
  Expect(in.U32At(2) == in.size(), "BMP file size");
  Expect(in.U32At(14) == kDibHeaderSize, "BITMAPINFOHEADER");
  const std::int32_t width = in.I32(18), height = in.I32(22);
  // Top-down BMPs, which have a negative height, are refused.
  Expect(width > 0 && height > 0 && width <= 65536 && height <= 65536, "bottom-up BMP of sensible size");
  // Requires one plane, 24 bits per pixel and compression 0.
  Expect(in.U16(26) == 1 && in.U16(28) == 24 && in.U32At(30) == 0, "24-bit uncompressed BMP");
  const int stride = BmpRowStride(width);
  const std::size_t offset = in.U32At(10);
  // One check covers all rows, including the padding of the last row, so the pixel reads below
  // stay in range.
  in.Need(offset, static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    // For example, with height 4, y 0 reads the last row stored in the file.
    const std::size_t row = offset + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(stride);
    for (int x = 0; x < width; ++x) {
      const std::size_t at = row + static_cast<std::size_t>(x) * 3;
      image.at(x, y) = {in.U8(at + 2), in.U8(at + 1), in.U8(at)};
    }
  }
  return image;
}

Bytes EncodeIco(const std::vector<IconImage>& images) {
  Bytes out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // icon
  Put16(out, U32(static_cast<int>(images.size())));

  // Image data follows the 6-byte header and one 16-byte entry per image, so two images start at
  // 38.
  std::size_t offset = kIcoHeaderSize + kIcoEntrySize * images.size();
  for (const IconImage& image : images) {
    const int size = image.width();
    if (size != image.height() || size < 1 || size > 256) throw std::invalid_argument("icon images are squares of 1 to 256");
    // The DIB header, four bytes per pixel, then the mask. For size 16 this is 40 + 1024 + 4*16 =
    // 1128.
    const int bytes = kDibHeaderSize + size * size * 4 + MaskRowStride(size) * size;
    out.push_back(static_cast<std::uint8_t>(size & 0xFF));  // 256 is written as 0
    out.push_back(static_cast<std::uint8_t>(size & 0xFF));
    out.push_back(0);  // colour count: not paletted
    out.push_back(0);  // reserved
    Put16(out, 1);     // planes
    Put16(out, 32);    // bits per pixel
    Put32(out, U32(bytes));
    Put32(out, static_cast<std::uint32_t>(offset));
    // Offsets accumulate, so the images lie back to back in the same order that the second loop
    // writes them.
    offset += static_cast<std::size_t>(bytes);
  }

  for (const IconImage& image : images) {
    const int size = image.width();
    const int maskStride = MaskRowStride(size);
    // The height covers the colour rows and the mask rows together.
    PutDibHeader(out, size, 2 * size, 32, U32(size * size * 4 + maskStride * size));
    // Colour rows need no padding because four bytes per pixel is already aligned to four.
    for (int y = size - 1; y >= 0; --y) {
      for (int x = 0; x < size; ++x) {
        const Rgba p = image.at(x, y);
        out.insert(out.end(), {p.b, p.g, p.r, p.a});
      }
    }
    // AND mask: a set bit is a transparent pixel.
    for (int y = size - 1; y >= 0; --y) {
      Bytes row(static_cast<std::size_t>(maskStride), 0);
      for (int x = 0; x < size; ++x) {
        // Pixel x's bit is in byte x/8, most significant bit first. For example, x 10 sets 0x20 in
        // byte 1.
        if (image.at(x, y).a == 0) row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
      out.insert(out.end(), row.begin(), row.end());
    }
  }
  return out;
}

std::vector<IconImage> DecodeIco(std::span<const std::uint8_t> bytes) {
  const Reader in(bytes);
  Expect(in.U16(0) == 0 && in.U16(2) == 1, "icon directory header");
  // A count of zero yields an empty vector.
  const std::uint32_t count = in.U16(4);
  std::vector<IconImage> images;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t entry = kIcoHeaderSize + kIcoEntrySize * i;
    // A width byte of 0 stands for 256, which is how EncodeIco writes size 256.
    const int size = in.U8(entry) == 0 ? 256 : in.U8(entry);
    Expect(in.U8(entry + 1) == in.U8(entry), "square icon image");
    Expect(in.U16(entry + 4) == 1 && in.U16(entry + 6) == 32, "32-bit icon image");
    const std::size_t length = in.U32At(entry + 8), at = in.U32At(entry + 12);
    const int maskStride = MaskRowStride(size);
    // Only the exact layout EncodeIco writes for this size is accepted.
    Expect(length == static_cast<std::size_t>(kDibHeaderSize + size * size * 4 + maskStride * size), "icon image length");
    // Checking the whole image span once keeps every pixel and mask read below inside the file.
    in.Need(at, length);
    Expect(in.U32At(at) == kDibHeaderSize && in.I32(at + 4) == size && in.I32(at + 8) == 2 * size, "icon image header");
    Expect(in.U16(at + 12) == 1 && in.U16(at + 14) == 32 && in.U32At(at + 16) == 0, "icon image format");

    IconImage image(size, size);
    const std::size_t pixels = at + kDibHeaderSize;
    // The mask rows follow the colour rows directly.
    const std::size_t mask = pixels + static_cast<std::size_t>(size * size * 4);
    for (int y = 0; y < size; ++y) {
      const int fileRow = size - 1 - y;
      for (int x = 0; x < size; ++x) {
        const std::size_t p = pixels + static_cast<std::size_t>((fileRow * size + x) * 4);
        image.at(x, y) = {in.U8(p + 2), in.U8(p + 1), in.U8(p), in.U8(p + 3)};
        const bool transparent =
            (in.U8(mask + static_cast<std::size_t>(fileRow * maskStride + x / 8)) & (0x80 >> (x % 8))) != 0;
        // A pixel must be marked in the mask exactly when its alpha is zero.
        Expect(transparent == (image.at(x, y).a == 0), "AND mask agrees with alpha");
      }
    }
    images.push_back(std::move(image));
  }
  return images;
}

}  // namespace skin
