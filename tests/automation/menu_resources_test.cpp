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
#include "support/menu_template_bytes.h"

namespace {

using platform::MenuTemplate;
using platform::ParseMenuTemplate;
using test_support::BuddyListMenu;
using test_support::Extended;
using test_support::Item;
using test_support::Standard;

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
