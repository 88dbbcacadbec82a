#include "toolkit/win32/input_box.h"

#include <vector>

namespace toolkit::win32 {
namespace {

constexpr WORD kPromptId = 100;
constexpr WORD kFieldId = 101;

// Predefined dialog control classes, by their atoms.
constexpr WORD kButtonAtom = 0x0080;
constexpr WORD kEditAtom = 0x0081;
constexpr WORD kStaticAtom = 0x0082;

// A dialog template is a run of WORDs: the header, then each control on a
// DWORD boundary. Texts are set after creation, in the ANSI code page.
class TemplateBuilder {
 public:
  TemplateBuilder(DWORD style, short width, short height, int controls) {
    Add32(style);
    Add32(0);  // extended style
    Add16(static_cast<WORD>(controls));
    AddPlace(0, 0, width, height);
    Add16(0);  // no menu
    Add16(0);  // the standard dialog class
    Add16(0);  // no title yet
    Add16(8);  // DS_SETFONT: point size, then the face
    for (const wchar_t c : std::wstring_view(L"MS Shell Dlg")) Add16(static_cast<WORD>(c));
    Add16(0);
  }

  void AddControl(DWORD style, short x, short y, short width, short height, WORD id, WORD classAtom) {
    if (words_.size() % 2 != 0) Add16(0);
    Add32(style | WS_CHILD | WS_VISIBLE);
    Add32(0);
    AddPlace(x, y, width, height);
    Add16(id);
    Add16(0xFFFF);
    Add16(classAtom);
    Add16(0);  // no text yet
    Add16(0);  // no creation data
  }

  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void Add16(WORD word) { words_.push_back(word); }
  void Add32(DWORD value) {
    Add16(LOWORD(value));
    Add16(HIWORD(value));
  }
  void AddPlace(short x, short y, short width, short height) {
    for (short v : {x, y, width, height}) Add16(static_cast<WORD>(v));
  }

  std::vector<WORD> words_;
};

struct InputBoxState {
  std::string prompt, title, defaultText;
  std::optional<std::string> answer;
};

std::string FieldText(HWND dialog) {
  HWND field = ::GetDlgItem(dialog, kFieldId);
  const int length = ::GetWindowTextLengthA(field);
  std::vector<char> buffer(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
  const int copied = ::GetWindowTextA(field, buffer.data(), length + 1);
  return std::string(buffer.data(), static_cast<std::size_t>(copied > 0 ? copied : 0));
}

// Calls no program code, so nothing can throw through the dialog's loop.
INT_PTR CALLBACK InputBoxProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      auto* state = reinterpret_cast<InputBoxState*>(lParam);
      ::SetWindowLongPtrA(dialog, DWLP_USER, lParam);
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
      auto* state = reinterpret_cast<InputBoxState*>(::GetWindowLongPtrA(dialog, DWLP_USER));
      const WORD id = LOWORD(wParam);
      if (id == IDOK && state) state->answer = FieldText(dialog);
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

std::optional<std::string> RunInputBox(HWND owner, std::string_view prompt, std::string_view title,
                                       std::string_view defaultText) {
  // Laid out in dialog units: the prompt beside the buttons, the field below.
  TemplateBuilder dialog(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 240, 92, 4);
  dialog.AddControl(SS_LEFT | SS_NOPREFIX, 7, 7, 170, 54, kPromptId, kStaticAtom);
  dialog.AddControl(BS_DEFPUSHBUTTON | WS_TABSTOP, 183, 7, 50, 14, IDOK, kButtonAtom);
  dialog.AddControl(BS_PUSHBUTTON | WS_TABSTOP, 183, 25, 50, 14, IDCANCEL, kButtonAtom);
  dialog.AddControl(ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 70, 226, 13, kFieldId, kEditAtom);

  InputBoxState state{std::string(prompt), std::string(title), std::string(defaultText), std::nullopt};
  ::DialogBoxIndirectParamA(::GetModuleHandleA(nullptr), dialog.Get(), owner, &InputBoxProcedure,
                            reinterpret_cast<LPARAM>(&state));
  return state.answer;
}

}  // namespace toolkit::win32
