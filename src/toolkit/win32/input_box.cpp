#include "toolkit/win32/input_box.h"

#include "platform/win32/dialog_template.h"
#include "platform/win32/window_text.h"

namespace toolkit::win32 {
namespace {

constexpr WORD kPromptId = 100;
constexpr WORD kFieldId = 101;

struct InputBoxState {
  std::string prompt, title, defaultText;
  std::optional<InputBoxAnswer> answer;
};

// Calls no program code, so nothing can throw through the dialog's loop.
INT_PTR CALLBACK InputBoxProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      auto* state = reinterpret_cast<InputBoxState*>(lParam);
      ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      ::SetWindowTextA(dialog, state->title.c_str());
      ::SetDlgItemTextA(dialog, kPromptId, state->prompt.c_str());
      ::SetDlgItemTextA(dialog, IDOK, "OK");
      ::SetDlgItemTextA(dialog, IDCANCEL, "Cancel");
      HWND field = ::GetDlgItem(dialog, kFieldId);
      ::SetWindowTextA(field, state->defaultText.c_str());
      ::SendMessageA(field, EM_SETSEL, 0, -1);
      ::SetFocus(field);
      return FALSE;  // the focus is set
    }
    case WM_COMMAND: {
      auto* state = reinterpret_cast<InputBoxState*>(::GetWindowLongPtrW(dialog, DWLP_USER));
      const WORD id = LOWORD(wParam);
      if (id == IDOK && state) {
        wsys::TypedText typed = wsys::TypedWindowText(::GetDlgItem(dialog, kFieldId));
        state->answer = InputBoxAnswer{std::move(typed.text), typed.fitsCodePage};
      }
      if (id == IDOK || id == IDCANCEL) {
        ::EndDialog(dialog, id);
        return TRUE;
      }
      return FALSE;
    }
    default:
      return FALSE;
  }
}

}  // namespace

std::optional<InputBoxAnswer> RunInputBox(HWND owner, std::string_view prompt, std::string_view title,
                                          std::string_view defaultText) {
  // Laid out in dialog units: the prompt beside the buttons, the field below.
  // The texts are set once it exists.
  using wsys::ControlClass;
  wsys::DialogTemplate dialog("", DS_MODALFRAME | DS_CENTER | DS_SETFOREGROUND | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                              {0, 0, 240, 92});
  dialog.Add(ControlClass::Static, "", kPromptId, SS_LEFT | SS_NOPREFIX, {7, 7, 170, 54});
  dialog.Add(ControlClass::Button, "", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, {183, 7, 50, 14});
  dialog.Add(ControlClass::Button, "", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, {183, 25, 50, 14});
  dialog.Add(ControlClass::Edit, "", kFieldId, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, {7, 70, 226, 13});

  InputBoxState state{std::string(prompt), std::string(title), std::string(defaultText), std::nullopt};
  // The W call makes the dialog and its controls Unicode windows; the A
  // calls that set the texts convert them from the code page.
  ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), dialog.Get(), owner, &InputBoxProcedure,
                            reinterpret_cast<LPARAM>(&state));
  return state.answer;
}

}  // namespace toolkit::win32
