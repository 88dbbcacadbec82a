#include "ui/main/animation_selection.h"

#include <string>
#include <vector>

#include "animation/animation_list.h"
#include "text/ansi_text.h"
#include "ui/main/frames_list.h"

namespace ui {
namespace {

// Handlers run inside the pumps may change the frames list, so the count is
// read afresh before each frame rather than once.
void CheckFrameLengths(MainForm& mainForm) {
  toolkit::Application& app = mainForm.App();
  toolkit::ComboBox& frames = mainForm.framesList;
  bool tooLong = false;
  for (int i = 0; i < frames.ListCount(); ++i) {
    if (frames.List(i).size() >= animation::kTooLongFrameLength) tooLong = true;
    app.DoEvents();
  }
  if (!tooLong) return;
  // Every frame loses its spaces, short ones too, so that the animation
  // keeps one shape; a frame still too long without spaces stays as it is.
  for (int i = 0; i < frames.ListCount(); ++i) {
    frames.SetList(i, text::RemoveSpaces(frames.List(i)));
    app.DoEvents();
  }
  // A selection made while a frame is under way tells once it has ended.
  app.MsgBoxWhenFree(kTooLongText, toolkit::MsgBoxIcon::Critical, kTooLongTitle);
}

}  // namespace

void FillAnimationList(MainForm& mainForm) {
  std::vector<std::string> fileNames;
  const int files = mainForm.customFiles.ListCount();
  for (int i = 0; i < files; ++i) fileNames.push_back(mainForm.customFiles.List(i));
  toolkit::ComboBox& list = mainForm.animationList;
  list.Clear();
  for (std::string& entry : animation::AnimationListEntries(fileNames)) list.AddItem(std::move(entry));
}

void SelectAnimation(MainForm& mainForm) {
  const int position = mainForm.animationList.ListIndex();
  // Nothing selected (code set -1), or the list changed under the event.
  if (position < 0 || position >= mainForm.animationList.ListCount()) return;
  if (position < animation::kFirstCustomPosition) {
    BuildAnimation(mainForm, position + 1);
  } else {
    const std::string name = mainForm.animationList.List(position);
    LoadCustomAnimation(mainForm, name);
  }
  // A short name or an empty file gives no frames: nothing to select or check.
  if (mainForm.framesList.ListCount() == 0) return;
  mainForm.framesList.SetListIndex(0);
  CheckFrameLengths(mainForm);
}

void WireAnimationList(MainForm& mainForm) {
  mainForm.animationList.onClick = [&mainForm] { SelectAnimation(mainForm); };
  mainForm.animationList.onChange = [&mainForm] { SelectAnimation(mainForm); };
}

}  // namespace ui
