// The window-system layer over the real user32 (run under Wine in CI): a
// buddy-list window and a Format Screen Name dialog made in this process,
// then read, walked, written and pressed through the layer and the
// automation's look-ups; the menus of this check's own file read as another
// program's would be.
#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "automation/format_command_in_resources.h"
#include "automation/format_transaction.h"
#include "automation/screen_name_reader.h"
#include "platform/win32/user32_window_system.h"
#include "toolkit/win32/win32_message_pump.h"
#include "check.h"

namespace {

using check::Check;



constexpr int kFormatCommand = 4660;
constexpr int kSubmitId = 1, kDismissId = 2;
int submitClicks = 0;
WNDPROC dialogProc = nullptr;

LRESULT CALLBACK CountClicks(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kSubmitId) ++submitClicks;
  return CallWindowProcA(dialogProc, window, message, wParam, lParam);
}

HMENU BuddyListMenu() {
  HMENU formatMenu = CreatePopupMenu();
  for (int id : {100, 101, kFormatCommand}) AppendMenuA(formatMenu, MF_STRING, static_cast<UINT_PTR>(id), "item");
  HMENU menu = CreatePopupMenu();
  for (int id : {200, 201, 202, 203}) AppendMenuA(menu, MF_STRING, static_cast<UINT_PTR>(id), "item");
  AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(formatMenu), "My AIM");
  HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), "My AIM");
  return bar;
}

// A control that lies about its text: a length near 4 GiB (which, plus one,
// wraps to 0 in a 32-bit program), a copy with no terminating zero that
// fills whatever room it is given, and a count far beyond it.
LRESULT CALLBACK LyingText(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETTEXTLENGTH) return static_cast<LRESULT>(0xFFFFFFFFu);
  if (message == WM_GETTEXT) {
    char* into = reinterpret_cast<char*>(lParam);
    for (WPARAM i = 0; i < wParam; ++i) into[i] = 'x';
    return 0x7FFFFFFF;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND Child(HWND parent, const char* className, const char* text, int id) {
  return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

}  // namespace

int main() {
  WNDCLASSA buddyClass{};
  buddyClass.lpfnWndProc = DefWindowProcA;
  buddyClass.hInstance = GetModuleHandleA(nullptr);
  buddyClass.lpszClassName = "_Oscar_BuddyListWin";
  RegisterClassA(&buddyClass);
  HWND buddyList = CreateWindowExA(0, "_Oscar_BuddyListWin", "Ab Cd's Buddy List Window", WS_OVERLAPPEDWINDOW,
                                   10, 10, 200, 300, nullptr, BuddyListMenu(), nullptr, nullptr);
  HWND dialog = CreateWindowExA(0, "#32770", "Format Screen Name", WS_POPUP | WS_VISIBLE, 20, 20, 250, 120,
                                nullptr, nullptr, nullptr, nullptr);
  Child(dialog, "Static", "Screen name:", 10);
  HWND nameField = Child(dialog, "Edit", "Ab Cd", 11);
  HWND submit = Child(dialog, "Button", "OK", kSubmitId);
  HWND dismiss = Child(dialog, "Button", "Cancel", kDismissId);
  dialogProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountClicks)));
  Check(buddyList && dialog && nameField && submit && dismiss, "test windows created");

  wsys::User32WindowSystem user32;
  const automation::MessengerWindows messenger(user32);
  const auto handle = [](HWND window) { return reinterpret_cast<wsys::Hwnd>(window); };

  Check(messenger.BuddyList().Handle() == handle(buddyList), "buddy list found by class");
  Check(user32.FindWindowA("_OSCAR_BUDDYLISTWIN", std::nullopt) == handle(buddyList), "class matched without case");
  Check(automation::GetScreenName(messenger, automation::NameForm::Display) == "Ab Cd", "display form read from the title");
  Check(automation::GetScreenName(messenger, automation::NameForm::Normalised) == "abcd", "normalised screen name");
  Check(user32.GetWindowTextA(handle(buddyList), 3) == "Ab", "title cut to capacity minus one");
  Check(user32.GetWindowProcessId(handle(buddyList)) == GetCurrentProcessId(), "owner process");

  const wsys::Hmenu menu = user32.GetSubMenu(user32.GetMenu(handle(buddyList)), 0);
  Check(user32.GetMenuItemID(user32.GetSubMenu(menu, 4), 2) == kFormatCommand, "menu path to the format command");
  Check(user32.GetMenuItemID(menu, 4) == -1, "a submenu item has no identifier");
  Check(user32.GetMenuItemID(menu, 9) == -1, "a missing item has no identifier");

  // The menus of the window's program file (this check's own, as a
  // messenger's would be read from another process): both come back whole,
  // and the format command is found in the one that has it.
  std::vector<platform::MenuTemplate> menus;
  for (const std::string& bytes : user32.GetMenuResources(handle(buddyList)))
    if (std::optional<platform::MenuTemplate> parsed = platform::ParseMenuTemplate(bytes)) menus.push_back(*parsed);
  Check(menus.size() == 2, "the file's two menus read (" + std::to_string(menus.size()) + ")");
  Check(automation::FormatCommandInMenus(menus) == kFormatCommand, "the format command read from the file's menus");
  Check(user32.GetMenuResources(0).empty(), "no menus for no window");

  Check(messenger.FormatDialog().Handle() == handle(dialog), "format dialog found in the messenger's process");
  user32.ShowWindow(handle(dialog), wsys::kSwHide);
  Check(messenger.FormatDialog().Handle() == handle(dialog), "hidden dialog still found");
  Check(user32.FindWindowExA(handle(dialog), 0, "Button", std::nullopt) == handle(submit), "first button");
  Check(user32.FindWindowExA(handle(dialog), handle(submit), "Button", std::nullopt) == handle(dismiss),
        "second button");

  automation::SetFormatText(messenger, "AB  CD");
  char text[32] = {};
  GetWindowTextA(nameField, text, sizeof text);
  Check(std::string(text) == "AB  CD", "frame written into the name field");

  automation::SubmitFormatDialog(messenger);
  const std::int64_t start = toolkit::win32::MonotonicMs();
  while (submitClicks == 0 && toolkit::win32::MonotonicMs() - start < 2000) {
    toolkit::win32::DispatchPendingMessages();
    toolkit::win32::WaitForMessageOrTimeout(1);
  }
  Check(submitClicks == 1, "posted press clicks the submit button of a hidden dialog");

  // Any window read can answer for its own length: what is read is capped.
  WNDCLASSA liarClass{};
  liarClass.lpfnWndProc = LyingText;
  liarClass.hInstance = GetModuleHandleA(nullptr);
  liarClass.lpszClassName = "LyingText";
  RegisterClassA(&liarClass);
  HWND liar = Child(dialog, "LyingText", "", 12);
  const std::string lie = user32.GetWindowTextA(handle(liar), 1 << 20);
  Check(!lie.empty() && lie.size() <= 64 * 1024 && lie.find_first_not_of('x') == std::string::npos,
        "a control claiming 0xFFFFFFFF characters is read up to 64 KiB (got " + std::to_string(lie.size()) + ")");

  DestroyWindow(dialog);
  Check(messenger.FormatDialog().Handle() == 0, "no dialog after it is gone");
  DestroyWindow(buddyList);
  Check(automation::GetScreenName(messenger, automation::NameForm::Display).empty(), "no screen name without the messenger");

  return check::Summary();
}
