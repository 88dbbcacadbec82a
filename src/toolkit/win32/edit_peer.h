// A text box: an EDIT control without a border, white on dark grey; bold
// and centred, or multi-line with a vertical scroll bar, as designed; read
// only while locked. The user's typing becomes the box's UserType. The
// program's writes reach the child in batches (see NativeRefresh): a text
// rewritten at every line of a loop is written to the child now and then.
#pragma once

#include <string>

#include "toolkit/text_box.h"
#include "toolkit/win32/native_peer.h"

namespace toolkit::win32 {

class EditPeer final : public NativePeer {
 public:
  EditPeer(FormWindow& window, TextBox& box, int id);

  Control& Model() const override { return box_; }
  void OnPropertyChanged(Control& control, Property property) override;
  void OnCommand(UINT code) override;
  void BringUpToDate() override { ShowModelText(); }

 private:
  std::string NativeText() const;
  void ShowModelText();

  TextBox& box_;
};

}  // namespace toolkit::win32
