// The model's timers while a loop of the system's runs instead of the
// program's own: a message box, the input box, a window being moved, a
// scroll bar's thumb held down. A thread timer is armed for the next due
// model timer and runs the due ones from whatever loop dispatches it.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/win32/exception_barrier.h"

namespace toolkit::win32 {

class ModalTimers {
 public:
  ModalTimers(ExceptionBarrier& barrier, std::function<TimerHost*()> host);
  ~ModalTimers();
  ModalTimers(const ModalTimers&) = delete;
  ModalTimers& operator=(const ModalTimers&) = delete;

  // A system loop begins or ends; loops nest.
  void Enter();
  void Leave();

  // Runs after the timers ran from a system loop, before the loop goes on.
  std::function<void()> afterTicks;

  class Scope {
   public:
    explicit Scope(ModalTimers& timers) : timers_(timers) { timers_.Enter(); }
    ~Scope() { timers_.Leave(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ModalTimers& timers_;
  };

 private:
  static void CALLBACK OnTimer(HWND window, UINT message, UINT_PTR id, DWORD time);
  void Tick();
  void Arm();
  void Disarm();

  ExceptionBarrier& barrier_;
  std::function<TimerHost*()> host_;
  // One entry per loop, innermost last: whether the timers are running from
  // that loop now. A handler that pumps dispatches the thread timer again;
  // the timers do not begin again inside themselves at the same level.
  std::vector<char> running_;
  UINT_PTR timer_ = 0;
};

}  // namespace toolkit::win32
