// The animation list: the ten built-in animations, then the custom
// ones; selecting an entry rebuilds the frames list for it.
#pragma once

#include <cstddef>
#include <string_view>

#include "ui/main/main_form.h"

namespace animation {

// From this position on an entry is a custom animation named by its text,
// whatever the text says.
inline constexpr int kFirstCustomPosition = 10;

// Frames of this many characters or more are too long for the messenger.
inline constexpr std::size_t kTooLongFrameLength = 16;

inline constexpr std::string_view kTooLongText =
    "Your screen name is too long for this animation; To keep this program from having an error, all "
    "spaces from all frames have been removed.";
inline constexpr std::string_view kTooLongTitle = "Your screen name is too long!";

// Replaces the entries: "Animation 1" to "Animation 10", then one entry per
// file of the custom-files list, its name without ".faf". Selects nothing; pumps nothing.
void FillAnimationList(ui::MainForm& mainForm);

// The handler of the animation list's Click and Change: builds or loads the selected
// animation, selects frame 0 and applies the frame-length check. An empty
// frames list is left with nothing selected.
void SelectAnimation(ui::MainForm& mainForm);

// Makes SelectAnimation the handler of the animation list's Click and Change events.
void WireAnimationList(ui::MainForm& mainForm);

}  // namespace animation
