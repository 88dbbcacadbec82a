/*
 * Loads an RCDATA resource, unpacks it with UnpackBytes, and checks that it is an uncompressed
 * 24-bit BMP with a BITMAPINFOHEADER. The pixel rows are then copied into a new DIB section built
 * from that header. Any failing check returns nullptr.
 */
#include "toolkit/win32/packed_bitmap.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/packed_bytes.h"

namespace toolkit::win32 {
namespace {

// A BMP file header is 14 bytes: "BM", the file size, reserved fields, and the pixel offset at
// byte 10.
constexpr std::size_t kFileHeaderSize = 14;

std::optional<std::string> UnpackedResource(HMODULE module, const char* name) {
  HRSRC info = ::FindResourceA(module, name, MAKEINTRESOURCEA(10));  // RT_RCDATA
  if (info == nullptr) return std::nullopt;
  HGLOBAL loaded = ::LoadResource(module, info);
  const void* data = loaded ? ::LockResource(loaded) : nullptr;
  if (data == nullptr) return std::nullopt;
  return UnpackBytes(std::string_view(static_cast<const char*>(data), ::SizeofResource(module, info)));
}

}  // namespace

HBITMAP LoadPackedBitmap(HMODULE module, const char* name) {
  const std::optional<std::string> file = UnpackedResource(module, name);
  if (!file || file->size() < kFileHeaderSize + sizeof(BITMAPINFOHEADER) || file->compare(0, 2, "BM") != 0)
    return nullptr;
  BITMAPINFO info{};
  std::memcpy(&info.bmiHeader, file->data() + kFileHeaderSize, sizeof(BITMAPINFOHEADER));
  const BITMAPINFOHEADER& header = info.bmiHeader;
  // A positive height means the rows are stored bottom-up; the same header goes to
  // CreateDIBSection, so the rows are copied in file order.
  if (header.biSize != sizeof(BITMAPINFOHEADER) || header.biBitCount != 24 || header.biCompression != BI_RGB ||
      header.biWidth <= 0 || header.biHeight <= 0 || header.biWidth > 65536 || header.biHeight > 65536)
    return nullptr;
  std::uint32_t offset = 0;
  std::memcpy(&offset, file->data() + 10, sizeof offset);
  // Rows are padded to 4 bytes: a width of 5 gives 15 bytes, rounded up to 16.
  const std::size_t stride = (static_cast<std::size_t>(header.biWidth) * 3 + 3) / 4 * 4;
  const std::size_t imageSize = stride * static_cast<std::size_t>(header.biHeight);
  // The size is compared only after offset ≤ size is known, so the subtraction cannot wrap.
  if (offset > file->size() || imageSize > file->size() - offset) return nullptr;
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr || bits == nullptr) {
    if (bitmap) ::DeleteObject(bitmap);
    return nullptr;
  }
  // imageSize bytes are copied, which the check above proved lie within the file.
  std::memcpy(bits, file->data() + offset, imageSize);
  return bitmap;
}

}  // namespace toolkit::win32
