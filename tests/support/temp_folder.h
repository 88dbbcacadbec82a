// A fresh, uniquely named folder under the system's temporary folder,
// removed with everything in it at the end: the program folder of a test.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

namespace test_support {

// Owns one newly created folder, and copying is deleted so that only one object removes it.
class TempFolder {
 public:
  TempFolder() {
    namespace fs = std::filesystem;
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    // The name joins the process id, a counter shared by every instance in the process and a
    // random number. create_directory returns false when the path already exists, so the loop
    // keeps trying new names until it makes a fresh folder.
    for (;;) {
      path_ = fs::temp_directory_path() / ("animator-test-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(counter++) + "-" + std::to_string(random()));
      if (fs::create_directory(path_)) break;
    }
  }
  ~TempFolder() {
    namespace fs = std::filesystem;
    std::error_code error;
    // Owner rights are added to the folder first, so a folder a test made read-only can still be
    // emptied. Errors are collected in error and ignored rather than thrown.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path_, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  void Write(const std::string& fileName, const std::string& bytes) const {
    std::ofstream out(path_ / fileName, std::ios::binary);
    out << bytes;
    if (!out.good()) ADD_FAILURE() << "could not write " << fileName;
  }
  std::string Read(const std::string& fileName) const {
    std::ifstream in(path_ / fileName, std::ios::binary);
    // A missing file gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool Has(const std::string& fileName) const { return std::filesystem::exists(path_ / fileName); }
  // The names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      names.push_back(entry.path().filename().string());
    // Directory iteration order is unspecified, hence the sort.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace test_support
