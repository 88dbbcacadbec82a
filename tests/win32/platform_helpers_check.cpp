// The platform layer's Win32 helpers that the program's input box and the
// messenger simulator share, against the real user32 (run under Wine in CI):
// a dialog made from an in-memory template, and a window's text read by
// asking the window or as the system keeps it; the code page's lead bytes
// as the system reports them and 8-bit texts in it. Run twice, in code page
// 1252 and in code page 932 (--code-page N says which).
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <string>
#include <thread>

#include "platform/ansi_path.h"
#include "platform/win32/dialog_template.h"
#include "platform/win32/window_text.h"
#include "check.h"

namespace {

using check::Check;
using wsys::ControlClass;

INT_PTR CALLBACK QuietDialog(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

// Items land on DWORD boundaries whatever the lengths before them: texts
// of odd and even lengths, one empty.
void TemplateMakesTheDialog() {
  wsys::DialogTemplate layout("Odd", WS_POPUP | WS_CAPTION, {0, 0, 200, 80});
  layout.Add(ControlClass::Static, "Four", 0xFFFF, SS_LEFT, {5, 5, 100, 10});
  layout.Add(ControlClass::Edit, "", 101, WS_BORDER | ES_AUTOHSCROLL, {5, 20, 100, 12});
  layout.Add(ControlClass::Button, "Fifteen letters", IDOK, BS_DEFPUSHBUTTON, {5, 40, 60, 14});
  layout.Add(ControlClass::Button, "Cancel", IDCANCEL, BS_PUSHBUTTON, {70, 40, 60, 14});
  HWND dialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), layout.Get(), nullptr, &QuietDialog, 0);
  if (!Check(dialog != nullptr, "the dialog is made from the template")) return;

  Check(wsys::WindowText(dialog) == "Odd", "its title");
  Check(!IsWindowVisible(dialog), "hidden: the style had no WS_VISIBLE");
  HWND child = GetWindow(dialog, GW_CHILD);
  const struct {
    const char* className;
    int id;
    const char* text;
  } expected[] = {{"Static", 0xFFFF, "Four"}, {"Edit", 101, ""}, {"Button", IDOK, "Fifteen letters"},
                  {"Button", IDCANCEL, "Cancel"}};
  for (const auto& item : expected) {
    const std::string what = std::string(item.className) + " \"" + item.text + "\"";
    if (!Check(child != nullptr, what + " is there")) break;
    Check(ClassOf(child) == item.className, what + ": its class, in the order added (" + ClassOf(child) + ")");
    Check(GetDlgCtrlID(child) == item.id, what + ": its id");
    Check(wsys::WindowText(child) == item.text, what + ": its text (\"" + wsys::WindowText(child) + "\")");
    const LONG_PTR style = GetWindowLongPtrA(child, GWL_STYLE);
    Check((style & (WS_CHILD | WS_VISIBLE)) == (WS_CHILD | WS_VISIBLE), what + ": a visible child");
    child = GetWindow(child, GW_HWNDNEXT);
  }
  Check(child == nullptr, "no more controls than added");
  Check((GetWindowLongPtrA(GetDlgItem(dialog, IDOK), GWL_STYLE) & BS_DEFPUSHBUTTON) != 0, "the control's own style");
  DestroyWindow(dialog);
}

