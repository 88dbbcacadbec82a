// Writes the program's skin pictures and icon into a folder, for the resource
// compiler: six 24-bit BMP files named after their resources in lower case
// (main_title.bmp, ...) and animator.ico.
//
// Usage: skin-tool OUTPUT_FOLDER
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "image_files.h"
#include "skin_pictures.h"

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
      WriteFile(folder / picture.fileName, skin::EncodeBmp(picture.image));
    }
    WriteFile(folder / "animator.ico", skin::EncodeIco(skin::DrawIconImages()));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "skin-tool: %s\n", error.what());
    return 1;
  }
  return 0;
}
