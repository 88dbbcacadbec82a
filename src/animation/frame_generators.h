// The ten built-in animations. Each is computed from the screen-name box
// alone and replaces the frames list; none selects a frame (the caller does).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/main/main_form.h"

namespace animation {

inline constexpr int kBuiltInAnimationCount = 10;

// The frames of built-in animation `number` (1 to 10) for a screen-name box
// holding `boxText`, in the order they are appended. Spaces of the box are
// dropped and every piece is case-mapped, so the box's case never shows.
// Empty for a number outside 1 to 10.
std::vector<std::string> BuiltInFrames(int number, std::string_view boxText);

// Whether the generator pumps events after each frame it appends; 4 and 10
// append all their frames in one go.
bool PumpsAfterEachFrame(int number);

void BuildAnimation1(ui::MainForm& mainForm);
void BuildAnimation2(ui::MainForm& mainForm);
void BuildAnimation3(ui::MainForm& mainForm);
void BuildAnimation4(ui::MainForm& mainForm);
void BuildAnimation5(ui::MainForm& mainForm);
void BuildAnimation6(ui::MainForm& mainForm);
void BuildAnimation7(ui::MainForm& mainForm);
void BuildAnimation8(ui::MainForm& mainForm);
void BuildAnimation9(ui::MainForm& mainForm);
void BuildAnimation10(ui::MainForm& mainForm);

// Runs BuildAnimation<number>; does nothing for a number outside 1 to 10.
void BuildAnimation(ui::MainForm& mainForm, int number);

}  // namespace animation
