#include "animation/animation_list.h"

#include <algorithm>
#include <string>

#include "animation/custom_animation_file.h"
#include "animation/frame_generators.h"
#include "text/ansi_text.h"

namespace animation {
namespace {

// Handlers run inside the pumps may change the frames list, so the count is
// read afresh before each frame rather than once.
void CheckFrameLengths(ui::MainForm& mainForm) {
  toolkit::Application& app = mainForm.App();
  toolkit::ComboBox& frames = mainForm.framesList;
  bool tooLong = false;
  for (int i = 0; i < frames.ListCount(); ++i) {
    if (frames.List(i).size() >= kTooLongFrameLength) tooLong = true;
    app.DoEvents();
  }
  if (!tooLong) return;
  // Every frame loses its spaces, short ones too, so that the animation
  // keeps one shape; a frame still too long without spaces stays as it is.
  for (int i = 0; i < frames.ListCount(); ++i) {
    frames.SetList(i, text::RemoveSpaces(frames.List(i)));
    app.DoEvents();
  }
  app.MsgBox(kTooLongText, toolkit::MsgBoxIcon::Critical, kTooLongTitle);
}

}  // namespace

void FillAnimationList(ui::MainForm& mainForm) {
  toolkit::ComboBox& list = mainForm.animationList;
  list.Clear();
  for (int k = 1; k <= kBuiltInAnimationCount; ++k) list.AddItem("Animation " + std::to_string(k));
  const int files = mainForm.customFiles.ListCount();
  for (int i = 0; i < files; ++i) {
    // The listing matches "*.faf", so the last four characters are the extension.
    const std::string& fileName = mainForm.customFiles.List(i);
    const std::size_t extension = std::min(fileName.size(), kCustomAnimationExtension.size());
    list.AddItem(fileName.substr(0, fileName.size() - extension));
  }
}

void SelectAnimation(ui::MainForm& mainForm) {
  const int position = mainForm.animationList.ListIndex();
  // Nothing selected (code set -1), or the list changed under the event.
  if (position < 0 || position >= mainForm.animationList.ListCount()) return;
  if (position < kFirstCustomPosition) {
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

void WireAnimationList(ui::MainForm& mainForm) {
  mainForm.animationList.onClick = [&mainForm] { SelectAnimation(mainForm); };
  mainForm.animationList.onChange = [&mainForm] { SelectAnimation(mainForm); };
}

}  // namespace animation
