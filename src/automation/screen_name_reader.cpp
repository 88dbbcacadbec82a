#include "automation/screen_name_reader.h"

#include "text/ansi_text.h"

namespace automation {

std::string GetScreenName(const MessengerWindows& messenger, int flag) {
  wsys::WindowSystem& windows = messenger.Windows();
  const wsys::Hwnd buddyList = messenger.BuddyList();
  const int length = windows.GetWindowTextLengthA(buddyList);
  std::string title = windows.GetWindowTextA(buddyList, length + 1);

  const std::size_t apostrophe = title.find('\'');
  if (apostrophe == std::string::npos) return {};
  std::string name = title.substr(0, apostrophe);
  return flag == 0 ? text::Normalise(name) : name;
}

wsys::Hwnd FindFormatDialog(const MessengerWindows& messenger) {
  return messenger.FindDialog(kFormatDialogTitle);
}

}  // namespace automation
