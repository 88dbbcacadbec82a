/*
 * Makes the buddy list's menu bar, preferring the copy in the program's resources and otherwise
 * building the same three menus by hand, then returns it for a window to take.
 */
#include "sim/win32/buddy_list_menu.h"

#include "sim/win32/buddy_list_window.h"

namespace messenger_sim {
namespace {

void AddItem(HMENU menu, UINT id, const char* label) { AppendMenuA(menu, MF_STRING, id, label); }

void AddSubmenu(HMENU menu, HMENU submenu, const char* label) {
  AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), label);
}

}  // namespace

HMENU CreateBuddyListMenu() {
  // GetModuleHandleA(nullptr) is the running executable, so a program whose file holds no such
  // menu gets null here and builds the bar below.
  if (HMENU loaded = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kBuddyListMenuResource))) return loaded;
  HMENU screenName = CreatePopupMenu();
  AddItem(screenName, 40111, "Change &Password...");
  AddItem(screenName, 40112, "&Confirm Account");
  AddItem(screenName, kFormatCommandId, "&Format Screen Name...");
  AddItem(screenName, 40114, "Update &E-Mail Address...");

  HMENU myAim = CreatePopupMenu();
  AddItem(myAim, 40101, "Set &Away Message...");
  AddItem(myAim, 40102, "Edit &Profile...");
  AddItem(myAim, 40103, "Edit &Buddy List");
  AddItem(myAim, 40104, "P&references...");
  // Four items come before this submenu, putting it at index 4 of the first menu; the format
  // command is its third item, index 2.
  AddSubmenu(myAim, screenName, "My &Screen Name");
  AppendMenuA(myAim, MF_SEPARATOR, 0, nullptr);
  AddItem(myAim, kSignOffCommandId, "Sign &Off");
  AddItem(myAim, kExitCommandId, "E&xit");

  HMENU people = CreatePopupMenu();
  AddItem(people, 40201, "Send &Instant Message...");
  AddItem(people, 40202, "Get Member &Info...");

  HMENU help = CreatePopupMenu();
  AddItem(help, 40301, "&Help Topics");

  HMENU bar = CreateMenu();
  AddSubmenu(bar, myAim, "&My AIM");
  AddSubmenu(bar, people, "&People");
  AddSubmenu(bar, help, "&Help");
  return bar;
}

}  // namespace messenger_sim
