// What the animation tests share: a real folder on disk as the program
// folder, the main window and the editor on a headless toolkit, and a hook
// that runs at every pump of the event loop.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "toolkit/application.h"
#include "toolkit/headless/headless_backend.h"
#include "ui/dialogs/editor_form.h"
#include "ui/main/main_form.h"

namespace animation_test {

namespace fs = std::filesystem;

// A fresh, uniquely named folder under the system's temporary folder,
// removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder() {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    for (;;) {
      path_ = fs::temp_directory_path() / ("animation-test-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(counter++) + "-" + std::to_string(random()));
      if (fs::create_directory(path_)) break;
    }
  }
  ~TempFolder() {
    std::error_code error;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path_, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& Path() const { return path_; }

  void Write(const std::string& fileName, const std::string& bytes) const {
    std::ofstream out(path_ / fileName, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << fileName;
  }
  std::string Read(const std::string& fileName) const {
    std::ifstream in(path_ / fileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool Has(const std::string& fileName) const { return fs::exists(path_ / fileName); }
  // The names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path path_;
};

// Runs a test's hook at every pump, as a handler of the program would.
class PumpHook : public toolkit::ExternalWorld {
 public:
  std::function<void()> onPump;
  void Run(std::int64_t) override {
    if (onPump) onPump();
  }
};

class AnimationTest : public ::testing::Test {
 protected:
  AnimationTest() {
    backend.SetProgramFolder(folder.Path().string());
    backend.SetWorld(&hook);
  }

  // The frames list as a plain vector, for comparisons.
  std::vector<std::string> Frames() const { return mainForm.framesList.Items(); }
  std::vector<std::string> AnimationList() const { return mainForm.animationList.Items(); }

  TempFolder folder;
  PumpHook hook;
  toolkit::HeadlessBackend backend;
  toolkit::Application app{backend};
  ui::MainForm mainForm{app};
  ui::EditorForm editorForm{app};
};

using FrameList = std::vector<std::string>;

}  // namespace animation_test
