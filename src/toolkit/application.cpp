#include "toolkit/application.h"

#include <algorithm>

#include "toolkit/form.h"
#include "toolkit/timer.h"

namespace toolkit {

Application::Application(ToolkitBackend& backend) : backend_(backend) { backend_.SetTimerHost(this); }

Application::~Application() {
  retired_.clear();
  backend_.SetTimerHost(nullptr);
}

void Application::Retire(std::unique_ptr<Form> form) {
  if (form) retired_.push_back(std::move(form));
}

void Application::DoEvents() {
  backend_.DispatchPendingInput();
  RunDueTimers();
}

void Application::UnregisterTimer(Timer* timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

void Application::RunDueTimers() {
  // The due timers are chosen once per pump; a timer removed or stopped by an
  // earlier handler of the same pump is passed over.
  const std::int64_t now = Now();
  std::vector<Timer*> due;
  for (Timer* timer : timers_)
    if (timer->IsDue(now)) due.push_back(timer);
  std::stable_sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) { return a->due_ < b->due_; });
  for (Timer* timer : due) {
    const bool stillThere = std::find(timers_.begin(), timers_.end(), timer) != timers_.end();
    if (stillThere && timer->IsDue(Now())) timer->Fire();
  }
}

std::int64_t Application::UntilNextTimer() const {
  std::int64_t best = -1;
  const std::int64_t now = Now();
  for (const Timer* timer : timers_) {
    if (!timer->Ticking() || timer->running_) continue;
    const std::int64_t wait = std::max<std::int64_t>(0, timer->due_ - now);
    if (best < 0 || wait < best) best = wait;
  }
  return best;
}

void Application::RunWhenFree(const void* key, std::function<void()> work) {
  if (!occupied_) {
    work();
    return;
  }
  const bool already =
      key && std::any_of(waiting_.begin(), waiting_.end(), [key](const Waiting& w) { return w.key == key; });
  if (!already) waiting_.push_back({key, std::move(work)});
}

void Application::MsgBoxWhenFree(std::string_view text, MsgBoxIcon icon, std::string_view title) {
  RunWhenFree(nullptr, [this, text = std::string(text), icon, title = std::string(title)] { MsgBox(text, icon, title); });
}

// One at a time, each taken off the queue before it runs: its own pumps may
// queue more, or occupy the program again, which holds the rest back.
void Application::RunWaitingWork() {
  while (!occupied_ && !waiting_.empty()) {
    std::function<void()> work = std::move(waiting_.front().work);
    waiting_.pop_front();
    work();
  }
}

// No handler is on the stack here, so retired forms can go, and work that
// waited for the program to be free runs.
void Application::Turn(std::int64_t maxWaitMs) {
  retired_.clear();
  RunWaitingWork();
  DoEvents();
  RunWaitingWork();
  std::int64_t wait = UntilNextTimer();
  if (wait < 0 || wait > maxWaitMs) wait = maxWaitMs;
  if (wait <= 0) wait = 1;
  WaitForEvents(static_cast<int>(std::min<std::int64_t>(wait, 1000)));
}

void Application::RunFor(std::int64_t ms) {
  const std::int64_t end = Now() + ms;
  for (;;) {
    const std::int64_t left = end - Now();
    if (left <= 0) {
      DoEvents();
      return;
    }
    Turn(left);
  }
}

void Application::Run() {
  for (;;) Turn(1000);
}

}  // namespace toolkit
