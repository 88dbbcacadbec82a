#include "sim/win32/format_dialog.h"

#include <vector>

namespace messenger_sim {
namespace {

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

void FormatDialog::OnInit() { SetDlgItemTextA(Handle(), kNameFieldId, initialText_.c_str()); }

void FormatDialog::OnCommand(WORD id, WORD code) {
  if (code != BN_CLICKED) return;
  if (id == IDOK) {
    if (handlers_.onSubmit) handlers_.onSubmit(FieldText());
  } else if (id == IDCANCEL) {
    Close();
  }
}

std::string FormatDialog::FieldText() const {
  const HWND field = GetDlgItem(Handle(), kNameFieldId);
  const int length = GetWindowTextLengthA(field);
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  const int copied = GetWindowTextA(field, buffer.data(), length + 1);
  return std::string(buffer.data(), static_cast<std::size_t>(copied > 0 ? copied : 0));
}

}  // namespace messenger_sim
