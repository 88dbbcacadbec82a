// The Internet shortcut that Exit leaves in the program folder.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/application.h"

namespace ui {

inline constexpr std::string_view kExitShortcutFileName = "vornel-site.url";
// The project's own page; the only place the address is written.
inline constexpr std::string_view kSiteAddress = "https://screen-name-animator.example.org/";

inline constexpr std::string_view kShortcutFailedTitle = "Exit";
inline constexpr std::string_view kShortcutFailedText =
    "The shortcut file could not be written in the program folder (the folder may be read-only or the disk "
    "full). The program ends all the same.";
inline constexpr std::string_view kShortcutPathTooLongText =
    "The shortcut file could not be written: the path of the program folder is too long, and with the file's "
    "name it would be longer than the 259 characters Windows allows. The program ends all the same.";

// Its two lines, each ended by CR LF.
std::string ExitShortcutContent();

// Writes the file whole through a temporary file, replacing an old one;
// tells the user when it cannot be written.
void WriteExitShortcut(toolkit::Application& app);

}  // namespace ui
