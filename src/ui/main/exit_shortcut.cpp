#include "ui/main/exit_shortcut.h"

#include "toolkit/file_io.h"

namespace ui {

std::string ExitShortcutContent() {
  std::string content = "[Internetshortcut]\r\nURL=";
  content += kSiteAddress;
  content += "\r\n";
  return content;
}

void WriteExitShortcut(toolkit::Application& app) {
  if (!toolkit::WriteFileReplacing(app.ProgramFile(kExitShortcutFileName), ExitShortcutContent()))
    app.MsgBox(kShortcutFailedText, toolkit::MsgBoxIcon::Exclamation, kShortcutFailedTitle);
}

}  // namespace ui
