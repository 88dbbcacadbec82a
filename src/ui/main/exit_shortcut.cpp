#include "ui/main/exit_shortcut.h"

#include "platform/file_io.h"

namespace ui {

std::string ExitShortcutContent() {
  std::string content = "[Internetshortcut]\r\nURL=";
  content += kSiteAddress;
  content += "\r\n";
  return content;
}

void WriteExitShortcut(toolkit::Application& app) {
  if (!platform::WriteFileReplacing(app.ProgramFile(kExitShortcutFileName), ExitShortcutContent()))
    app.MsgBox(kShortcutFailedText, toolkit::MsgBoxIcon::Exclamation, kShortcutFailedTitle);
}

}  // namespace ui
