#include "ui/dialogs/editor_window.h"

#include <string>
#include <vector>

#include "animation/save_custom_animation.h"
#include "text/ansi_text.h"
#include "ui/dialogs/editor_lines.h"

namespace ui {

EditorWindow::EditorWindow(MainForm& mainForm, const WindowDragger& dragger)
    : mainForm_(mainForm), dragger_(dragger), instance_(mainForm.App(), [this] { return Create(); }) {}

std::unique_ptr<EditorForm> EditorWindow::Create() {
  auto made = std::make_unique<EditorForm>(mainForm_.App());
  EditorForm& form = *made;
  toolkit::TextBox& text = form.framesText;
  form.onLoad = [this, &form] { FillFromFrames(form); };
  form.lowerCaseButton.onClick = [&text] { text.SetText(text::Lower(text.Text())); };
  form.upperCaseButton.onClick = [&text] { text.SetText(text::Upper(text.Text())); };
  form.addReverseButton.onClick = [&form] { AddReverse(form); };
  form.saveButton.onClick = [this, &form] { animation::SaveCustomAnimation(mainForm_, form); };
  form.cancelButton.onClick = [&form] { form.Unload(); };
  form.okButton.onClick = [this, &form] { TakeLinesAsFrames(form); };
  WireSkin(form,
           {form.titleStrip, form.body,
            {&form.lowerCaseButton, &form.upperCaseButton, &form.addReverseButton, &form.saveButton,
             &form.cancelButton, &form.okButton}},
           dragger_);
  return made;
}

// One line per frame, each ended by CR LF, pumping after each.
void EditorWindow::FillFromFrames(EditorForm& form) {
  toolkit::TextBox& text = form.framesText;
  const toolkit::ComboBox& frames = mainForm_.framesList;
  text.SetText("");
  const int count = frames.ListCount();
  for (int i = 0; i < count && i < frames.ListCount(); ++i) {
    text.SetText(text.Text() + frames.List(i) + std::string(kLineEnd));
    form.App().DoEvents();
  }
}

// Appends the non-empty lines in reverse order, so the animation plays
// forward and back. A text without a non-empty line is left as it is.
void EditorWindow::AddReverse(EditorForm& form) {
  toolkit::TextBox& text = form.framesText;
  if (NonEmptyLines(text.Text()).empty()) return;
  if (!text.Text().ends_with(kLineEnd)) text.SetText(text.Text() + std::string(kLineEnd));

  const std::string copy = text.Text();
  std::vector<std::string> kept;
  for (std::size_t start = 0; start < copy.size();) {
    form.App().DoEvents();
    const std::size_t end = copy.find(kLineEnd, start);  // the copy ends with CR LF
    if (end > start) kept.push_back(copy.substr(start, end - start));
    start = end + kLineEnd.size();
  }
  std::string block;
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) block += *it + std::string(kLineEnd);
  text.SetText(text.Text() + block);
}

// The text box is the work buffer: it loses one line per pass, and every
// non-empty line becomes a frame as typed. One warning when any line is not
// the screen name apart from case and spaces.
void EditorWindow::TakeLinesAsFrames(EditorForm& form) {
  toolkit::Application& app = form.App();
  toolkit::TextBox& text = form.framesText;
  toolkit::ComboBox& frames = mainForm_.framesList;
  if (!text.Text().ends_with(kLineEnd)) text.SetText(text.Text() + std::string(kLineEnd));
  frames.Clear();
  bool warn = false;
  while (!text.Text().empty()) {
    app.DoEvents();
    app.DoEvents();
    // Read after the pumps: a handler may have edited the text meanwhile.
    const std::string& current = text.Text();
    if (current.empty()) break;
    std::size_t end = current.find(kLineEnd);
    std::size_t next = end == std::string::npos ? current.size() : end + kLineEnd.size();
    if (end == std::string::npos) end = current.size();
    const std::string line = current.substr(0, end);
    if (!line.empty()) {
      if (text::Normalise(line) != text::Normalise(mainForm_.screenNameBox.Text())) warn = true;
      frames.AddItem(line);
    }
    text.SetText(current.substr(next));
  }
  if (warn) app.MsgBox(kEditorWarningText, toolkit::MsgBoxIcon::Exclamation, "");
  if (frames.ListCount() > 0) frames.SetListIndex(0);
  form.Unload();
}

}  // namespace ui
