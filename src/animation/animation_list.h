// The animation list (Combo2): the ten built-in animations, then the custom
// ones; selecting an entry rebuilds the frames list (Combo1) for it.
#pragma once

#include <cstddef>
#include <string_view>

#include "ui/main/form1.h"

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
// file of File1, its name without ".faf". Selects nothing; pumps nothing.
void FillAnimationList(ui::Form1& form1);

// The handler of Combo2's Click and Change: builds or loads the selected
// animation, selects frame 0 and applies the frame-length check. An empty
// frames list is left with nothing selected.
void SelectAnimation(ui::Form1& form1);

// Makes SelectAnimation the handler of Combo2's Click and Change events.
void WireAnimationList(ui::Form1& form1);

}  // namespace animation
