// How the messenger answers a submitted display form.
#pragma once

#include <string>
#include <string_view>

namespace messenger_sim {

class AnswerPolicy {
 public:
  // `refuseEvery` > 0: every such submitted frame is refused even when valid.
  AnswerPolicy(std::string_view screenName, int refuseEvery);

  // Decides on the next submitted frame; true when it is accepted.
  bool Accept(std::string_view form);

 private:
  std::string screenName_;
  int refuseEvery_;
  long long frames_ = 0;
};

}  // namespace messenger_sim
