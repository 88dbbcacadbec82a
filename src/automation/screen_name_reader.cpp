/*
 * Reads the buddy list's title and keeps what comes before its first apostrophe. No buddy list
 * gives an empty title, and so an empty name.
 */
#include "automation/screen_name_reader.h"

#include "text/ansi_text.h"

namespace automation {

std::string GetScreenName(const MessengerWindows& messenger, NameForm form) {
  const std::string title = messenger.Title(messenger.BuddyList());

  const std::size_t apostrophe = title.find('\'');
  if (apostrophe == std::string::npos) return {};
  std::string name = title.substr(0, apostrophe);
  return form == NameForm::Normalised ? text::Normalise(name) : name;
}

}  // namespace automation
