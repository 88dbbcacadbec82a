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

std::vector<std::string> DecodeCustomAnimation(std::string_view bytes) {
  // Notepad can save the file with a UTF-8 byte-order mark; it would
  // otherwise open the first frame, which the messenger then refuses.
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
  return text::SplitLines(bytes, text::LineEnds::CrLfOrLf);
}

namespace {

bool IsForbiddenInFileName(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u < 0x20) return true;
  constexpr std::string_view kForbidden = "\\/:*?\"<>|";
  return kForbidden.find(c) != std::string_view::npos;
}

// Windows opens a device instead of a file for these stems, whatever
// extension follows. The superscript digits are Windows-1252 B9, B2, B3;
// newer Windows reserve COM0 and LPT0 too.
bool IsDeviceName(std::string_view name) {
  std::string_view stem = name.substr(0, name.find('.'));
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

NameFault CheckCustomAnimationName(std::string_view name) {
  for (char c : name)
    if (IsForbiddenInFileName(c)) return NameFault::ForbiddenCharacter;
  if (IsDeviceName(name)) return NameFault::DeviceName;
  if (name.size() > kMaxCustomAnimationNameLength) return NameFault::TooLong;
  return NameFault::None;
}

NameFault CheckNameToSave(std::string_view name) {
  if (const NameFault fault = CheckCustomAnimationName(name); fault != NameFault::None) return fault;
  for (std::size_t at = name.find('~'); at != std::string_view::npos; at = name.find('~', at + 1))
    if (at + 1 < name.size() && name[at + 1] >= '0' && name[at + 1] <= '9') return NameFault::ShortNameAlias;
  return NameFault::None;
}

std::string CustomAnimationFileName(std::string_view name) {
  std::string fileName(name);
  fileName += kCustomAnimationExtension;
  return fileName;
}

}  // namespace animation
