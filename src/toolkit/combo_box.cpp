/*
 * Keeps the entries and the selection, telling an attached peer of each change: whole-list changes
 * as Items, single entries through EntryChanged, and the selection as ListIndex.
 */
#include "toolkit/combo_box.h"

namespace toolkit {

void ComboBox::Clear() {
  items_.clear();
  // Resets the selection with the entries, so no index can point past the new end.
  listIndex_ = -1;
  Changed(Property::Items);
}

void ComboBox::AddItem(std::string item) {
  items_.push_back(std::move(item));
  EntryChanged(ListCount() - 1);
}

void ComboBox::CheckIndex(int index) const {
  if (index < 0 || index >= ListCount())
    throw ToolkitError("list index " + std::to_string(index) + " is out of range in " + Name());
}

const std::string& ComboBox::List(int index) const {
  CheckIndex(index);
  return items_[static_cast<std::size_t>(index)];
}

void ComboBox::SetList(int index, std::string item) {
  CheckIndex(index);
  items_[static_cast<std::size_t>(index)] = std::move(item);
  EntryChanged(index);
}

void ComboBox::SetListIndex(int index) {
  // -1 skips the range check, so clearing the selection works on an empty list too.
  if (index != -1) CheckIndex(index);
  listIndex_ = index;
  Changed(Property::ListIndex);
  // Click fires even when the index equals the current one.
  if (onClick) onClick();
}

}  // namespace toolkit
