// Reading the screen name from arbitrary buddy-list titles on the simulated
// desktop.
//
// Input: the title, 4 KB at most.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "automation/messenger_windows.h"
#include "automation/screen_name_reader.h"
#include "fuzz_check.h"
#include "sim/sim_desktop.h"
#include "sim/sim_messenger.h"
#include "text/ansi_text.h"

namespace {

using fuzz::Check;
using fuzz::CheckEqual;
using fuzz::Shown;

constexpr std::size_t kMaxInput = 4096;

}  // namespace

// The input is used as the title byte for byte, so it may contain zero bytes and apostrophes
// anywhere.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return -1;  // not added to the corpus
  const std::string title(reinterpret_cast<const char*>(data), size);

  sim::SimDesktop desktop;
  sim::SimMessenger messenger;
  messenger.Script().buddyListTitle = title;
  messenger.Start(desktop);
  const automation::MessengerWindows windows(desktop);

  // The expected display form is the title's text before its first apostrophe; for example, "Ab
  // Cd's Buddy List Window" gives "Ab Cd".
  std::string displayForm;
  bool hasApostrophe = false;
  for (char c : title) {
    if (c == '\'') {
      hasApostrophe = true;
      break;
    }
    displayForm += c;
  }
  // A title with no apostrophe gives an empty expected name, not the whole title.
  if (!hasApostrophe) displayForm.clear();
  // The normalised form is the display form lower-cased, with spaces dropped and tabs kept; for
  // example, "Ab Cd" gives "abcd".
  std::string normalised;
  for (char c : displayForm)
    if (c != ' ') normalised += text::ToLower(c);

  auto what = [&] { return " for the title " + Shown(title); };
  CheckEqual(automation::GetScreenName(windows, automation::NameForm::Display), displayForm, [&] { return "display form" + what(); });

  const std::string read = automation::GetScreenName(windows, automation::NameForm::Normalised);
  CheckEqual(read, normalised, [&] { return "normalised name" + what(); });
  // Each character is also checked on its own, so a normalised read is held to its rule even apart
  // from the expected string.
  for (char c : read)
    Check(c != ' ' && text::ToLower(c) == c, [&] { return "normalised name with a space or a capital" + what(); });

  // Without the messenger the name is empty in either form.
  messenger.Quit();
  // The same windows object is reused after Quit, so its look-ups are expected to find nothing on
  // the changed desktop.
  CheckEqual(automation::GetScreenName(windows, automation::NameForm::Display), std::string(), "display form after the messenger quit");
  CheckEqual(automation::GetScreenName(windows, automation::NameForm::Normalised), std::string(), "normalised name after the messenger quit");
  return 0;
}
