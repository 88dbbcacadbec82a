#include "animation/custom_animation_file.h"

#include "text/ansi_text.h"
#include "text/lines.h"

namespace animation {

std::string EncodeCustomAnimation(const std::vector<std::string>& frames) {
  std::string bytes;
  for (const std::string& frame : frames) {
    bytes += frame;
    bytes += text::kLineEnd;
  }
  return bytes;
}

namespace {

// Notepad can save the file with a UTF-8 byte-order mark; it would
// otherwise open the first frame, which the messenger then refuses.
std::string_view WithoutByteOrderMark(std::string_view bytes) {
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
  return bytes;
}

}  // namespace

std::vector<std::string> DecodeCustomAnimation(std::string_view bytes) {
  return text::SplitLines(WithoutByteOrderMark(bytes), text::LineEnds::CrLfOrLf);
}

std::size_t CountCustomAnimationFrames(std::string_view bytes) {
  return text::CountLines(WithoutByteOrderMark(bytes), text::LineEnds::CrLfOrLf);
}

namespace {

bool IsForbiddenInFileName(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u < 0x20) return true;
  constexpr std::string_view kForbidden = "\\/:*?\"<>|";
  return kForbidden.find(c) != std::string_view::npos;
}

// Where the single-byte character `c` first stands in the name, read a
// character at a time (a trail byte of that value does not count); npos if
// nowhere. The name has no half character.
std::size_t FindSingle(std::string_view name, char c, std::size_t from, const text::LeadBytes& leadBytes) {
  for (std::size_t at = from; at < name.size(); at += text::CharacterLength(name, at, leadBytes))
    if (name[at] == c && !leadBytes.IsLead(c)) return at;
  return std::string_view::npos;
}

// Windows opens a device instead of a file for these stems, whatever
// extension follows. The superscript digits are Windows-1252 B9, B2, B3;
// newer Windows reserve COM0 and LPT0 too. Every device name is single-byte
// characters, so a stem with a two-byte character is none (and its trail
// bytes are never case-mapped as letters).
bool IsDeviceName(std::string_view name, const text::LeadBytes& leadBytes) {
  std::string_view stem = name.substr(0, FindSingle(name, '.', 0, leadBytes));
  for (char c : stem)
    if (leadBytes.IsLead(c)) return false;
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  const std::string upper = text::Upper(stem);
  if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL" || upper == "CONIN$" ||
      upper == "CONOUT$")
    return true;
  if (upper.size() != 4 || (upper.compare(0, 3, "COM") != 0 && upper.compare(0, 3, "LPT") != 0)) return false;
  const char digit = upper[3];
  return (digit >= '0' && digit <= '9') || digit == '\xB9' || digit == '\xB2' || digit == '\xB3';
}

}  // namespace

NameFault CheckCustomAnimationName(std::string_view name, const text::LeadBytes& leadBytes) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < name.size(); ++characters) {
    const std::size_t length = text::CharacterLength(name, at, leadBytes);
    if (length == 0) return NameFault::HalfCharacter;
    // A lead byte is never a forbidden character, and its trail is not
    // looked at alone.
    if (length == 1 && IsForbiddenInFileName(name[at])) return NameFault::ForbiddenCharacter;
    at += length;
  }
  if (IsDeviceName(name, leadBytes)) return NameFault::DeviceName;
  if (characters > kMaxCustomAnimationNameLength) return NameFault::TooLong;
  return NameFault::None;
}

NameFault CheckNameToSave(std::string_view name, const text::LeadBytes& leadBytes) {
  if (const NameFault fault = CheckCustomAnimationName(name, leadBytes); fault != NameFault::None) return fault;
  for (std::size_t at = FindSingle(name, '~', 0, leadBytes); at != std::string_view::npos;
       at = FindSingle(name, '~', at + 1, leadBytes))
    if (at + 1 < name.size() && name[at + 1] >= '0' && name[at + 1] <= '9' && !leadBytes.IsLead(name[at + 1]))
      return NameFault::ShortNameAlias;
  return NameFault::None;
}

std::string CustomAnimationFileName(std::string_view name) {
  std::string fileName(name);
  fileName += kCustomAnimationExtension;
  return fileName;
}

}  // namespace animation
