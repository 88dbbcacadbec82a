// The running program as the forms toolkit sees it: the event pump with the
// timers, the modal boxes, the program folder and the end of the program.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ansi_path.h"
#include "toolkit/backend.h"

namespace toolkit {

class Form;
class Timer;

class Application final : public TimerHost {
 public:
  explicit Application(ToolkitBackend& backend);
  ~Application() override;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  ToolkitBackend& Backend() const { return backend_; }

  std::int64_t Now() const { return backend_.NowMs(); }

  // Dispatches pending input, then raises the event of each due timer once.
  void DoEvents();

  // Waits until input arrives or `maxMs` pass; for loops that would
  // otherwise spin while the messenger works.
  void WaitForEvents(int maxMs) { backend_.WaitForInput(maxMs); }

  // The main loop for `ms` milliseconds: pumps, and between pumps waits
  // until the next timer is due.
  void RunFor(std::int64_t ms);

  // The main loop until the program ends (End throws ProgramEnded out of it).
  [[noreturn]] void Run();

  void MsgBox(std::string_view text, MsgBoxIcon icon, std::string_view title) {
    backend_.ShowMessageBox(text, icon, title);
  }
  InputBoxAnswer InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText = {}) {
    return backend_.ShowInputBox(prompt, title, defaultText);
  }

  // While the program is occupied (a frame under way with another program,
  // whose waits pump events), a box opened from a handler those pumps ran
  // would hold that work inside the box's own loop for as long as the user
  // takes. Work that may open a box therefore goes through RunWhenFree.
  void SetOccupied(bool occupied) { occupied_ = occupied; }

  // Runs `work` now, or, while occupied, at the first turn of the main loop
  // after that: outside every handler, so nothing waits on its box. Work
  // still waiting under the same key is not queued again (a double-click).
  void RunWhenFree(const void* key, std::function<void()> work);
  // A message box through RunWhenFree.
  void MsgBoxWhenFree(std::string_view text, MsgBoxIcon icon, std::string_view title);

  platform::Path ProgramFolder() const { return backend_.ProgramFolder(); }
  // A file directly in the program folder; the name is 8-bit text.
  platform::Path ProgramFile(std::string_view fileName) const {
    return ProgramFolder() / platform::PathFromAnsi(fileName);
  }

  [[noreturn]] void End() {
    backend_.EndProgram();
    std::abort();  // a backend that returned from ending the program
  }

  // Milliseconds until the next enabled timer is due (0 if one is due now);
  // -1 when no timer is enabled.
  std::int64_t UntilNextTimer() const override;

  // Raises the event of each due timer once (also from a modal box's loop).
  void RunDueTimers() override;

  // Takes an unloaded form out of use. Its handlers may still be on the
  // stack (a pump inside one of them can unload it and show a new one), so
  // it is destroyed only when the main loop comes round again.
  void Retire(std::unique_ptr<Form> form);

 private:
  friend class Timer;
  void RegisterTimer(Timer* timer) { timers_.push_back(timer); }
  void UnregisterTimer(Timer* timer);
  // One turn of the main loop, `maxWaitMs` at most.
  void Turn(std::int64_t maxWaitMs);

  void RunWaitingWork();

  ToolkitBackend& backend_;
  std::vector<Timer*> timers_;
  bool occupied_ = false;
  struct Waiting {
    const void* key;
    std::function<void()> work;
  };
  std::deque<Waiting> waiting_;
  std::vector<std::unique_ptr<Form>> retired_;  // after timers_: their timers unregister first
};

}  // namespace toolkit
