// The file formats the resource compiler takes: 24-bit BMP files (bottom-up
// rows, each padded to four bytes) for the skin pictures, and an .ico file of
// 32-bit BGRA DIB images, each with its AND mask, for the icon.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "skin/raster.h"

namespace skin {

using Bytes = std::vector<std::uint8_t>;

constexpr int kBmpHeaderSize = 14 + 40;  // file header and BITMAPINFOHEADER

// Bytes per row of a 24-bit BMP, padding included.
int BmpRowStride(int width);

Bytes EncodeBmp(const Image& image);
// Reads back a 24-bit, uncompressed, bottom-up BMP such as EncodeBmp writes.
// Throws std::runtime_error for anything else.
Image DecodeBmp(std::span<const std::uint8_t> bytes);

// Bytes per row of a 1-bit AND mask.
int MaskRowStride(int width);

// Every image square, 1 to 256 pixels on a side.
Bytes EncodeIco(const std::vector<IconImage>& images);
// Reads back an .ico of 32-bit DIB images such as EncodeIco writes. Throws
// std::runtime_error for anything else, or when a mask disagrees with alpha.
std::vector<IconImage> DecodeIco(std::span<const std::uint8_t> bytes);

}  // namespace skin
