// Menu templates as a resource compiler lays them out, in both forms, for
// tests of what reads them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

// A menu as a resource compiler lays it out.
struct Item {
  Item(std::string itemText, int itemId) : text(std::move(itemText)), id(itemId) {}
  Item(std::string itemText, std::vector<Item> popupItems) : text(std::move(itemText)), items(std::move(popupItems)) {}
  std::string text;
  int id = 0;               // a command's identifier
  std::vector<Item> items;  // a popup's items (non-empty: a popup)
};

inline void Word(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8 & 0xFF);
}
inline void Dword(std::string& out, std::uint32_t value) {
  Word(out, value & 0xFFFF);
  Word(out, value >> 16);
}
inline void Text(std::string& out, const std::string& text) {
  for (const char c : text) Word(out, static_cast<unsigned char>(c));
  Word(out, 0);
}

inline void StandardItems(std::string& out, const std::vector<Item>& items) {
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
inline std::string Standard(const std::vector<Item>& bar) {
  std::string out;
  Word(out, 0);
  Word(out, 0);
  StandardItems(out, bar);
  return out;
}

inline void ExtendedItems(std::string& out, const std::vector<Item>& items) {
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
inline std::string Extended(const std::vector<Item>& bar) {
  std::string out;
  Word(out, 1);
  Word(out, 4);
  Dword(out, 0);
  ExtendedItems(out, bar);
  return out;
}

// A buddy list's menu bar with the format command at 0 -> 4 -> 2, after a
// separator (identifier 0, no text) as positions count them.
inline std::vector<Item> BuddyListMenu(int formatId) {
  const Item setup{"Setup", {{"Preferences", 301}, {"", 0}, {"Format Screen Name", formatId}}};
  return {{"My AIM", {{"New", 101}, {"Open", 102}, {"", 0}, {"Away", 103}, setup, {"Exit", 104}}},
          {"People", {{"Find", 201}}}};
}

}  // namespace test_support
