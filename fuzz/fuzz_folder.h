// A program folder for a fuzz target: a fresh folder under the temporary
// folder, removed with everything in it when the run ends.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz_check.h"

namespace fuzz {

// Owns one folder made by mkdtemp. Copying is deleted so that only one object ever removes it.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp overwrites the trailing XXXXXX inside the buffer it is given, so the pattern is kept
    // in a writable string whose changed text then becomes the path.
    std::string pattern = (std::filesystem::temp_directory_path() / "animator-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) Fail("cannot make a temporary folder");
    path_ = pattern;
  }
  ~TempFolder() {
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is left behind without notice.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  void Empty() const {
    // Removes every entry but keeps the folder itself. The throwing overloads are used here, so a
    // failed removal throws.
    for (const auto& entry : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(entry.path());
  }
  std::string Read(std::string_view fileName) const {
    std::ifstream in(path_ / fileName, std::ios::binary);
    if (!in) Fail("no file " + std::string(fileName) + " in the program folder");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Write(std::string_view fileName, std::string_view bytes) const {
    // trunc makes a short write leave no tail of an earlier, longer file.
    std::ofstream out(path_ / fileName, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed write sets the stream's failbit, so the flush check also reports a short write.
    if (!out.flush()) Fail("cannot write " + std::string(fileName) + " in the program folder");
  }

 private:
  std::filesystem::path path_;
};

}  // namespace fuzz
