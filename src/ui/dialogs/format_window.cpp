/*
 * Creates the format window when it is first opened and wires its handlers. Loading fills the text
 * box from the main window's screen-name box. Upper-case and Lower-case convert that text and
 * disable the box, Manual enables it again, and Remove Spaces strips the spaces. OK hides the
 * window and passes the text to the format transaction; Cancel only hides it. The handlers capture
 * references to the form and its text box.
 */
#include "ui/dialogs/format_window.h"

#include "text/ansi_text.h"
#include "ui/chrome/skin.h"

namespace ui {

FormatWindow::FormatWindow(const MainForm& mainForm, automation::FormatTransaction& transaction)
    : mainForm_(mainForm), transaction_(transaction), instance_(mainForm.App(), [this] { return Create(); }) {}

std::unique_ptr<FormatForm> FormatWindow::Create() {
  auto made = std::make_unique<FormatForm>(mainForm_.App());
  FormatForm& form = *made;
  toolkit::TextBox& text = form.formText;
  form.onLoad = [this, &text] { text.SetText(mainForm_.screenNameBox.Text()); };
  form.upperCaseOption.onClick = [&text] {
    text.SetText(text::Upper(text.Text()));
    // The converted text is locked until Manual is chosen, so typing cannot undo the chosen case.
    text.SetEnabled(false);
  };
  form.lowerCaseOption.onClick = [&text] {
    text.SetText(text::Lower(text.Text()));
    text.SetEnabled(false);
  };
  form.manualOption.onClick = [&text] { text.SetEnabled(true); };
  form.removeSpacesButton.onClick = [&text] { text.SetText(text::RemoveSpaces(text.Text())); };
  form.okButton.onClick = [this, &form] { ApplyOnce(form); };
  form.cancelButton.onClick = [&form] { form.Hide(); };
  WireSkin(form, {form.titleStrip, form.body, {&form.removeSpacesButton, &form.cancelButton, &form.okButton}});
  return made;
}

void FormatWindow::ApplyOnce(FormatForm& form) {
  // The window is hidden, not unloaded, so its text and option stay for the next opening. The text
  // is read after hiding, while the form still exists.
  form.Hide();
  transaction_.ApplyFormat(form.formText.Text());
}

}  // namespace ui
