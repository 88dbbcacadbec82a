// Custom animation names in double-byte code pages (932, 936, 949, 950, or
// a table of lead bytes the input makes up): the name check reads a
// character at a time, so
// - no forbidden character, control character or "~digit" is accepted when
//   it stands as a single-byte character;
// - a trail byte is never judged alone: giving every trail another trail
//   value (0x5C "\", 0x7C "|", 0x7E "~", a letter, a lead byte) leaves both
//   checks' verdicts as they were;
// - half a character (a lead byte at the end, or before a byte below 0x40)
//   is refused as such unless a forbidden character comes first, and
//   nothing else is;
// - a name without lead bytes gets the verdict of a single-byte code page;
// - the length counted is the number of characters.
//
// Input: a byte choosing the table (0: none, 1: 932, 2: 936/949/950,
// 3: the next 32 bytes, a bit per byte value), then the name.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "animation/custom_animation_file.h"
#include "fuzz_check.h"
#include "text/lead_bytes.h"

namespace {

using animation::NameFault;
using fuzz::Check;
using fuzz::Shown;

constexpr std::size_t kMaxName = 1200;

std::string FaultName(NameFault fault) { return std::to_string(static_cast<int>(fault)); }

// One character of the name as the table reads it.
struct Character {
  std::size_t at;
  std::size_t length;  // 1, 2, or 0 for half a character
};

std::vector<Character> Characters(std::string_view name, const text::LeadBytes& leadBytes) {
  std::vector<Character> characters;
  for (std::size_t at = 0; at < name.size();) {
    const bool lead = leadBytes.IsLead(name[at]);
    if (!lead) {
      characters.push_back({at, 1});
      ++at;
    } else if (at + 1 < name.size() && static_cast<unsigned char>(name[at + 1]) >= 0x40) {
      characters.push_back({at, 2});
      at += 2;
    } else {
      characters.push_back({at, 0});
      break;
    }
  }
  return characters;
}

bool Forbidden(char c) {
  return static_cast<unsigned char>(c) < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
}

void CheckName(std::string_view name, const text::LeadBytes& leadBytes) {
  const NameFault fault = animation::CheckCustomAnimationName(name, leadBytes);
  const NameFault toSave = animation::CheckNameToSave(name, leadBytes);
  const std::vector<Character> characters = Characters(name, leadBytes);
  const auto what = [&](const std::string& property) {
    return property + ": verdict " + FaultName(fault) + ", to save " + FaultName(toSave) + ", for " + Shown(name);
  };

  const bool half = !characters.empty() && characters.back().length == 0;
  bool singleForbidden = false, aliasLike = false;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const Character& c = characters[i];
    if (c.length != 1) continue;
    singleForbidden = singleForbidden || Forbidden(name[c.at]);
    aliasLike = aliasLike || (name[c.at] == '~' && i + 1 < characters.size() && characters[i + 1].length == 1 &&
                              name[c.at + 1] >= '0' && name[c.at + 1] <= '9');
  }
  // Characters are judged in order: a forbidden one before half a
  // character is told first.
  Check((fault == NameFault::HalfCharacter) == (half && !singleForbidden),
        [&] { return what("half a character told"); });
  if (fault == NameFault::None) {
    Check(!singleForbidden, [&] { return what("a forbidden single-byte character accepted"); });
    Check(characters.size() <= animation::kMaxCustomAnimationNameLength,
          [&] { return what("more characters accepted than a file name holds"); });
  }
  if (fault == NameFault::ForbiddenCharacter)
    Check(singleForbidden, [&] { return what("forbidden without a forbidden single-byte character"); });
  if (fault == NameFault::TooLong)
    Check(characters.size() > animation::kMaxCustomAnimationNameLength, [&] { return what("too long when short"); });
  // Saving adds the ~digit rule, on single-byte characters only.
  const NameFault expectedToSave = fault != NameFault::None ? fault
                                   : aliasLike              ? NameFault::ShortNameAlias
                                                            : NameFault::None;
  Check(toSave == expectedToSave, [&] { return what("the save check's ~digit rule"); });

  // Every trail byte given another trail value: nothing changes.
  for (const char trail : {'\x5C', '\x7C', '\x7E', 'A', '\x83', '\xFE'}) {
    std::string other(name);
    for (const Character& c : characters)
      if (c.length == 2) other[c.at + 1] = trail;
    Check(animation::CheckCustomAnimationName(other, leadBytes) == fault &&
              animation::CheckNameToSave(other, leadBytes) == toSave,
          [&] { return what("a trail byte judged alone (changed to " + Shown(std::string(1, trail)) + ")"); });
  }

  // Without a lead byte, the table does not matter.
  bool anyLead = false;
  for (char c : name) anyLead = anyLead || leadBytes.IsLead(c);
  if (!anyLead) {
    Check(animation::CheckCustomAnimationName(name, text::LeadBytes{}) == fault &&
              animation::CheckNameToSave(name, text::LeadBytes{}) == toSave,
          [&] { return what("a name without lead bytes judged unlike in a single-byte code page"); });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return -1;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  text::LeadBytes leadBytes;
  switch (static_cast<unsigned char>(input[0]) % 4) {
    case 0: break;
    case 1:
      leadBytes.AddRange(0x81, 0x9F);
      leadBytes.AddRange(0xE0, 0xFC);
      break;
    case 2: leadBytes.AddRange(0x81, 0xFE); break;
    case 3:
      if (size < 33) return -1;
      for (unsigned value = 0; value < 256; ++value)
        if (static_cast<unsigned char>(input[1 + value / 8]) & (1u << (value % 8)))
          leadBytes.AddRange(static_cast<unsigned char>(value), static_cast<unsigned char>(value));
      input.remove_prefix(32);
      break;
  }
  input.remove_prefix(1);
  if (input.size() > kMaxName) return -1;
  CheckName(input, leadBytes);
  return 0;
}
