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
void CheckFrameLengths(ui::Form1& form1) {
  toolkit::Application& app = form1.App();
  toolkit::ComboBox& frames = form1.Combo1;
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

void FillAnimationList(ui::Form1& form1) {
  toolkit::ComboBox& list = form1.Combo2;
  list.Clear();
  for (int k = 1; k <= kBuiltInAnimationCount; ++k) list.AddItem("Animation " + std::to_string(k));
  const int files = form1.File1.ListCount();
  for (int i = 0; i < files; ++i) {
    // The listing matches "*.faf", so the last four characters are the extension.
    const std::string& fileName = form1.File1.List(i);
    const std::size_t extension = std::min(fileName.size(), kCustomAnimationExtension.size());
    list.AddItem(fileName.substr(0, fileName.size() - extension));
  }
}

void SelectAnimation(ui::Form1& form1) {
  const int position = form1.Combo2.ListIndex();
  // Nothing selected (code set -1), or the list changed under the event.
  if (position < 0 || position >= form1.Combo2.ListCount()) return;
  if (position < kFirstCustomPosition) {
    BuildAnimation(form1, position + 1);
  } else {
    const std::string name = form1.Combo2.List(position);
    LoadCustomAnimation(form1, name);
  }
  // A short name or an empty file gives no frames: nothing to select or check.
  if (form1.Combo1.ListCount() == 0) return;
  form1.Combo1.SetListIndex(0);
  CheckFrameLengths(form1);
}

void WireAnimationList(ui::Form1& form1) {
  form1.Combo2.onClick = [&form1] { SelectAnimation(form1); };
  form1.Combo2.onChange = [&form1] { SelectAnimation(form1); };
}

}  // namespace animation
