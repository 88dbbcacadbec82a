// Writes the program's skin pictures and icon into a folder, for the resource
// compiler: six 24-bit BMP files named after their resources in lower case
// (main_title.bmp, ...), the same files packed (main_title.packed, ...; the
// program carries these) and animator.ico.
//
// Usage: skin-tool OUTPUT_FOLDER
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "image_files.h"
#include "packing.h"
#include "skin/skin_pictures.h"

namespace {

void WriteFile(const std::filesystem::path& path, const skin::Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argc > 0 ? argv[0] : "skin-tool");
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const skin::Picture& picture : skin::DrawAllPictures()) {
      const skin::Bytes bmp = skin::EncodeBmp(picture.image);
      WriteFile(folder / picture.fileName, bmp);
      const std::string packed = skin::PackBytes(std::string_view(reinterpret_cast<const char*>(bmp.data()), bmp.size()));
      WriteFile(folder / std::filesystem::path(picture.fileName).replace_extension(".packed"),
                skin::Bytes(packed.begin(), packed.end()));
    }
    WriteFile(folder / "animator.ico", skin::EncodeIco(skin::DrawIconImages()));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "skin-tool: %s\n", error.what());
    return 1;
  }
  return 0;
}
