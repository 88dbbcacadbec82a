#include "toolkit/timer.h"

#include "toolkit/application.h"
#include "toolkit/form.h"

namespace toolkit {

Timer::Timer(Application& app, std::string name, int intervalMs, bool enabled)
    : name_(std::move(name)), app_(app), interval_(intervalMs), enabled_(enabled) {
  due_ = app_.Now() + interval_;
  app_.RegisterTimer(this);
}

Timer::Timer(Form& owner, std::string name, int intervalMs, bool enabled)
    : Timer(owner.App(), std::move(name), intervalMs, enabled) {
  owner_ = &owner;
  owner.AddTimer(this);
}

Timer::~Timer() { app_.UnregisterTimer(this); }

bool Timer::Ticking() const { return enabled_ && interval_ > 0 && (!owner_ || owner_->Loaded()); }

void Timer::Restart() { due_ = app_.Now() + interval_; }

void Timer::SetInterval(int intervalMs) {
  interval_ = intervalMs;
  due_ = app_.Now() + interval_;
}

void Timer::SetEnabled(bool enabled) {
  if (enabled && !enabled_) due_ = app_.Now() + interval_;
  enabled_ = enabled;
}

void Timer::Fire() {
  due_ = app_.Now() + interval_;
  running_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{running_};
  if (onTimer) onTimer();
}

}  // namespace toolkit
