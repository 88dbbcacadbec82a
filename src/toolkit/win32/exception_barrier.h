// Where code called by user32 (a window procedure, a timer callback, a
// dialog procedure) meets the program's C++: an exception must not unwind
// through user32's frames, so it is kept here and thrown again by the
// backend once the user32 call that led to it has returned.
#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace toolkit::win32 {

class ExceptionBarrier {
 public:
  // Runs `work`; an exception it raises is kept and onCaught is called
  // (the program ends there: its windows close).
  template <typename Work>
  void Guard(Work&& work) noexcept {
    try {
      std::forward<Work>(work)();
    } catch (...) {
      Keep(std::current_exception());
    }
  }

  bool Pending() const { return static_cast<bool>(pending_); }

  // Throws the kept exception, if any, and forgets it: a caller further up
  // that is itself called by user32 keeps it again.
  void RethrowPending() {
    if (!pending_) return;
    std::exception_ptr pending = std::exchange(pending_, nullptr);
    std::rethrow_exception(pending);
  }

  std::function<void()> onCaught;

 private:
  void Keep(std::exception_ptr caught) noexcept {
    if (pending_) return;
    pending_ = std::move(caught);
    try {
      if (onCaught) onCaught();
    } catch (...) {
    }
  }

  std::exception_ptr pending_;
};

}  // namespace toolkit::win32
