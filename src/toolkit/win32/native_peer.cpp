/*
 * Creates a native peer's child control at zero size, with the peer's id as its control
 * identifier, and gives it the form's font for the peer's style. MirrorCommon handles the
 * properties every control has and reports whether it did, so a subclass calls it first and
 * handles the rest itself. DpiChanged sends the font again and replays Bounds through the
 * subclass.
 */
#include "toolkit/win32/native_peer.h"

#include <uxtheme.h>

#include "toolkit/win32/form_window.h"

namespace toolkit::win32 {

NativePeer::NativePeer(FormWindow& window, const char* className, DWORD style, int id, FontStyle font)
    : Peer(window),
      // Clipping siblings keeps the covers above it (see CoverWindows).
      child_(::CreateWindowExA(0, className, "", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0, window.Handle(),
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleA(nullptr),
                               nullptr)),
      font_(font) {
  SetFont();
}

void NativePeer::SetFont() {
  if (child_) ::SendMessageA(child_, WM_SETFONT, reinterpret_cast<WPARAM>(window_.Fonts().Get(font_)), TRUE);
}

void NativePeer::DpiChanged() {
  SetFont();
  // This goes through the subclass's OnPropertyChanged, which reaches MirrorCommon's Bounds case.
  OnPropertyChanged(Model(), Property::Bounds);
}

bool NativePeer::MirrorCommon(Property property) {
  const Control& control = Model();
  switch (property) {
    case Property::Enabled:
      ::EnableWindow(child_, control.Enabled() ? TRUE : FALSE);
      return true;
    case Property::Visible:
      ::ShowWindow(child_, control.Visible() ? SW_SHOWNA : SW_HIDE);
      window_.LayoutChanged();
      return true;
    case Property::Bounds: {
      const RECT place = window_.OnScreen(control.Bounds());
      ::SetWindowPos(child_, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
      window_.LayoutChanged();
      return true;
    }
    default:
      return false;
  }
}

// Empty theme names turn visual styles off for that window alone.
void NativePeer::UseClassicLook(HWND part) { ::SetWindowTheme(part ? part : child_, L"", L""); }

}  // namespace toolkit::win32
