// A drop-down list: a COMBOBOX that only lists (no typing), white on dark
// grey, the field as high as designed. The user's pick becomes the list's
// UserSelect.
#pragma once

#include <string>
#include <vector>

#include "toolkit/combo_box.h"
#include "toolkit/win32/native_peer.h"

namespace toolkit::win32 {

class ComboPeer final : public NativePeer {
 public:
  ComboPeer(FormWindow& window, ComboBox& list, int id);

  Control& Model() const override { return list_; }
  void OnPropertyChanged(Control& control, Property property) override;
  void OnCommand(UINT code) override;

 private:
  void ShowItems();
  void ShowSelection();
  void Place();

  ComboBox& list_;
  std::vector<std::string> shown_;  // the entries the child holds
};

}  // namespace toolkit::win32
