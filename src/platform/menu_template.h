// Menu templates as a program keeps them among its resources (RT_MENU), in
// the standard and the extended form, read from their bytes alone: a menu of
// another program can then be read from that program's file where the window
// system will not walk it live (under Wine, across processes).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

struct MenuTemplateItem {
  bool popup = false;
  std::uint32_t id = 0;                 // the command identifier; a popup's is not used
  std::vector<MenuTemplateItem> items;  // a popup's own items, in order
};

using MenuTemplate = std::vector<MenuTemplateItem>;

// How deep popups may nest in a template that is read; deeper ones count as
// malformed, so that no input can exhaust the stack.
inline constexpr int kMostMenuDepth = 16;

// The items of the menu bar the template describes; nullopt for bytes that
// are not a whole template (cut short, a text without its end, an unknown
// version, nesting beyond kMostMenuDepth). Bytes after the template's last
// item are ignored, as the window system ignores them.
std::optional<MenuTemplate> ParseMenuTemplate(std::string_view bytes);

// What GetSubMenu along all but the last position, then GetMenuItemID at the
// last, would give on the menu made from the template: the command
// identifier, or -1 when the path leads to a popup or to nothing. Positions
// count separators, as the window system does.
int MenuItemIdAt(const MenuTemplate& menu, std::span<const int> path);

}  // namespace platform
