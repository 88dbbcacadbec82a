// A child window to be made inside another: its class and its text.
#pragma once

#include <string>

namespace sim {

struct ChildParams {
  std::string className;
  std::string text;
};

}  // namespace sim
