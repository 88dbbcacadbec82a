// The animation list and its selection: the ten built-in animations, then
// the custom ones; selecting an entry rebuilds the frames list for it.
#pragma once

#include <string_view>

#include "ui/main/main_form.h"

namespace ui {

// The capital after the semicolon ("; To keep") is the text's own: keep it.
inline constexpr std::string_view kTooLongText =
    "Your screen name is too long for this animation; To keep this program from having an error, all "
    "spaces from all frames have been removed.";
inline constexpr std::string_view kTooLongTitle = "Your screen name is too long!";

// Replaces the entries: "Animation 1" to "Animation 10", then one entry per
// file of the custom-files list, its name without ".faf". Selects nothing; pumps nothing.
void FillAnimationList(MainForm& mainForm);

// The handler of the animation list's Click and Change: builds or loads the selected
// animation, selects frame 0 and applies the frame-length check. An empty
// frames list is left with nothing selected.
void SelectAnimation(MainForm& mainForm);

// Makes SelectAnimation the handler of the animation list's Click and Change events.
void WireAnimationList(MainForm& mainForm);

}  // namespace ui
