// Quiet look-ups: the screen name from the buddy-list title, and whether the
// Format Screen Name dialog is open. Neither reports anything; an absent
// messenger or dialog shows as an empty string or a zero handle.
#pragma once

#include <string>

#include "automation/messenger_windows.h"

namespace automation {

// `flag` 0 asks for the normalised screen name (lower case, no spaces), any
// other value for the display form: the title before its first apostrophe.
// Empty when there is no buddy list or its title has no apostrophe.
std::string GetScreenName(const MessengerWindows& messenger, int flag);

// The messenger's Format Screen Name dialog, hidden or not; 0 when not open.
MessengerWindow FindFormatDialog(const MessengerWindows& messenger);

}  // namespace automation
