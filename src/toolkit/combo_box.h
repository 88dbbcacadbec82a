// A drop-down list (list only, no typing).
#pragma once

#include <string>
#include <vector>

#include "toolkit/control.h"

namespace toolkit {

class ComboBox : public Control {
 public:
  using Control::Control;

  // Empties the list; afterwards nothing is selected.
  void Clear();
  void AddItem(std::string item);

  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::vector<std::string>& Items() const { return items_; }

  // Entry `index`, counted from 0; ToolkitError when there is no such entry.
  const std::string& List(int index) const;
  void SetList(int index, std::string item);

  // -1 when nothing is selected.
  int ListIndex() const { return listIndex_; }

  // Selects an entry (-1: none) and raises Click, as a pick by the user does.
  // An index at or beyond the entries is a ToolkitError and changes nothing.
  void SetListIndex(int index);

  Event onClick, onChange;

  void UserSelect(int index) {
    if (Enabled()) SetListIndex(index);
  }

 private:
  void CheckIndex(int index) const;

  std::vector<std::string> items_;
  int listIndex_ = -1;
};

}  // namespace toolkit
