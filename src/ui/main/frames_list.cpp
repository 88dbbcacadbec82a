/*
 * Fills the frames list in one of two ways: a built-in generator fed with the screen-name box, or
 * a custom animation file. It also builds the messages for files that fail to load. Both fill
 * paths clear the list first, and neither selects a frame.
 */
#include "ui/main/frames_list.h"

#include <cstddef>
#include <vector>

#include "animation/frame_generators.h"
#include "ui/custom_animation_store.h"

namespace ui {
namespace {

// 100000 as "100,000".
std::string ThousandsSeparated(std::size_t number) {
  std::string digits = std::to_string(number);
  // Commas are inserted from the right, so positions further left stay valid. For 1234567, the
  // first insert at 4 gives "1234,567", the next at 1 gives "1,234,567", and the loop stops at 1.
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

// "The custom animation "<name>" could not be read", then why.
std::string CouldNotBeRead(std::string_view name, std::string_view why) {
  std::string message = "The custom animation \"";
  message += name;
  message += "\" could not be read";
  // Each `why` starts with its own "." or ":", so it joins the sentence directly.
  message += why;
  return message;
}

}  // namespace

std::string UnreadableText(std::string_view name) {
  return CouldNotBeRead(name,
                        ". Its file may have been deleted or moved, or it may not be readable. "
                        "No frames have been loaded.");
}

std::string TooManyFramesText(std::string_view name) {
  return CouldNotBeRead(name, ": it has more than " + ThousandsSeparated(kMaxCustomAnimationFrames) +
                                  " frames, the most an animation may have. No frames have been loaded.");
}

void BuildAnimation(MainForm& mainForm, int number) {
  // An out-of-range number returns before clearing, so the list keeps its old frames.
  if (number < 1 || number > animation::kBuiltInAnimationCount) return;
  mainForm.framesList.Clear();
  // The box is read once: a handler that edits it inside a pump does not
  // change the rest of this run.
  const std::vector<std::string> frames = animation::BuiltInFrames(number, mainForm.screenNameBox.Text());
  // Only some animations pump between frames; the others fill the list without yielding.
  const bool pump = animation::PumpsAfterEachFrame(number);
  for (const std::string& frame : frames) {
    mainForm.framesList.AddItem(frame);
    if (pump) mainForm.App().DoEvents();
  }
}

void BuildAnimation1(MainForm& mainForm) { BuildAnimation(mainForm, 1); }
void BuildAnimation2(MainForm& mainForm) { BuildAnimation(mainForm, 2); }
void BuildAnimation3(MainForm& mainForm) { BuildAnimation(mainForm, 3); }
void BuildAnimation4(MainForm& mainForm) { BuildAnimation(mainForm, 4); }
void BuildAnimation5(MainForm& mainForm) { BuildAnimation(mainForm, 5); }
void BuildAnimation6(MainForm& mainForm) { BuildAnimation(mainForm, 6); }
void BuildAnimation7(MainForm& mainForm) { BuildAnimation(mainForm, 7); }
void BuildAnimation8(MainForm& mainForm) { BuildAnimation(mainForm, 8); }
void BuildAnimation9(MainForm& mainForm) { BuildAnimation(mainForm, 9); }
void BuildAnimation10(MainForm& mainForm) { BuildAnimation(mainForm, 10); }

void LoadCustomAnimation(MainForm& mainForm, std::string_view name) {
  // The list is cleared before reading, so a failed read returns with it empty.
  mainForm.framesList.Clear();
  CustomAnimationRead read = ReadCustomAnimation(mainForm.App(), name);
  switch (read.fault) {
    case ReadFault::None: break;
    case ReadFault::Unreadable:
      // The message waits until the program is free, so it does not interrupt a frame under way.
      mainForm.App().MsgBoxWhenFree(UnreadableText(name), toolkit::MsgBoxIcon::Critical, kUnreadableTitle);
      return;
    case ReadFault::TooManyFrames:
      mainForm.App().MsgBoxWhenFree(TooManyFramesText(name), toolkit::MsgBoxIcon::Critical, kUnreadableTitle);
      return;
  }
  // The frames are moved out of the read result, which is not used afterwards.
  for (std::string& frame : read.frames) mainForm.framesList.AddItem(std::move(frame));
}

}  // namespace ui
