// The ten built-in animations, each computed from the screen-name box alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

}  // namespace animation
