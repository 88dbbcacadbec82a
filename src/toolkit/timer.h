// A timer. While enabled, its event is raised about every interval, by the
// event pump of the application it belongs to.
#pragma once

#include <cstdint>

#include <string>

#include "toolkit/control.h"

namespace toolkit {

class Application;

class Timer {
 public:
  Timer(Application& app, std::string name, int intervalMs, bool enabled);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& Name() const { return name_; }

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
  bool IsDue(std::int64_t now) const { return enabled_ && interval_ > 0 && !running_ && now >= due_; }
  void Fire();

  std::string name_;
  Application& app_;
  int interval_;
  bool enabled_;
  bool running_ = false;  // its event is running; it does not begin again meanwhile
  std::int64_t due_ = 0;
};

}  // namespace toolkit
