// Another program's windows on the desktop: they look like anything the test
// wants (even like the messenger's boxes) and do nothing. What they were sent
// or posted stays in the desktop's per-window message log.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "sim/child_params.h"
#include "sim/sim_desktop.h"

namespace sim {

struct ForeignWindow {
  wsys::Hwnd window = 0;
  std::vector<wsys::Hwnd> children;  // in the order asked for
};

class ForeignProgram {
 public:
  explicit ForeignProgram(SimDesktop& desktop, std::string name = "other");

  // A top-level window in front of the windows there now (in front of all
  // the windows that are not topmost, for good, when `topmost`).
  ForeignWindow AddWindow(std::string className, std::string title, const std::vector<ChildParams>& children = {},
                          bool topmost = false);

  wsys::ProcessId Process() const { return process_; }
  const std::vector<wsys::Hwnd>& Windows() const { return windows_; }  // with children

  // Messages any of its windows got so far; 0 means never written into or pressed.
  std::size_t MessagesReceived() const;

 private:
  SimDesktop& desktop_;
  std::string name_;
  wsys::ProcessId process_;
  std::vector<wsys::Hwnd> windows_;
  int topLevelCount_ = 0;
};

}  // namespace sim
