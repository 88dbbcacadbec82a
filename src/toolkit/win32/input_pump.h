// The backend's pump of the thread's queue: the user's input and every
// other message to the program's windows, with keyboard navigation as in a
// dialog (Tab between the controls; Enter and Esc reach a form as IDOK and
// IDCANCEL). A handler's loop may pump a hundred thousand times, and each
// look at the queue costs tens of microseconds under Wine, so a pump that
// comes within a millisecond of the last look, with no wait in between,
// does not look again. The controls that lag behind their model are brought
// up to date before the user acts on them.
#pragma once

#include <windows.h>

#include "toolkit/win32/exception_barrier.h"
#include "toolkit/win32/native_refresh.h"
#include "toolkit/win32/window_registry.h"

namespace toolkit::win32 {

class InputPump {
 public:
  InputPump(ExceptionBarrier& barrier, NativeRefresh& refresh, const WindowRegistry& windows)
      : barrier_(barrier), refresh_(refresh), windows_(windows) {}

  // Dispatches what is waiting; rethrows what a handler raised.
  void DispatchPending();
  // Returns when a message arrives or `maxMs` pass.
  void Wait(int maxMs);
  // A loop of the system's ran meanwhile: the next pump looks at the queue.
  void LoopRan() { waitedSinceLook_ = true; }

 private:
  bool DialogKey(MSG& message);

  ExceptionBarrier& barrier_;
  NativeRefresh& refresh_;
  const WindowRegistry& windows_;
  double lastLookMs_ = -1e18;
  bool waitedSinceLook_ = true;
};

}  // namespace toolkit::win32
