// Menus read from a program's resources: both template forms, the format
// command's place in them, and what is taken as the command when a file
// holds several menus. Bytes that are no whole template are refused, never
// read past their end.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "automation/format_command_in_resources.h"
#include "platform/menu_template.h"

namespace {

using platform::MenuTemplate;
using platform::ParseMenuTemplate;

// A menu as a resource compiler lays it out.
struct Item {
  Item(std::string itemText, int itemId) : text(std::move(itemText)), id(itemId) {}
  Item(std::string itemText, std::vector<Item> popupItems) : text(std::move(itemText)), items(std::move(popupItems)) {}
  std::string text;
  int id = 0;               // a command's identifier
  std::vector<Item> items;  // a popup's items (non-empty: a popup)
};

void Word(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8 & 0xFF);
}
void Dword(std::string& out, std::uint32_t value) {
  Word(out, value & 0xFFFF);
  Word(out, value >> 16);
}
void Text(std::string& out, const std::string& text) {
  for (const char c : text) Word(out, static_cast<unsigned char>(c));
  Word(out, 0);
}

void StandardItems(std::string& out, const std::vector<Item>& items) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    const unsigned end = i + 1 == items.size() ? 0x80 : 0;
    if (!item.items.empty()) {
      Word(out, 0x10 | end);
      Text(out, item.text);
      StandardItems(out, item.items);
    } else {
      Word(out, end);
      Word(out, static_cast<unsigned>(item.id));
      Text(out, item.text);
    }
  }
}
std::string Standard(const std::vector<Item>& bar) {
  std::string out;
  Word(out, 0);
  Word(out, 0);
  StandardItems(out, bar);
  return out;
}

void ExtendedItems(std::string& out, const std::vector<Item>& items) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    const bool popup = !item.items.empty();
    Dword(out, 0);  // type
    Dword(out, 0);  // state
    Dword(out, static_cast<std::uint32_t>(item.id));
    Word(out, (i + 1 == items.size() ? 0x80 : 0) | (popup ? 0x01 : 0));
    Text(out, item.text);
    while (out.size() % 4) out += '\0';
    if (popup) {
      Dword(out, 0);  // help identifier
      ExtendedItems(out, item.items);
    }
  }
}
std::string Extended(const std::vector<Item>& bar) {
  std::string out;
  Word(out, 1);
  Word(out, 4);
  Dword(out, 0);
  ExtendedItems(out, bar);
  return out;
}

// A buddy list's menu bar with the format command at 0 -> 4 -> 2, after a
// separator (identifier 0, no text) as positions count them.
std::vector<Item> BuddyListMenu(int formatId) {
  const Item setup{"Setup", {{"Preferences", 301}, {"", 0}, {"Format Screen Name", formatId}}};
  return {{"My AIM", {{"New", 101}, {"Open", 102}, {"", 0}, {"Away", 103}, setup, {"Exit", 104}}},
          {"People", {{"Find", 201}}}};
}

constexpr std::array<int, 3> kFormatPath = {0, 4, 2};

std::vector<MenuTemplate> Parsed(const std::vector<std::string>& resources) {
  std::vector<MenuTemplate> menus;
  for (const std::string& bytes : resources)
    if (std::optional<MenuTemplate> menu = ParseMenuTemplate(bytes)) menus.push_back(std::move(*menu));
  return menus;
}

TEST(MenuTemplate, BothFormsGiveTheCommandAtThePathAndMinusOneWhereThereIsNone) {
  for (const bool extended : {false, true}) {
    SCOPED_TRACE(extended ? "extended" : "standard");
    const auto make = [&](const std::vector<Item>& bar) { return extended ? Extended(bar) : Standard(bar); };
    const std::optional<MenuTemplate> menu = ParseMenuTemplate(make(BuddyListMenu(4660)));
    ASSERT_TRUE(menu.has_value());
    EXPECT_EQ(platform::MenuItemIdAt(*menu, kFormatPath), 4660);
    struct Case {
      std::vector<int> path;
      int id;
    };
    const Case cases[] = {
        {{0, 4, 0}, 301}, {{1, 0}, 201},   {{0, 4}, -1},     // a popup has no identifier
        {{0, 4, 3}, -1},  {{0, 9, 2}, -1}, {{2, 0, 0}, -1},  // past the end
        {{0, 0, 2}, -1},  {{-1}, -1},      {{}, -1},          // through a command, a bad position, no path
    };
    for (const Case& c : cases) EXPECT_EQ(platform::MenuItemIdAt(*menu, c.path), c.id) << ::testing::PrintToString(c.path);
  }
}

TEST(MenuTemplate, BytesThatAreNoWholeTemplateAreRefused) {
  for (const std::string& whole : {Standard(BuddyListMenu(4660)), Extended(BuddyListMenu(4660))}) {
    // Cut anywhere before its last byte: never read past the end.
    for (std::size_t length = 0; length < whole.size(); ++length)
      EXPECT_FALSE(ParseMenuTemplate(whole.substr(0, length)).has_value()) << length << " of " << whole.size();
    EXPECT_TRUE(ParseMenuTemplate(whole + "trailing").has_value());
  }
  std::string unknownVersion = Standard(BuddyListMenu(1));
  unknownVersion[0] = 2;
  EXPECT_FALSE(ParseMenuTemplate(unknownVersion).has_value());
  // Popups nested deeper than any menu needs.
  std::vector<Item> deep = {{"leaf", 7}};
  for (int i = 0; i < platform::kMostMenuDepth + 1; ++i) deep = {Item("popup", deep)};
  EXPECT_FALSE(ParseMenuTemplate(Standard(deep)).has_value());
  EXPECT_FALSE(ParseMenuTemplate(Extended(deep)).has_value());
}

// The messenger's file may hold several menus (a tray menu, a context
// menu): the command is taken only when those that have one agree.
TEST(FormatCommandInMenus, TakenOnlyWhenTheMenusAgree) {
  const std::string buddyList = Standard(BuddyListMenu(4660));
  const std::string other = Standard({Item("Tray", {{"Open", 1}, {"Exit", 2}})});
  struct Case {
    const char* what;
    std::vector<std::string> resources;
    std::optional<int> command;
  };
  const Case cases[] = {
      {"one menu", {buddyList}, 4660},
      {"one with the command among others without", {other, buddyList, "\x01"}, 4660},
      {"two that agree, in both forms", {buddyList, Extended(BuddyListMenu(4660))}, 4660},
      {"two that differ", {buddyList, Standard(BuddyListMenu(4661))}, std::nullopt},
      {"none with a command there", {other}, std::nullopt},
      {"no menus", {}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(automation::FormatCommandInMenus(Parsed(c.resources)), c.command) << c.what;
}

}  // namespace