// Texts are 8-bit in the ANSI code page, not Latin-1: 0x80 is the euro
// sign in code page 1252, where Latin-1 has a control character; in code
// page 932 two bytes make one character, the second of them may be that of
// a backslash.
void TemplateTextsInTheCodePage() {
  const struct {
    unsigned codePage;
    std::string text;
    std::wstring wide;
  } texts[] = {
      {1252, "Caf\xE9 \x80 5", L"Caf\u00E9 \u20AC 5"},
      {932, "\x95\x5C\x8E\xA6 \x83\x5C 5", L"\u8868\u793A \u30BD 5"},
  };
  const auto known = std::find_if(std::begin(texts), std::end(texts),
                                  [](const auto& t) { return t.codePage == ::GetACP(); });
  if (!Check(known != std::end(texts), "texts to check in code page " + std::to_string(::GetACP()))) return;
  const std::string& text = known->text;
  wsys::DialogTemplate layout(text, WS_POPUP | WS_CAPTION, {0, 0, 100, 40});
  layout.Add(ControlClass::Static, text, 0xFFFF, SS_LEFT, {5, 5, 90, 10});
  HWND dialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), layout.Get(), nullptr, &QuietDialog, 0);
  if (!Check(dialog != nullptr, "a dialog with 8-bit texts is made")) return;
  Check(wsys::WindowText(dialog) == text, "8-bit title as given");
  Check(wsys::WindowText(GetWindow(dialog, GW_CHILD)) == text, "8-bit control text as given");
  wchar_t wide[16] = {};
  GetWindowTextW(dialog, wide, 16);
  Check(wide == known->wide, "the title holds the code page's characters");
  DestroyWindow(dialog);
}

void WindowTexts() {
  HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  HWND field = CreateWindowExA(0, "EDIT", "", WS_CHILD | ES_AUTOHSCROLL, 0, 0, 80, 20, window, nullptr, nullptr,
                               nullptr);
  Check(wsys::WindowText(window).empty() && wsys::StoredWindowText(window).empty(), "an empty title is empty");

  // Longer than any first guess at a buffer: read whole.
  std::string longTitle;
  for (int i = 0; i < 120; ++i) longTitle += "Ab Cd ";
  SetWindowTextA(window, longTitle.c_str());
  Check(wsys::WindowText(window) == longTitle, "a long title asked of the window, whole");
  Check(wsys::StoredWindowText(window) == longTitle, "a long title as the system keeps it, whole");
  SendMessageA(field, EM_SETLIMITTEXT, 0, 0);
  SetWindowTextA(field, longTitle.c_str());
  Check(wsys::WindowText(field) == longTitle, "a control's long text, whole");

  // A window of another thread is asked, and answers through its loop.
  std::string fromOtherThread;
  std::atomic<bool> read{false};
  std::thread reader([&] {
    fromOtherThread = wsys::WindowText(field);
    read = true;
  });
  const DWORD start = GetTickCount();
  while (!read && GetTickCount() - start < 5000) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    Sleep(1);
  }
  reader.join();
  Check(fromOtherThread == longTitle, "a control of another thread, asked");
  DestroyWindow(window);
}

}  // namespace

// The table read from GetCPInfo's ranges holds exactly the bytes the
// system calls lead bytes of its code page: none in code page 1252; in
// code page 932, 0x81-0x9F and 0xE0-0xFC.
void LeadBytesOfTheCodePage() {
  const text::LeadBytes& leadBytes = platform::AnsiLeadBytes();
  int leads = 0, differ = 0;
  for (unsigned value = 0; value < 256; ++value) {
    const bool lead = leadBytes.IsLead(static_cast<char>(value));
    leads += lead;
    differ += lead != (::IsDBCSLeadByteEx(CP_ACP, static_cast<BYTE>(value)) != FALSE);
  }
  Check(differ == 0, "code page " + std::to_string(::GetACP()) + ": the " + std::to_string(leads) +
                         " lead bytes read are the system's");
  if (::GetACP() == 1252) Check(leads == 0, "code page 1252: no lead bytes");
  if (::GetACP() == 932) {
    Check(leads == 31 + 29 && leadBytes.IsLead('\x81') && leadBytes.IsLead('\xFC') && !leadBytes.IsLead('\xA0'),
          "code page 932: 0x81-0x9F and 0xE0-0xFC");
  }
}

// --code-page N: the run is meant to be in that code page (Wine takes it
// from LANG), and fails at once if it is not.
int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--code-page" &&
      !check::InCodePage(static_cast<unsigned>(std::stoul(argv[2]))))
    return check::Summary();
  LeadBytesOfTheCodePage();
  TemplateMakesTheDialog();
  TemplateTextsInTheCodePage();
  WindowTexts();
  return check::Summary();
}
