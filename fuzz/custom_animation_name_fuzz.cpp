// Custom animation names: the name check refuses exactly the names Windows
// cannot hold as "<name>.faf" in the program folder, and every name it
// accepts goes through a real folder and comes back: saved as the program
// saves, listed as the program lists "*.faf", turned back into the animation
// list's entry, and read back with the frames saved. A folder here takes
// more names than one on Windows; what matters is that what the check lets
// through round-trips.
//
// Input: the name, up to the first LF; after it, the frames, one per LF
// (a frame with a NUL byte makes the file one the reader refuses).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "animation/animation_list.h"
#include "animation/custom_animation_file.h"
#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "toolkit/application.h"
#include "toolkit/file_list_box.h"
#include "toolkit/headless/headless_backend.h"
#include "ui/custom_animation_store.h"

namespace {

using animation::NameFault;
using fuzz::Check;
using fuzz::CheckEqual;
using fuzz::Shown;

constexpr std::size_t kMaxInput = 4096;

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Windows' rules for a file name, written out on their own: no control
// character and none of \ / : * ? " < > |, no final dot (the name is
// followed by ".faf", so it never ends in one), at most 255
// characters with the extension, and no device name (CON, PRN, AUX, NUL,
// CONIN$, CONOUT$, COM0-9, LPT0-9 and COM or LPT with a superscript 1, 2 or
// 3, Windows-1252 B9, B2, B3) before the first dot, whatever spaces follow
// it, in any case.
NameFault WindowsFault(std::string_view name) {
  for (char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
      return NameFault::ForbiddenCharacter;
  std::string stem(name.substr(0, name.find('.')));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  for (char& c : stem) c = AsciiUpper(c);
  const bool device = stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL" || stem == "CONIN$" ||
                      stem == "CONOUT$" ||
                      (stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) &&
                       std::string_view("0123456789\xB9\xB2\xB3").find(stem[3]) != std::string_view::npos);
  if (device) return NameFault::DeviceName;
  if (name.size() + animation::kCustomAnimationExtension.size() > 255) return NameFault::TooLong;
  return NameFault::None;
}

std::vector<std::string> Frames(std::string_view text) {
  std::vector<std::string> frames;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
    frames.emplace_back(text.substr(start, end - start));
  if (start < text.size()) frames.emplace_back(text.substr(start));
  return frames;
}

void RoundTrip(const std::string& name, const std::vector<std::string>& frames) {
  const fuzz::TempFolder folder;
  toolkit::HeadlessBackend backend;
  backend.SetProgramFolder(folder.Path().string());
  const toolkit::Application app(backend);
  const auto what = [&](const std::string& step) { return step + " for the name " + Shown(name); };

  Check(ui::WriteCustomAnimation(app, name, frames) == platform::WriteResult::Written,
        [&] { return what("not saved"); });

  toolkit::FileListBox files("customFiles", "*.faf");
  files.SetPath(folder.Path().string());
  Check(files.ListCount() == 1, [&] { return what(std::to_string(files.ListCount()) + " files listed"); });
  std::size_t inFolder = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++inFolder;
  Check(inFolder == 1, [&] { return what(std::to_string(inFolder) + " files in the folder after saving"); });

  const std::vector<std::string> entries = animation::AnimationListEntries({files.List(0)});
  Check(entries.size() == static_cast<std::size_t>(animation::kFirstCustomPosition) + 1,
        [&] { return what("not one custom entry"); });
  CheckEqual(entries.back(), name, [&] { return what("the listed entry is not the name"); });

  const ui::CustomAnimationRead read = ui::ReadCustomAnimation(app, entries.back());
  bool nul = false;
  for (const std::string& frame : frames) nul = nul || frame.find('\0') != std::string::npos;
  if (nul) {
    Check(read.fault == ui::ReadFault::Unreadable, [&] { return what("frames with a NUL byte read back"); });
  } else {
    Check(read.fault == ui::ReadFault::None, [&] { return what("not read back"); });
    // A UTF-8 byte-order mark at the file's start is not a frame's.
    std::vector<std::string> expected = frames;
    if (!expected.empty() && expected.front().starts_with("\xEF\xBB\xBF")) expected.front().erase(0, 3);
    CheckEqual(read.frames, expected, [&] { return what("frames read back"); });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return -1;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t lineFeed = input.find('\n');
  const std::string name(input.substr(0, lineFeed));
  const std::vector<std::string> frames =
      lineFeed == std::string_view::npos ? std::vector<std::string>{} : Frames(input.substr(lineFeed + 1));

  // A single-byte code page, as POSIX names are bytes; the two-byte code
  // pages have a target of their own.
  const NameFault fault = animation::CheckCustomAnimationName(name, text::LeadBytes{});
  Check(fault == WindowsFault(name), [&] {
    return "the name check says " + std::to_string(static_cast<int>(fault)) + ", Windows' rules " +
           std::to_string(static_cast<int>(WindowsFault(name))) + ", for " + Shown(name);
  });
  if (fault == NameFault::None) RoundTrip(name, frames);
  return 0;
}
