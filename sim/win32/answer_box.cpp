/*
 * Builds each of the messenger's small boxes from one template shape, taking title, log name and
 * text from the box kind; the box closes itself on a click.
 */
#include "sim/win32/answer_box.h"

namespace messenger_sim {
namespace {

using wsys::ControlClass;
using wsys::DialogTemplate;

struct BoxText {
  const char* title;
  const char* logName;
  const char* text;
};

// Status, and any kind the switch does not return for, falls through to the Status text after it.
BoxText TextOf(BoxKind kind) {
  switch (kind) {
    case BoxKind::Information:
      return {"Information", "information", "Your screen name format has been changed."};
    case BoxKind::Error:
      return {"Error", "error",
              "That is not your screen name. Only capitals and spaces may change, "
              "and it may be at most 16 characters long."};
    case BoxKind::Status:
      break;
  }
  return {"Status", "status", "You are signed on. Your buddy list is up to date."};
}

}  // namespace

AnswerBox::AnswerBox(const SimClock& clock, SimLog& log, BoxKind kind)
    : ModelessDialog(clock, log, TextOf(kind).logName), kind_(kind) {}

bool AnswerBox::Create(HWND owner) {
  const BoxText text = TextOf(kind_);
  // Sizes are dialog units: the box is 200 wide and 66 high, and the 50-wide OK button from x 75
  // to 125 is centred on x 100.
  DialogTemplate box(text.title, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, {0, 0, 200, 66});
  box.Add(ControlClass::Static, text.text, 0xFFFF, SS_LEFT, {10, 8, 180, 28});
  box.Add(ControlClass::Button, "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, {75, 44, 50, 14});
  return ModelessDialog::Create(box, owner);
}

void AnswerBox::OnCommand(WORD id, WORD code) {
  // Only clicks count, and OK and IDCANCEL both close the box, so accepting and dismissing end the
  // same way.
  if (code == BN_CLICKED && (id == IDOK || id == IDCANCEL)) Close();
}

}  // namespace messenger_sim
