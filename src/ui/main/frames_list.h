// What fills the frames list: the ten built-in animations, computed from
// the screen-name box, and the custom animations, read from their files.
// Each replaces the list and selects no frame (the caller does).
#pragma once

#include <string>
#include <string_view>

#include "ui/main/main_form.h"

namespace ui {

inline constexpr std::string_view kUnreadableTitle = "Custom Animation";

// The text shown when the file of a listed custom animation cannot be read.
std::string UnreadableText(std::string_view name);
// The text shown when it has more than kMaxCustomAnimationFrames frames.
std::string TooManyFramesText(std::string_view name);

void BuildAnimation1(MainForm& mainForm);
void BuildAnimation2(MainForm& mainForm);
void BuildAnimation3(MainForm& mainForm);
void BuildAnimation4(MainForm& mainForm);
void BuildAnimation5(MainForm& mainForm);
void BuildAnimation6(MainForm& mainForm);
void BuildAnimation7(MainForm& mainForm);
void BuildAnimation8(MainForm& mainForm);
void BuildAnimation9(MainForm& mainForm);
void BuildAnimation10(MainForm& mainForm);

// Runs BuildAnimation<number>; does nothing for a number outside 1 to 10.
void BuildAnimation(MainForm& mainForm, int number);

// Replaces the frames list with the frames of the named custom animation.
// Pumps no events. A file that cannot be read leaves the list empty and
// tells the user (once the frame under way, if any, has ended).
void LoadCustomAnimation(MainForm& mainForm, std::string_view name);

}  // namespace ui
