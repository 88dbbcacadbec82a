#include "toolkit/timer.h"

#include "toolkit/application.h"
#include "toolkit/form.h"

namespace toolkit {

Timer::Timer(Application& app, std::string name, int intervalMs, bool enabled)
    : name_(std::move(name)), app_(app), interval_(intervalMs), enabled_(enabled) {
  due_ = app_.Now() + Period();
  app_.RegisterTimer(this);
}

Timer::Timer(Form& owner, std::string name, int intervalMs, bool enabled)
    : Timer(owner.App(), std::move(name), intervalMs, enabled) {
  owner_ = &owner;
  owner.AddTimer(this);
}

Timer::~Timer() { app_.UnregisterTimer(this); }

bool Timer::Ticking() const { return enabled_ && interval_ > 0 && (!owner_ || owner_->Loaded()); }

void Timer::Restart() { due_ = app_.Now() + Period(); }

void Timer::SetInterval(int intervalMs) {
  interval_ = intervalMs;
  due_ = app_.Now() + Period();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled && !enabled_) due_ = app_.Now() + Period();
  enabled_ = enabled;
}

// The next event is due one interval after this one was due, not after it
// ran: lateness of one tick (a busy pump, a slow handler) is not carried
// into the next, so the ticks keep their pace over any length of time. As
// with the system's own timers, ticks missed altogether (a handler longer
// than the interval) make one tick come as soon as the handler is done,
// not one per tick missed, and the ticks after it fall on the same pace.
void Timer::Fire() {
  const std::int64_t now = app_.Now();
  const int period = Period();
  due_ += period;
  if (due_ <= now) due_ += ((now - due_) / period + 1) * period;
  running_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{running_};
  if (onTimer) onTimer();
}

}  // namespace toolkit
