// The screen name, read quietly from the buddy-list window's title: an
// absent messenger shows as an empty string.
#pragma once

#include <string>

#include "automation/messenger_windows.h"

namespace automation {

enum class NameForm {
  Normalised,  // lower case, without spaces
  Display,     // as the title shows it: the text before its first apostrophe
};

// Empty when there is no buddy list or its title has no apostrophe.
std::string GetScreenName(const MessengerWindows& messenger, NameForm form);

}  // namespace automation
