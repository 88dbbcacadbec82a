#include "ui/dialogs/editor_window.h"

#include <string>
#include <string_view>
#include <vector>

#include "text/ansi_text.h"
#include "text/lines.h"
#include "ui/dialogs/editor_lines.h"
#include "ui/dialogs/save_animation.h"

namespace ui {

EditorWindow::EditorWindow(MainForm& mainForm)
    : mainForm_(mainForm), instance_(mainForm.App(), [this] { return Create(); }) {}

std::unique_ptr<EditorForm> EditorWindow::Create() {
  auto made = std::make_unique<EditorForm>(mainForm_.App());
  EditorForm& form = *made;
  toolkit::TextBox& text = form.framesText;
  form.onLoad = [this, &form] { FillFromFrames(form); };
  form.lowerCaseButton.onClick = [&text] { text.SetText(text::Lower(text.Text())); };
  form.upperCaseButton.onClick = [&text] { text.SetText(text::Upper(text.Text())); };
  form.addReverseButton.onClick = [this, &form] { reversing_.Run([&form] { AddReverse(form); }); };
  // Both may open a box: while a frame is under way they wait for it.
  form.saveButton.onClick = [this, &form] { WhenFree(&form.saveButton, form, &EditorWindow::Save); };
  form.cancelButton.onClick = [&form] { form.Unload(); };
  form.okButton.onClick = [this, &form] { WhenFree(&form.okButton, form, &EditorWindow::TakeLinesAsFrames); };
  WireSkin(form,
           {form.titleStrip, form.body,
            {&form.lowerCaseButton, &form.upperCaseButton, &form.addReverseButton, &form.saveButton,
             &form.cancelButton, &form.okButton}});
  return made;
}

void EditorWindow::WhenFree(const void* key, EditorForm& form, void (EditorWindow::*command)(EditorForm&)) {
  EditorForm* const clicked = &form;
  form.App().RunWhenFree(key, [this, clicked, command] {
    // Closed meanwhile: only compared, never used, as it may be gone.
    if (instance_.Get() != clicked) return;
    (this->*command)(*clicked);
  });
}

void EditorWindow::Save(EditorForm& form) {
  saving_.Run([&] { SaveCustomAnimation(mainForm_, form); });
  if (!saving_.Running() && onSaveFinished) onSaveFinished();
}

// One line per frame, each ended by CR LF, pumping after each.
void EditorWindow::FillFromFrames(EditorForm& form) {
  toolkit::TextBox& text = form.framesText;
  const toolkit::ComboBox& frames = mainForm_.framesList;
  text.SetText("");
  const int count = frames.ListCount();
  std::string line;
  for (int i = 0; i < count && i < frames.ListCount(); ++i) {
    line = frames.List(i);
    line += text::kLineEnd;
    text.AppendText(line);
    form.App().DoEvents();
  }
}

// Appends the non-empty lines in reverse order, so the animation plays
// forward and back. A text without a non-empty line is left as it is.
void EditorWindow::AddReverse(EditorForm& form) {
  toolkit::TextBox& text = form.framesText;
  if (NonEmptyLines(text.Text()).empty()) return;
  if (!text.Text().ends_with(text::kLineEnd)) text.AppendText(text::kLineEnd);

  std::vector<std::string> kept;
  for (std::string& line : text::SplitLines(text.Text(), text::LineEnds::CrLf)) {
    form.App().DoEvents();
    if (!line.empty()) kept.push_back(std::move(line));
  }
  std::string block;
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) block += *it + std::string(text::kLineEnd);
  text.AppendText(block);
}

// The text box is the work buffer: it loses one line per pass, and every
// non-empty line becomes a frame as typed. One warning when any line is not
// the screen name apart from case and spaces.
void EditorWindow::TakeLinesAsFrames(EditorForm& form) {
  takingLines_.Run([&] { MakeLinesTheFrames(form); });
}

void EditorWindow::MakeLinesTheFrames(EditorForm& form) {
  toolkit::Application& app = form.App();
  toolkit::TextBox& text = form.framesText;
  toolkit::ComboBox& frames = mainForm_.framesList;
  if (!text.TextView().ends_with(text::kLineEnd)) text.AppendText(text::kLineEnd);
  frames.Clear();
  bool warn = false;
  while (!text.TextView().empty()) {
    app.DoEvents();
    app.DoEvents();
    // Read after the pumps: a handler may have edited the text meanwhile.
    const std::string_view current = text.TextView();
    if (current.empty()) break;
    const text::Line first = text::LineAt(current, 0, text::LineEnds::CrLf);
    const std::string line(first.text);
    if (!line.empty()) {
      if (text::Normalise(line) != text::Normalise(mainForm_.screenNameBox.Text())) warn = true;
      frames.AddItem(line);
    }
    // The rest of the text, without copying it.
    text.RemoveFront(first.next);
  }
  if (warn) app.MsgBox(kEditorWarningText, toolkit::MsgBoxIcon::Exclamation, "");
  if (frames.ListCount() > 0) frames.SetListIndex(0);
  form.Unload();
}

}  // namespace ui
