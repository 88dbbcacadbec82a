// One copy of the program a session. The program has no taskbar entry, so
// starting it again is how a user looks for it; two copies would drive one
// messenger dialog at once and report each other's frames as failures.
#pragma once

#include <windows.h>

#include <string>

namespace app {

// Held for as long as the program runs.
class SingleCopy {
 public:
  SingleCopy();
  ~SingleCopy();
  SingleCopy(const SingleCopy&) = delete;
  SingleCopy& operator=(const SingleCopy&) = delete;

  // No other copy runs in this session.
  bool First() const { return first_; }

 private:
  HANDLE mutex_ = nullptr;
  bool first_ = true;
};

// Brings the running copy's main window, or the box it has open in front
// of it, to the front: waits a few seconds for a copy still starting up.
void BringRunningCopyToFront(const std::string& mainCaption);

}  // namespace app
