// A command that pumps events must not start again from one of its own
// pumps: the second click of a double-click lands there, and a nested run
// would work on what the first one is still changing. That run is dropped.
#pragma once

namespace ui {

class NotReentrant {
 public:
  template <typename Command>
  void Run(Command&& command) {
    if (running_) return;
    running_ = true;
    struct Reset {
      bool& flag;
      ~Reset() { flag = false; }
    } reset{running_};
    command();
  }

  bool Running() const { return running_; }

 private:
  bool running_ = false;
};

}  // namespace ui
