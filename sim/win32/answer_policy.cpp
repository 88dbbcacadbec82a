/*
 * Decides each submitted form first by a fixed refusal cadence, then by the messenger's
 * screen-name rule.
 */
#include "sim/win32/answer_policy.h"

#include "sim/common/format_rule.h"

namespace messenger_sim {

AnswerPolicy::AnswerPolicy(std::string_view screenName, int refuseEvery)
    : screenName_(screenName), refuseEvery_(refuseEvery) {}

bool AnswerPolicy::Accept(std::string_view form) {
  ++frames_;
  // With refuseEvery 3 the 3rd, 6th and 9th submissions are refused; zero or less turns this off.
  if (refuseEvery_ > 0 && frames_ % refuseEvery_ == 0) return false;
  return messenger_rule::Accepts(screenName_, form);
}

}  // namespace messenger_sim
