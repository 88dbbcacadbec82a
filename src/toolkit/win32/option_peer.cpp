/*
 * Shows an option button as a non-automatic radio button whose mark follows button_.Value(). Each
 * BM_SETCHECK is wrapped in Writing, so the echo of a write is not taken as a click. A user's
 * click goes to the model first; the mark is then written from the model's answer.
 */
#include "toolkit/win32/option_peer.h"

#include "toolkit/win32/form_window.h"

namespace toolkit::win32 {

// BS_RADIOBUTTON, not the automatic kind: only the model sets the marks.
OptionPeer::OptionPeer(FormWindow& window, OptionButton& button, int id, bool firstOfGroup)
    : NativePeer(window, "BUTTON", BS_RADIOBUTTON | WS_TABSTOP | (firstOfGroup ? WS_GROUP : 0), id,
                 FontStyle::Plain),
      button_(button) {
  UseClassicLook();
  ::SetWindowTextA(child_, button_.Caption().c_str());
}

void OptionPeer::ShowValue() {
  Writing writing(*this);
  ::SendMessageA(child_, BM_SETCHECK, button_.Value() ? BST_CHECKED : BST_UNCHECKED, 0);
}

void OptionPeer::OnPropertyChanged(Control&, Property property) {
  if (MirrorCommon(property)) return;
  if (property == Property::Value) ShowValue();
}

void OptionPeer::OnCommand(UINT code) {
  if (code != BN_CLICKED || IsWriting()) return;
  button_.UserClick();
  // A BS_RADIOBUTTON does not mark itself, so the mark appears only when it is written from the
  // model here or on a later Value change.
  if (window_.TakesInput()) ShowValue();
}

}  // namespace toolkit::win32
