#include "sim/win32/answer_policy.h"

#include "text/ansi_text.h"

namespace messenger_sim {

bool FollowsNameRule(std::string_view screenName, std::string_view form) {
  return form.size() <= kMaxDisplayFormLength && text::Normalise(form) == text::Normalise(screenName);
}

AnswerPolicy::AnswerPolicy(std::string_view screenName, int refuseEvery)
    : screenName_(screenName), refuseEvery_(refuseEvery) {}

bool AnswerPolicy::Accept(std::string_view form) {
  ++frames_;
  if (refuseEvery_ > 0 && frames_ % refuseEvery_ == 0) return false;
  return FollowsNameRule(screenName_, form);
}

}  // namespace messenger_sim
