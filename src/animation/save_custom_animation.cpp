/*
 * Saves the editor's frames as a custom animation: it asks for a name, refuses a bad one with the
 * text BadNameText picks for its fault, splits the frames box into lines at CR LF, writes the file
 * in one go and only then adds the name to the main form's animation list.
 */
#include "animation/save_custom_animation.h"

#include <string>
#include <vector>

#include "text/ansi_text.h"
#include "toolkit/file_io.h"

namespace animation {

// Ties the 251 written into the TooLong text to the limit, 255 less the four characters of ".faf",
// so the build stops if the two part.
static_assert(kMaxCustomAnimationNameLength == 251, "the TooLong text names the limit");

std::string_view BadNameText(NameFault fault) {
  switch (fault) {
    case NameFault::ForbiddenCharacter:
      return "An animation name cannot contain any of the characters \\ / : * ? \" < > | "
             "or tabs and other control characters. Nothing has been saved.";
    case NameFault::EndsWithDot:
      return "An animation name cannot end with a dot. Nothing has been saved.";
    case NameFault::DeviceName:
      return "An animation name cannot be a Windows device name (CON, PRN, AUX, NUL, COM1 to COM9, "
             "LPT1 to LPT9), also not followed by a dot and more text. Nothing has been saved.";
    case NameFault::TooLong:
      return "An animation name can have at most 251 characters. Nothing has been saved.";
    case NameFault::None: break;
  }
  return {};
}

void SaveCustomAnimation(ui::MainForm& mainForm, ui::EditorForm& editorForm) {
  toolkit::Application& app = mainForm.App();
  const std::string name = app.InputBox(kSavePrompt, kSaveTitle, "");
  // Cancel, nothing typed or only spaces: no effect and no message.
  if (text::RemoveSpaces(name).empty()) return;
  if (const NameFault fault = CheckCustomAnimationName(name); fault != NameFault::None) {
    app.MsgBox(BadNameText(fault), toolkit::MsgBoxIcon::Exclamation, kSaveTitle);
    return;
  }

  std::string copy = editorForm.framesText.Text();
  // Without it a last line typed with no line end would be lost: "ab", CR LF, "cd" gains a CR LF
  // after "cd" and gives two frames.
  if (!copy.ends_with("\r\n")) copy += "\r\n";
  std::vector<std::string> frames;
  for (std::size_t start = 0; start < copy.size();) {
    app.DoEvents();
    const std::size_t lineEnd = copy.find("\r\n", start);
    if (lineEnd == std::string::npos) break;  // cannot happen: the copy ends with CR LF
    // Empty lines give no frame: "ab", an empty line and "cd" save as two frames.
    if (lineEnd > start) frames.push_back(copy.substr(start, lineEnd - start));
    start = lineEnd + 2;
  }

  // The file is written only now, whole, so a failure cannot cost the user
  // the animation saved before under this name.
  if (!toolkit::WriteFileReplacing(CustomAnimationPath(app, name), EncodeCustomAnimation(frames))) {
    app.MsgBox(kSaveFailedText, toolkit::MsgBoxIcon::Critical, kSaveTitle);
    return;
  }
  mainForm.animationList.AddItem(name);
}

}  // namespace animation
