/*
 * Keeps one tooltip window for a form and one tool for each label id. texts_ records each tool's
 * current text, so Set can choose between adding, removing, moving and retexting a tool. Relay
 * passes the form's mouse messages on, rebuilt as a MSG with the current message's time and
 * position.
 */
#include "toolkit/win32/label_tooltips.h"

#include <commctrl.h>

namespace toolkit::win32 {
namespace {

// Without TTF_IDISHWND, uId is the label's number and the tool's area is the rect Set gives.
TOOLINFOA Tool(HWND form, UINT_PTR id) {
  TOOLINFOA tool{};
  // The size every comctl32 version accepts.
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.hwnd = form;
  tool.uId = id;
  return tool;
}

}  // namespace

LabelTooltips::LabelTooltips(HWND form)
    : form_(form),
      tip_(::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr,
                             ::GetModuleHandleA(nullptr), nullptr)) {}

LabelTooltips::~LabelTooltips() {
  if (tip_ && ::IsWindow(tip_)) ::DestroyWindow(tip_);
}

// Unknown id with empty text: nothing. Unknown id with text: add. Known id with empty text:
// delete. Known id with text: the rect always moves, and the text is sent only when it differs.
void LabelTooltips::Set(UINT_PTR id, const RECT& place, const std::string& text) {
  if (!tip_) return;
  TOOLINFOA tool = Tool(form_, id);
  tool.rect = place;
  tool.lpszText = const_cast<char*>(text.c_str());
  const auto known = texts_.find(id);
  if (known == texts_.end()) {
    if (text.empty()) return;
    ::SendMessageA(tip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    texts_.emplace(id, text);
    return;
  }
  if (text.empty()) {
    ::SendMessageA(tip_, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    texts_.erase(known);
    return;
  }
  ::SendMessageA(tip_, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&tool));
  if (known->second != text) {
    ::SendMessageA(tip_, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
    known->second = text;
  }
}

void LabelTooltips::Relay(UINT message, WPARAM wParam, LPARAM lParam) {
  // With no tools there is nothing to show, so messages are not relayed.
  if (!tip_ || texts_.empty()) return;
  MSG relayed{};
  relayed.hwnd = form_;
  relayed.message = message;
  relayed.wParam = wParam;
  relayed.lParam = lParam;
  relayed.time = static_cast<DWORD>(::GetMessageTime());
  const DWORD pos = ::GetMessagePos();
  // Each coordinate goes through short, so a point left of or above the primary screen stays
  // negative; for example, 0xFFF6 becomes -10.
  relayed.pt = POINT{static_cast<short>(LOWORD(pos)), static_cast<short>(HIWORD(pos))};
  ::SendMessageA(tip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

}  // namespace toolkit::win32
