#include "ui/dialogs/format_window.h"

#include "text/ansi_text.h"

namespace ui {

FormatWindow::FormatWindow(FormatForm& form, const MainForm& mainForm, automation::FormatTransaction& transaction)
    : form_(form), mainForm_(mainForm), transaction_(transaction) {
  form_.onLoad = [this] { CopyScreenName(); };
  form_.upperCaseOption.onClick = [this] { MakeUpperCase(); };
  form_.lowerCaseOption.onClick = [this] { MakeLowerCase(); };
  form_.manualOption.onClick = [this] { AllowTyping(); };
  form_.removeSpacesButton.onClick = [this] { RemoveSpaces(); };
  form_.okButton.onClick = [this] { ApplyOnce(); };
  form_.cancelButton.onClick = [this] { form_.Hide(); };
}

void FormatWindow::CopyScreenName() { form_.formText.SetText(mainForm_.screenNameBox.Text()); }

void FormatWindow::MakeUpperCase() {
  form_.formText.SetText(text::Upper(form_.formText.Text()));
  form_.formText.SetEnabled(false);
}

void FormatWindow::MakeLowerCase() {
  form_.formText.SetText(text::Lower(form_.formText.Text()));
  form_.formText.SetEnabled(false);
}

void FormatWindow::AllowTyping() { form_.formText.SetEnabled(true); }

void FormatWindow::RemoveSpaces() { form_.formText.SetText(text::RemoveSpaces(form_.formText.Text())); }

void FormatWindow::ApplyOnce() {
  form_.Hide();
  transaction_.ApplyFormat(form_.formText.Text());
}

}  // namespace ui
