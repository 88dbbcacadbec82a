/*
 * Writes the Internet shortcut file that Exit leaves behind, and tells the user if it cannot be
 * written.
 */
#include "ui/main/exit_shortcut.h"

#include "platform/file_io.h"

namespace ui {

std::string ExitShortcutContent() {
  // The result is "[Internetshortcut]", CR LF, then "URL=" with the site address, CR LF.
  std::string content = "[Internetshortcut]\r\nURL=";
  content += kSiteAddress;
  content += "\r\n";
  return content;
}

void WriteExitShortcut(toolkit::Application& app) {
  // Each failure shows a message and returns normally, so the caller's exit goes on.
  switch (platform::WriteFileReplacing(app.ProgramFile(kExitShortcutFileName), ExitShortcutContent())) {
    case platform::WriteResult::Written: return;
    case platform::WriteResult::PathTooLong:
      app.MsgBox(kShortcutPathTooLongText, toolkit::MsgBoxIcon::Exclamation, kShortcutFailedTitle);
      return;
    case platform::WriteResult::Failed:
      app.MsgBox(kShortcutFailedText, toolkit::MsgBoxIcon::Exclamation, kShortcutFailedTitle);
      return;
  }
}

}  // namespace ui
