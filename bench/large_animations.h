// Large animations through the whole program, as the user meets them:
// selecting a custom animation of many lines, opening the editor on many
// frames and pressing its OK. The same steps run on the headless toolkit
// (the model's own cost) and on the Win32 backend under Wine (what the user
// waits for), in the benchmarks and in a check with a generous bound.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ui/program.h"

namespace bench {

// "large-<lines>": the custom animation of that many frames.
std::string LargeAnimationName(int lines);

// Writes or removes its file in `folder`. The frames are spellings of the
// screen name "ab cd" (case and spaces), so that neither the length check
// nor the editor's OK has anything to warn about.
void WriteLargeAnimation(const std::filesystem::path& folder, int lines);
void RemoveLargeAnimation(const std::filesystem::path& folder, int lines);

// Each step runs as the user's action does and returns the milliseconds
// until the program goes idle again (its windows then show the model). A
// step whose outcome is wrong throws std::runtime_error.
//
// Selects large-<lines> in the animation list (written before the program
// started, so that the list holds it): the frames list gets its frames.
double TimeLoad(ui::Program& program, int lines);
// The Custom Animation button: the editor opens with one line per frame.
double TimeEditorOpen(ui::Program& program);
// The editor's OK: its lines become the frames list, the editor closes.
double TimeEditorOk(ui::Program& program);

// "16000,32000": the sizes of a command-line argument.
std::vector<int> ParseSizes(const std::string& list);

}  // namespace bench
