/*
 * Builds the Format Screen Name dialog from a template and fills its field with the display form
 * once the dialog exists. On OK it hands the field's text to onSubmit; Cancel closes the dialog.
 */
#include "sim/win32/format_dialog.h"

#include "platform/win32/window_text.h"

namespace messenger_sim {
namespace {

using wsys::ControlClass;
using wsys::DialogTemplate;

constexpr WORD kNameFieldId = 100;
constexpr WORD kNoId = 0xFFFF;

DialogTemplate MakeTemplate() {
  DialogTemplate dialog(kFormatDialogTitle, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
                        {0, 0, 212, 74});
  dialog.Add(ControlClass::Static, "Type your screen name the way you want others to see it.", kNoId, SS_LEFT,
             {7, 7, 198, 18});
  dialog.Add(ControlClass::Edit, "", kNameFieldId, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, {7, 28, 198, 14});
  dialog.Add(ControlClass::Button, "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, {101, 52, 50, 14});
  dialog.Add(ControlClass::Button, "Cancel", IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON, {155, 52, 50, 14});
  return dialog;
}

}  // namespace

FormatDialog::FormatDialog(const SimClock& clock, SimLog& log, Handlers handlers)
    : ModelessDialog(clock, log, "format-dialog"), handlers_(std::move(handlers)) {}

bool FormatDialog::Create(HWND owner, const std::string& displayForm) {
  initialText_ = displayForm;
  return ModelessDialog::Create(MakeTemplate(), owner);
}

// The field can be set only after the dialog's controls exist, so Create keeps the text and it is
// written here.
void FormatDialog::OnInit() { SetDlgItemTextA(Handle(), kNameFieldId, initialText_.c_str()); }

void FormatDialog::OnCommand(WORD id, WORD code) {
  if (code != BN_CLICKED) return;
  if (id == IDOK) {
    // OK does not close the dialog; it stays open with its text, and what follows is up to the
    // onSubmit handler.
    if (handlers_.onSubmit) handlers_.onSubmit(FieldText());
  } else if (id == IDCANCEL) {
    Close();
  }
}

std::string FormatDialog::FieldText() const {
  return wsys::WindowText(GetDlgItem(Handle(), kNameFieldId));
}

}  // namespace messenger_sim
