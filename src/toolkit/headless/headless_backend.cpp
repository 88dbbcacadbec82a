#include "toolkit/headless/headless_backend.h"

#include <algorithm>

namespace toolkit {

void HeadlessBackend::DispatchPendingInput() {
  ++pumps_;
  if (world_) world_->Run(now_);
  // Only what was due when the pump began; an action may schedule more.
  std::vector<std::function<void()>> due;
  while (!scheduled_.empty() && scheduled_.front().at <= now_) {
    due.push_back(std::move(scheduled_.front().action));
    scheduled_.pop_front();
  }
  for (auto& action : due) action();
}

void HeadlessBackend::WaitForInput(int maxMs) {
  ++waits_;
  std::int64_t until = now_ + std::max(maxMs, 0);
  if (!scheduled_.empty()) until = std::min(until, scheduled_.front().at);
  // The other processes run while this one sleeps; a moment they have planned
  // ends the sleep early. Work they could do at once does not: time passes
  // for them too.
  if (world_) {
    const std::int64_t planned = world_->NextEventAt();
    if (planned > now_) until = std::min(until, planned);
  }
  now_ = std::max(now_, until);
}

void HeadlessBackend::ShowMessageBox(std::string_view text, MsgBoxIcon icon, std::string_view title) {
  messageBoxes_.push_back({std::string(text), icon, std::string(title)});
  if (onMessageBox) onMessageBox(messageBoxes_.back());
  if (messageBoxOpenMs_ > 0) RunModalLoopUntil(now_ + messageBoxOpenMs_);
}

// The box's own message loop: input, the other programs and the timers go
// on until the user closes it.
void HeadlessBackend::RunModalLoopUntil(std::int64_t closeAt) {
  for (;;) {
    DispatchPendingInput();
    if (timerHost_) timerHost_->RunDueTimers();
    if (now_ >= closeAt) return;
    std::int64_t wait = closeAt - now_;
    if (timerHost_) {
      const std::int64_t timer = timerHost_->UntilNextTimer();
      if (timer >= 0) wait = std::min(wait, std::max<std::int64_t>(timer, 1));
    }
    WaitForInput(static_cast<int>(wait));
  }
}

void HeadlessBackend::LetOthersRun(int maxMs) {
  std::int64_t until = now_ + std::max(maxMs, 0);
  if (world_) {
    const std::int64_t planned = world_->NextEventAt();
    if (planned > now_) until = std::min(until, planned);
    now_ = std::max(now_, until);
    world_->Run(now_);
  } else {
    now_ = std::max(now_, until);
  }
}

InputBoxAnswer HeadlessBackend::ShowInputBox(std::string_view prompt, std::string_view title,
                                             std::string_view defaultText) {
  inputBoxes_.push_back({std::string(prompt), std::string(title), std::string(defaultText)});
  if (onInputBox) onInputBox(inputBoxes_.back());
  if (inputBoxOpenMs_ > 0) RunModalLoopUntil(now_ + inputBoxOpenMs_);
  if (inputAnswers_.empty()) return {};
  InputBoxAnswer answer = std::move(inputAnswers_.front());
  inputAnswers_.pop_front();
  return answer;
}

void HeadlessBackend::EndProgram() {
  ended_ = true;
  throw ProgramEnded{};
}

void HeadlessBackend::ScheduleInput(std::int64_t delayMs, std::function<void()> action) {
  const std::int64_t at = now_ + std::max<std::int64_t>(delayMs, 0);
  auto pos = std::upper_bound(scheduled_.begin(), scheduled_.end(), at,
                              [](std::int64_t t, const Scheduled& s) { return t < s.at; });
  scheduled_.insert(pos, Scheduled{at, std::move(action)});
}

}  // namespace toolkit
