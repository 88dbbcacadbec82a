#include "automation/screen_name_reader.h"

#include "text/ansi_text.h"

namespace automation {

std::string GetScreenName(const MessengerWindows& messenger, int flag) {
  const std::string title = messenger.Title(messenger.BuddyList());

  const std::size_t apostrophe = title.find('\'');
  if (apostrophe == std::string::npos) return {};
  std::string name = title.substr(0, apostrophe);
  return flag == 0 ? text::Normalise(name) : name;
}

MessengerWindow FindFormatDialog(const MessengerWindows& messenger) {
  return messenger.FindDialog(kFormatDialogTitle);
}

}  // namespace automation
