// Reading menu templates from arbitrary bytes, as another program's file may
// hold anything: no read past the end, no deep recursion, and what is read
// answers every path.
//
// Input: the resource's bytes, 4 KB at most.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "automation/format_command_in_resources.h"
#include "fuzz_check.h"
#include "platform/menu_template.h"

namespace {

using fuzz::Check;
using fuzz::Shown;

constexpr std::size_t kMaxInput = 4096;

int Depth(const platform::MenuTemplate& menu) {
  int deepest = 0;
  for (const platform::MenuTemplateItem& item : menu)
    if (item.popup) deepest = std::max(deepest, Depth(item.items));
  return deepest + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return -1;  // not added to the corpus
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<platform::MenuTemplate> menu = platform::ParseMenuTemplate(bytes);
  if (!menu) return 0;
  Check(!menu->empty(), [&] { return "a template without items from " + Shown(bytes); });
  Check(Depth(*menu) <= platform::kMostMenuDepth, [&] { return "nesting beyond the bound from " + Shown(bytes); });
  // Each template item takes at least four bytes.
  Check(menu->size() * 4 <= size, [&] { return "more items than bytes allow from " + Shown(bytes); });
  for (int first = -1; first < 6; ++first)
    for (int second = -1; second < 6; ++second)
      for (int third = -1; third < 6; ++third) {
        const std::array<int, 3> path = {first, second, third};
        const int id = platform::MenuItemIdAt(*menu, path);
        Check(id == -1 || (first >= 0 && second >= 0 && third >= 0),
              [&] { return "an identifier on a path with a bad position from " + Shown(bytes); });
      }
  const platform::MenuTemplate menus[] = {*menu, *menu};
  Check(automation::FormatCommandInMenus(std::span(menus, 1)) == automation::FormatCommandInMenus(menus),
        [&] { return "a menu disagrees with itself: " + Shown(bytes); });
  return 0;
}
