// An option button: a radio button, white on dark grey, whose check mark
// follows the model (the model's group clears the others); the user's click
// becomes the button's UserClick.
#pragma once

#include "toolkit/option_button.h"
#include "toolkit/win32/native_peer.h"

namespace toolkit::win32 {

class OptionPeer final : public NativePeer {
 public:
  OptionPeer(FormWindow& window, OptionButton& button, int id, bool firstOfGroup);

  Control& Model() const override { return button_; }
  void OnPropertyChanged(Control& control, Property property) override;
  void OnCommand(UINT code) override;

 private:
  void ShowValue();

  OptionButton& button_;
};

}  // namespace toolkit::win32
