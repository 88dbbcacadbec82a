// The editor's Save command: asks for a name, writes the editor's non-empty
// lines as a custom animation file and appends the name to the animation list.
#pragma once

#include <string_view>

#include "animation/custom_animation_file.h"
#include "ui/dialogs/editor_form.h"
#include "ui/main/main_form.h"

namespace ui {

inline constexpr std::string_view kSavePrompt = "Enter the name of your animation:";
// In small letters on purpose: the box has always been titled so.
inline constexpr std::string_view kSaveTitle = "save";

inline constexpr std::string_view kSaveFailedText =
    "Your animation could not be saved: the file could not be written in the program folder "
    "(the folder may be read-only or the disk full). Nothing has been changed; an animation saved "
    "before under this name is kept as it was.";

inline constexpr std::string_view kSavePathTooLongText =
    "Your animation could not be saved: the full path of its file in the program folder would be longer "
    "than the 259 characters Windows allows. Choose a shorter name, or move the program to a folder with a "
    "shorter path. Nothing has been changed; an animation saved before under this name is kept as it was.";

inline constexpr std::string_view kNameOutsideCodePageText =
    "The name holds characters that cannot be used in a file name on this system (its code page lacks "
    "them). Use other characters. Nothing has been saved.";

// What the user is told when the typed name cannot be a file name.
std::string_view BadNameText(animation::NameFault fault);

void SaveCustomAnimation(MainForm& mainForm, EditorForm& editorForm);

}  // namespace ui
