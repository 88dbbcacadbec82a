/*
 * Keeps a list-only COMBOBOX child in step with its ComboBox model. Model changes only note what
 * the child lacks (emptied_, shownCount_, replaced_) and mark the peer stale with the form window;
 * BringUpToDate later writes the whole batch inside Writing, so a CBN_SELCHANGE raised meanwhile
 * is not taken for the user's pick. A real pick goes the other way, through OnCommand to
 * UserSelect.
 */
#include "toolkit/win32/combo_peer.h"

#include <algorithm>

#include "toolkit/win32/form_window.h"

namespace toolkit::win32 {
namespace {

// How many entries the open list shows before it scrolls.
constexpr int kVisibleEntries = 8;

}  // namespace

ComboPeer::ComboPeer(FormWindow& window, ComboBox& list, int id)
    : NativePeer(window, "COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, id),
      list_(list) {
  UseClassicLook();
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof parts;
  if (::GetComboBoxInfo(child_, &parts) && parts.hwndList) UseClassicLook(parts.hwndList);
}

// The field takes its designed height; the open list hangs below it.
void ComboPeer::Place() {
  const RECT shown = window_.OnScreen(list_.Bounds());
  const int height = static_cast<int>(shown.bottom - shown.top);
  const LRESULT itemHeight = ::SendMessageA(child_, CB_GETITEMHEIGHT, 0, 0);
  // Without an item height (0 or an error), the field's height stands in. The window is given the
  // field plus eight entries plus 2, so the open list drops that far.
  const int entry = itemHeight > 0 ? static_cast<int>(itemHeight) : height;
  ::SetWindowPos(child_, nullptr, shown.left, shown.top, shown.right - shown.left,
                 height + kVisibleEntries * entry + 2, SWP_NOZORDER | SWP_NOACTIVATE);
  RECT field;
  ::GetWindowRect(child_, &field);
  // The child sizes its field from the field item height, so that height is moved by the
  // shortfall: designed 24, field 20, field item 16 gives 20; it never goes below 1.
  const int difference = height - static_cast<int>(field.bottom - field.top);
  const LRESULT fieldItem = ::SendMessageA(child_, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
  if (difference != 0 && fieldItem > 0)
    ::SendMessageA(child_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                   std::max<LPARAM>(1, static_cast<LPARAM>(fieldItem) + difference));
  window_.LayoutChanged();
}

namespace {

// Beyond this many replaced entries, writing the whole list again is cheaper.
constexpr std::size_t kMostReplaced = 64;
// Adding more entries than this at once, the child does not redraw after each.
constexpr int kQuietAdds = 32;

}  // namespace

void ComboPeer::OnEntryChanged(Control&, int index) {
  // An entry past shownCount_ is not in the child yet and is simply appended later; a shown one is
  // noted for replacing, and past 64 notes the whole list is written again.
  if (index < shownCount_) {
    replaced_.push_back(index);
    if (replaced_.size() > kMostReplaced) {
      emptied_ = true;
      shownCount_ = 0;
      replaced_.clear();
    }
  }
  window_.Stale(*this);
}

void ComboPeer::ShowEntries() {
  const std::vector<std::string>& items = list_.Items();
  if (emptied_) {
    ::SendMessageA(child_, CB_RESETCONTENT, 0, 0);
    emptied_ = false;
    shownCount_ = 0;
    replaced_.clear();
  }
  // Deleting then inserting at one index keeps the others in place, so order is free; duplicates
  // go, so an entry changed twice is written once.
  std::sort(replaced_.begin(), replaced_.end());
  replaced_.erase(std::unique(replaced_.begin(), replaced_.end()), replaced_.end());
  for (int index : replaced_) {
    const auto at = static_cast<WPARAM>(index);
    ::SendMessageA(child_, CB_DELETESTRING, at, 0);
    ::SendMessageA(child_, CB_INSERTSTRING, at, reinterpret_cast<LPARAM>(items[static_cast<std::size_t>(index)].c_str()));
  }
  replaced_.clear();
  const int count = static_cast<int>(items.size());
  // With 0 shown and 100 items, 100 > 32: redraw is off during the adds and the child is repainted
  // once after.
  const bool quiet = count - shownCount_ > kQuietAdds;
  if (quiet) ::SendMessageA(child_, WM_SETREDRAW, FALSE, 0);
  for (int i = shownCount_; i < count; ++i)
    ::SendMessageA(child_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(items[static_cast<std::size_t>(i)].c_str()));
  shownCount_ = count;
  if (quiet) {
    ::SendMessageA(child_, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(child_, nullptr, FALSE);
  }
}

void ComboPeer::BringUpToDate() {
  // Entries first, so the selected index exists in the child.
  Writing writing(*this);
  ShowEntries();
  ShowSelection();
}

void ComboPeer::ShowSelection() {
  const int selected = list_.ListIndex();
  if (static_cast<int>(::SendMessageA(child_, CB_GETCURSEL, 0, 0)) == selected) return;
  Writing writing(*this);
  ::SendMessageA(child_, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void ComboPeer::OnPropertyChanged(Control&, Property property) {
  if (property == Property::Bounds) {
    Place();
    return;
  }
  if (MirrorCommon(property)) return;
  if (property == Property::Items) {
    // Emptied (or changed as a whole): the child starts over.
    emptied_ = true;
    shownCount_ = 0;
    replaced_.clear();
  }
  if (property == Property::Items || property == Property::ListIndex) window_.Stale(*this);
}

void ComboPeer::OnCommand(UINT code) {
  if (code != CBN_SELCHANGE || IsWriting()) return;
  const int picked = static_cast<int>(::SendMessageA(child_, CB_GETCURSEL, 0, 0));
  // CB_ERR (-1), no selection, is not a pick.
  if (picked < 0) return;
  list_.UserSelect(picked);
  // The pick's handler may have changed the list as well as the selection.
  if (window_.TakesInput()) BringUpToDate();
}

}  // namespace toolkit::win32
