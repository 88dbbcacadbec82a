// The messenger's small boxes: Information (a frame was taken), Error (it
// was refused) and Status. A line of text and one button that closes it.
#pragma once

#include "sim/win32/modeless_dialog.h"

namespace messenger_sim {

enum class BoxKind { Information, Error, Status };

class AnswerBox final : public ModelessDialog {
 public:
  AnswerBox(const SimClock& clock, SimLog& log, BoxKind kind);

  bool Create(HWND owner);

 private:
  void OnCommand(WORD id, WORD code) override;

  BoxKind kind_;
};

}  // namespace messenger_sim
