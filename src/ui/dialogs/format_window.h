// The one-off format window's behaviour: it applies one display form by
// hand. It is created at its first opening and afterwards only hidden and
// shown, so its text, option and enabled state last the whole run.
#pragma once

#include "automation/format_transaction.h"
#include "ui/dialogs/format_form.h"
#include "ui/main/main_form.h"

namespace ui {

class FormatWindow {
 public:
  FormatWindow(FormatForm& form, const MainForm& mainForm, automation::FormatTransaction& transaction);
  FormatWindow(const FormatWindow&) = delete;
  FormatWindow& operator=(const FormatWindow&) = delete;

  // The main window's Format button: shows the window, creating it first.
  void Open() { form_.Show(); }

 private:
  void CopyScreenName();
  void MakeUpperCase();
  void MakeLowerCase();
  void AllowTyping();
  void RemoveSpaces();
  void ApplyOnce();

  FormatForm& form_;
  const MainForm& mainForm_;
  automation::FormatTransaction& transaction_;
};

}  // namespace ui
