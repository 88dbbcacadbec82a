/*
 * Parses a menu resource's bytes into a tree of items and tells which command identifier a path of
 * positions reaches. Reader is a bounds-checked little-endian cursor. ParseMenuTemplate reads the
 * header and skips to the first item by the header's offset. It then hands the cursor to the item
 * reader for the form the version names, which recurses into each popup until an item flagged as
 * its menu's last. Any short read fails the whole parse, and MenuItemIdAt walks only a finished
 * tree.
 */
#include "platform/menu_template.h"

#include <cstddef>

namespace platform {
namespace {

constexpr std::uint16_t kPopup = 0x0010;         // MF_POPUP, standard form
constexpr std::uint16_t kEnd = 0x0080;           // MF_END: the last item of its menu
constexpr std::uint16_t kExtendedPopup = 0x0001; // bResInfo of the extended form

// A cursor over the template's bytes that fails, rather than reading past
// their end.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool Word(std::uint16_t& value) {
    // at_ only advances after such a check, so it never passes the size and this subtraction
    // cannot wrap.
    if (bytes_.size() - at_ < 2) return false;
    // Little-endian: the bytes 0x34 0x12 give 0x1234.
    value = static_cast<std::uint16_t>(Byte(at_) | Byte(at_ + 1) << 8);
    at_ += 2;
    return true;
  }
  bool Dword(std::uint32_t& value) {
    std::uint16_t low = 0, high = 0;
    if (!Word(low) || !Word(high)) return false;
    value = static_cast<std::uint32_t>(low) | static_cast<std::uint32_t>(high) << 16;
    return true;
  }
  // A zero-terminated UTF-16 text, skipped: only the structure matters here.
  bool SkipText() {
    // The unit starts at 1 so the loop is entered; it stops after reading the zero unit, leaving
    // the cursor just past it.
    for (std::uint16_t unit = 1; unit != 0;)
      if (!Word(unit)) return false;
    return true;
  }
  bool Skip(std::size_t count) {
    if (bytes_.size() - at_ < count) return false;
    at_ += count;
    return true;
  }
  // To the next multiple of four bytes from the template's start.
  bool AlignToDword() { return Skip((4 - at_ % 4) % 4); }

 private:
  unsigned Byte(std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }

  std::string_view bytes_;
  std::size_t at_ = 0;
};

bool ReadStandardItems(Reader& reader, MenuTemplate& items, int depth) {
  if (depth > kMostMenuDepth) return false;
  for (;;) {
    std::uint16_t option = 0;
    if (!reader.Word(option)) return false;
    MenuTemplateItem item;
    item.popup = (option & kPopup) != 0;
    // In the standard form only a command item carries an identifier word, and it comes before the
    // text.
    if (!item.popup) {
      std::uint16_t id = 0;
      if (!reader.Word(id)) return false;
      item.id = id;
    }
    if (!reader.SkipText()) return false;
    // A popup's items follow its text directly and end at their own last item, after which this
    // level carries on.
    if (item.popup && !ReadStandardItems(reader, item.items, depth + 1)) return false;
    items.push_back(std::move(item));
    // The end flag is tested only after the item, and any popup items, are read, so the last item
    // is kept.
    if (option & kEnd) return true;
  }
}

bool ReadExtendedItems(Reader& reader, MenuTemplate& items, int depth) {
  if (depth > kMostMenuDepth) return false;
  for (;;) {
    std::uint32_t type = 0, state = 0, id = 0;
    std::uint16_t info = 0;
    // Each extended item is a type, state and identifier of four bytes each, then a flags word;
    // its text is padded to a four-byte boundary.
    if (!reader.Dword(type) || !reader.Dword(state) || !reader.Dword(id) || !reader.Word(info)) return false;
    if (!reader.SkipText() || !reader.AlignToDword()) return false;
    MenuTemplateItem item;
    // The popup bit and the end bit share the same flags word.
    item.popup = (info & kExtendedPopup) != 0;
    item.id = id;
    if (item.popup) {
      std::uint32_t helpId = 0;
      // In the extended form a popup's help identifier comes before its items.
      if (!reader.Dword(helpId) || !ReadExtendedItems(reader, item.items, depth + 1)) return false;
    }
    items.push_back(std::move(item));
    if (info & kEnd) return true;
  }
}

}  // namespace

std::optional<MenuTemplate> ParseMenuTemplate(std::string_view bytes) {
  Reader reader(bytes);
  std::uint16_t version = 0, offset = 0;
  if (!reader.Word(version) || !reader.Word(offset)) return std::nullopt;
  MenuTemplate items;
  switch (version) {
    case 0:  // the offset counts from the header's end
      if (!reader.Skip(offset) || !ReadStandardItems(reader, items, 1)) return std::nullopt;
      return items;
    case 1:  // the offset counts from its own end, over the help identifier
      if (!reader.Skip(offset) || !ReadExtendedItems(reader, items, 1)) return std::nullopt;
      return items;
    default:
      return std::nullopt;
  }
}

int MenuItemIdAt(const MenuTemplate& menu, std::span<const int> path) {
  if (path.empty()) return -1;
  const MenuTemplate* level = &menu;
  // Every position but the last must land on a popup. With the path {0, 4, 2}, item 0 of the bar
  // and item 4 below it must both be popups, and item 2 at that level gives the identifier.
  for (std::size_t step = 0; step + 1 < path.size(); ++step) {
    const int position = path[step];
    if (position < 0 || static_cast<std::size_t>(position) >= level->size()) return -1;
    const MenuTemplateItem& item = (*level)[static_cast<std::size_t>(position)];
    if (!item.popup) return -1;
    level = &item.items;
  }
  const int last = path.back();
  if (last < 0 || static_cast<std::size_t>(last) >= level->size()) return -1;
  const MenuTemplateItem& item = (*level)[static_cast<std::size_t>(last)];
  // A popup at the last position gives -1, as GetMenuItemID does.
  return item.popup ? -1 : static_cast<int>(item.id);
}

}  // namespace platform
