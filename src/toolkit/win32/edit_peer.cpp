#include "toolkit/win32/edit_peer.h"

#include "platform/win32/window_text.h"
#include "toolkit/win32/form_window.h"

namespace toolkit::win32 {
namespace {

DWORD EditStyle(const TextBox& box) {
  DWORD style = WS_TABSTOP;
  if (box.MultiLine()) {
    style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL;
  } else {
    style |= ES_AUTOHSCROLL;
  }
  if (box.Centred()) style |= ES_CENTER;
  return style;
}

}  // namespace

EditPeer::EditPeer(FormWindow& window, TextBox& box, int id)
    : NativePeer(window, "EDIT", EditStyle(box), id, box.Bold() ? FontStyle::Bold : FontStyle::Plain),
      box_(box) {
  // The model's limit on typing and pasting; none (0) is the control's own
  // largest.
  ::SendMessageA(child_, EM_SETLIMITTEXT, box.MaxLength(), 0);
}

std::string EditPeer::NativeText() const { return wsys::WindowText(child_); }

void EditPeer::ShowModelText() {
  if (NativeText() == box_.Text()) return;
  Writing writing(*this);
  ::SetWindowTextA(child_, box_.Text().c_str());
}

void EditPeer::OnPropertyChanged(Control&, Property property) {
  if (MirrorCommon(property)) return;
  switch (property) {
    case Property::Text:
      window_.Stale(*this);
      break;
    case Property::Locked:
      ::SendMessageA(child_, EM_SETREADONLY, box_.Locked() ? TRUE : FALSE, 0);
      break;
    default:
      break;
  }
}

void EditPeer::OnCommand(UINT code) {
  if (code != EN_CHANGE || IsWriting()) return;
  box_.UserType(NativeText());
  // A box that refused the text (or a handler that rewrote it) shows the
  // model's text again.
  if (window_.TakesInput()) ShowModelText();
}

}  // namespace toolkit::win32
