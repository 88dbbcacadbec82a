// The ten built-in animations. Each is computed from the screen-name box
// alone and replaces the frames list; none selects a frame (the caller does).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/main/form1.h"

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

void BuildAnimation1(ui::Form1& form1);
void BuildAnimation2(ui::Form1& form1);
void BuildAnimation3(ui::Form1& form1);
void BuildAnimation4(ui::Form1& form1);
void BuildAnimation5(ui::Form1& form1);
void BuildAnimation6(ui::Form1& form1);
void BuildAnimation7(ui::Form1& form1);
void BuildAnimation8(ui::Form1& form1);
void BuildAnimation9(ui::Form1& form1);
void BuildAnimation10(ui::Form1& form1);

// Runs BuildAnimation<number>; does nothing for a number outside 1 to 10.
void BuildAnimation(ui::Form1& form1, int number);

}  // namespace animation
