// A drop-down list: a COMBOBOX that only lists (no typing), white on dark
// grey, the field as high as designed. The user's pick becomes the list's
// UserSelect. The entries and the selection reach the child in batches
// (see NativeRefresh): added entries are appended, replaced ones replaced,
// and only an emptied list starts over.
#pragma once

#include <vector>

#include "toolkit/combo_box.h"
#include "toolkit/win32/native_peer.h"

namespace toolkit::win32 {

class ComboPeer final : public NativePeer {
 public:
  ComboPeer(FormWindow& window, ComboBox& list, int id);

  Control& Model() const override { return list_; }
  void OnPropertyChanged(Control& control, Property property) override;
  void OnEntryChanged(Control& control, int index) override;
  void OnCommand(UINT code) override;
  void BringUpToDate() override;

 private:
  void ShowEntries();
  void ShowSelection();
  void Place();

  ComboBox& list_;
  // What the child holds: the model's first shownCount_ entries, but for
  // those listed in replaced_; nothing of it once emptied_.
  bool emptied_ = true;
  int shownCount_ = 0;
  std::vector<int> replaced_;
};

}  // namespace toolkit::win32
