#include "toolkit/win32/modal_timers.h"

#include <algorithm>
#include <cstdint>

namespace toolkit::win32 {
namespace {

// One backend per thread; the thread timer's callback finds it here.
thread_local ModalTimers* current = nullptr;

// With no model timer enabled, look again now and then: a handler run from
// the loop may enable one.
constexpr std::int64_t kIdleCheckMs = 1000;

}  // namespace

ModalTimers::ModalTimers(ExceptionBarrier& barrier, std::function<TimerHost*()> host)
    : barrier_(barrier), host_(std::move(host)) {
  current = this;
}

ModalTimers::~ModalTimers() {
  Disarm();
  if (current == this) current = nullptr;
}

void ModalTimers::Enter() {
  running_.push_back(0);
  Arm();
}

void ModalTimers::Leave() {
  if (!running_.empty()) running_.pop_back();
  Arm();
}

void CALLBACK ModalTimers::OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
  if (current && current->timer_ == id) current->Tick();
}

void ModalTimers::Tick() {
  if (running_.empty() || barrier_.Pending()) {
    Disarm();
    return;
  }
  const std::size_t level = running_.size() - 1;
  if (running_[level]) return;
  running_[level] = 1;
  barrier_.Guard([this] {
    if (TimerHost* host = host_()) host->RunDueTimers();
    if (afterTicks && !barrier_.Pending()) afterTicks();
  });
  if (level < running_.size()) running_[level] = 0;
  Arm();
}

void ModalTimers::Arm() {
  Disarm();
  if (running_.empty() || barrier_.Pending()) return;
  TimerHost* host = host_();
  std::int64_t wait = host ? host->UntilNextTimer() : -1;
  if (wait < 0 || wait > kIdleCheckMs) wait = kIdleCheckMs;
  // The system raises anything below its minimum (10 ms) to it.
  timer_ = ::SetTimer(nullptr, 0, static_cast<UINT>(std::max<std::int64_t>(wait, USER_TIMER_MINIMUM)), &OnTimer);
}

void ModalTimers::Disarm() {
  if (timer_ != 0) ::KillTimer(nullptr, timer_);
  timer_ = 0;
}

}  // namespace toolkit::win32
