// A program on the simulated desktop: what it does with the messages its
// windows receive and with its turns to run.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/window_system.h"

namespace sim {

class SimDesktop;

class SimProcess {
 public:
  virtual ~SimProcess() = default;

  // A message for one of the process's windows: a sent one while the sender
  // waits, a posted one when the process next runs.
  virtual void OnMessage(SimDesktop& desktop, wsys::Hwnd target, unsigned message, std::uintptr_t wParam,
                         std::intptr_t lParam) = 0;

  // The process's turn in a pass, after its posted messages: delayed actions.
  virtual void OnRun(SimDesktop& /*desktop*/, std::int64_t /*nowMs*/) {}

  // When the process next has something to do; max() for nothing planned.
  virtual std::int64_t NextEventAt() const { return std::numeric_limits<std::int64_t>::max(); }

  // The menu templates its program file holds, as bytes.
  virtual std::vector<std::string> MenuResources() const { return {}; }
};

}  // namespace sim
