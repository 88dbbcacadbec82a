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

#include "support/temp_folder.h"
#include "toolkit/application.h"
#include "toolkit/headless/headless_backend.h"
#include "ui/dialogs/editor_form.h"
#include "ui/main/main_form.h"

namespace animation_test {

namespace fs = std::filesystem;

using TempFolder = test_support::TempFolder;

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
