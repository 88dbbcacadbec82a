#include "ui/dialogs/save_animation.h"

#include <string>
#include <vector>

#include "platform/ansi_path.h"
#include "text/ansi_text.h"
#include "text/lines.h"
#include "ui/custom_animation_store.h"

namespace ui {

static_assert(animation::kMaxCustomAnimationNameLength == 251, "the TooLong text names the limit");

std::string_view BadNameText(animation::NameFault fault) {
  using animation::NameFault;
  switch (fault) {
    case NameFault::ForbiddenCharacter:
      return "An animation name cannot contain any of the characters \\ / : * ? \" < > | "
             "or tabs and other control characters. Nothing has been saved.";
    case NameFault::DeviceName:
      return "An animation name cannot be a Windows device name (CON, PRN, AUX, NUL, CONIN$, CONOUT$, "
             "COM0 to COM9, LPT0 to LPT9), also not followed by a dot and more text. Nothing has been saved.";
    case NameFault::TooLong:
      return "An animation name can have at most 251 characters. Nothing has been saved.";
    case NameFault::ShortNameAlias:
      return "An animation name cannot contain ~ followed by a digit (as in WAVELE~1): Windows may take it for "
             "the short name of another animation's file, which saving would replace. Nothing has been saved.";
    case NameFault::HalfCharacter:
      return "An animation name cannot hold the first half of a two-byte character without its second half. "
             "Nothing has been saved.";
    case NameFault::None: break;
  }
  return {};
}

void SaveCustomAnimation(MainForm& mainForm, EditorForm& editorForm) {
  toolkit::Application& app = mainForm.App();
  const toolkit::InputBoxAnswer answer = app.InputBox(kSavePrompt, kSaveTitle, "");
  // Saved under look-alikes ("abc" for a fullwidth "ａｂｃ"), the animation
  // would not be the one the user named, and could replace another.
  if (!answer.fitsCodePage) {
    app.MsgBox(kNameOutsideCodePageText, toolkit::MsgBoxIcon::Exclamation, kSaveTitle);
    return;
  }
  const std::string& name = answer.text;
  // Cancel, nothing typed or only spaces: no effect and no message.
  if (text::RemoveSpaces(name).empty()) return;
  if (const animation::NameFault fault = animation::CheckNameToSave(name, platform::AnsiLeadBytes());
      fault != animation::NameFault::None) {
    app.MsgBox(BadNameText(fault), toolkit::MsgBoxIcon::Exclamation, kSaveTitle);
    return;
  }

  // A copy of the text as it is now, ended by CR LF, one pump per line (an
  // empty text is one empty line); what a handler does to the editor
  // meanwhile is not saved.
  std::string copy = editorForm.framesText.Text();
  if (!copy.ends_with(text::kLineEnd)) copy += text::kLineEnd;
  std::vector<std::string> frames;
  for (std::string& line : text::SplitLines(copy, text::LineEnds::CrLf)) {
    app.DoEvents();
    if (!line.empty()) frames.push_back(std::move(line));
  }

  // The file is written only now, whole, so a failure cannot cost the user
  // the animation saved before under this name.
  switch (WriteCustomAnimation(app, name, frames)) {
    case platform::WriteResult::Written:
      mainForm.animationList.AddItem(name);
      return;
    case platform::WriteResult::PathTooLong:
      app.MsgBox(kSavePathTooLongText, toolkit::MsgBoxIcon::Critical, kSaveTitle);
      return;
    case platform::WriteResult::Failed:
      app.MsgBox(kSaveFailedText, toolkit::MsgBoxIcon::Critical, kSaveTitle);
      return;
  }
}

}  // namespace ui
