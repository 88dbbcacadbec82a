// A timer. While enabled, its event is raised about every interval, by the
// event pump of the application it belongs to; as with the system's own
// timers, never more often than every kMinimumTimerPeriodMs.
#pragma once

#include <cstdint>

#include <string>

#include "toolkit/control.h"

namespace toolkit {

class Application;
class Form;

// Windows raises a shorter timer interval to this; a 1 ms timer ticks about
// every 10 ms there, and here alike, so it cannot wake the program a
// thousand times a second.
inline constexpr int kMinimumTimerPeriodMs = 10;

class Timer {
 public:
  // A timer of the program as a whole.
  Timer(Application& app, std::string name, int intervalMs, bool enabled);
  // A timer placed on a form: it ticks only while the form is loaded, and
  // its count starts afresh when the form is created.
  Timer(Form& owner, std::string name, int intervalMs, bool enabled);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& Name() const { return name_; }

  // As declared: a shorter one than kMinimumTimerPeriodMs stays as it is
  // here, though the events come at that minimum.
  int Interval() const { return interval_; }
  // Restarts the count towards the next event.
  void SetInterval(int intervalMs);

  bool Enabled() const { return enabled_; }
  // Enabling starts a fresh interval; disabling, also inside the timer's own
  // event, stops further events.
  void SetEnabled(bool enabled);

  Event onTimer;

 private:
  friend class Application;
  friend class Form;
  bool Ticking() const;
  int Period() const { return interval_ < kMinimumTimerPeriodMs ? kMinimumTimerPeriodMs : interval_; }
  bool IsDue(std::int64_t now) const { return Ticking() && !running_ && now >= due_; }
  void Restart();
  void Fire();

  std::string name_;
  Application& app_;
  const Form* owner_ = nullptr;
  int interval_;
  bool enabled_;
  bool running_ = false;  // its event is running; it does not begin again meanwhile
  std::int64_t due_ = 0;
};

}  // namespace toolkit
