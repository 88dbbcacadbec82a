#include "toolkit/win32/combo_peer.h"

#include <algorithm>

#include "toolkit/win32/form_window.h"

namespace toolkit::win32 {
namespace {

// How many entries the open list shows before it scrolls.
constexpr int kVisibleEntries = 8;

}  // namespace

ComboPeer::ComboPeer(FormWindow& window, ComboBox& list, int id)
    : NativePeer(window, "COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, id, window.Gdi().Font()),
      list_(list) {
  UseClassicLook();
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof parts;
  if (::GetComboBoxInfo(child_, &parts) && parts.hwndList) UseClassicLook(parts.hwndList);
}

// The field takes its designed height; the open list hangs below it.
void ComboPeer::Place() {
  const Rect place = list_.Bounds();
  const LRESULT itemHeight = ::SendMessageA(child_, CB_GETITEMHEIGHT, 0, 0);
  const int entry = itemHeight > 0 ? static_cast<int>(itemHeight) : place.height;
  ::SetWindowPos(child_, nullptr, place.left, place.top, place.width, place.height + kVisibleEntries * entry + 2,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  RECT field;
  ::GetWindowRect(child_, &field);
  const int difference = place.height - static_cast<int>(field.bottom - field.top);
  const LRESULT fieldItem = ::SendMessageA(child_, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
  if (difference != 0 && fieldItem > 0)
    ::SendMessageA(child_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                   std::max<LPARAM>(1, static_cast<LPARAM>(fieldItem) + difference));
  window_.LayoutChanged();
}

// Most changes add one entry at the end or replace one; the rest start over.
void ComboPeer::ShowItems() {
  const std::vector<std::string>& items = list_.Items();
  Writing writing(*this);
  if (items.size() == shown_.size() + 1 && std::equal(shown_.begin(), shown_.end(), items.begin())) {
    ::SendMessageA(child_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(items.back().c_str()));
  } else if (items.size() == shown_.size() && !items.empty()) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i] == shown_[i]) continue;
      ::SendMessageA(child_, CB_DELETESTRING, i, 0);
      ::SendMessageA(child_, CB_INSERTSTRING, i, reinterpret_cast<LPARAM>(items[i].c_str()));
    }
  } else if (items != shown_) {
    ::SendMessageA(child_, CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items) ::SendMessageA(child_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
  shown_ = items;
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
  if (property == Property::Items) ShowItems();
  if (property == Property::ListIndex) ShowSelection();
}

void ComboPeer::OnCommand(UINT code) {
  if (code != CBN_SELCHANGE || IsWriting()) return;
  const int picked = static_cast<int>(::SendMessageA(child_, CB_GETCURSEL, 0, 0));
  if (picked < 0) return;
  list_.UserSelect(picked);
  if (window_.TakesInput()) ShowSelection();
}

}  // namespace toolkit::win32
