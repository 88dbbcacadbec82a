// The main window's controls and their first state. It holds all shared
// state in its controls: the screen-name box, the frames list (its selected
// index is the current position), the animation list, the speed controls and
// the playback timer. Its handlers live in main_window.cpp.
#pragma once

#include <cstddef>

#include "toolkit/application.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/file_list_box.h"
#include "toolkit/form.h"
#include "toolkit/hscroll_bar.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/text_box.h"
#include "toolkit/timer.h"
#include "ui/chrome/look.h"
#include "ui/chrome/skinned_form.h"

namespace ui {

// The built-in animations grow with the square of the name's length (the
// largest, Animation 7, is about 1.5 x n x n bytes): 30,000 pasted
// characters would need about 1 GB. A screen name has at most 16
// characters; 64 leaves room for spaces and typing slips, and keeps every
// built-in animation under 7 KB.
inline constexpr std::size_t kMostScreenNameBoxChars = 64;

class MainForm : public SkinnedForm {
 public:
  explicit MainForm(toolkit::Application& app) : SkinnedForm(app, "mainWindow", "main", {101, 38, 307, 227}, 193) {
    screenNameBox.WithMaxLength(kMostScreenNameBoxChars);
    // The bars come after the lists, so they lie in front of the lists' edges.
    Register({&customFiles, &loopCheck, &speedCaption, &speedBox, &speedSlider, &screenNameCaption,
              &screenNameBox, &currentFormatCaption, &currentFormatBox, &framesCaption, &framesList,
              &animationCaption, &animationList, &listsMiddleBar, &listsTopBar, &listsLeftBar, &listsRightBar,
              &listsBottomBar, &customAnimationButton, &formatButton, &startStopButton, &exitButton});
    Place(listsMiddleBar, 143, 150, 137, 6);
    PlaceInBody(speedCaption, 24, 24, 97, 17);
    PlaceInBody(speedBox, 144, 24, 33, 19);
    PlaceInBody(speedSlider, 184, 26, 97, 9);
    PlaceInBody(screenNameCaption, 24, 48, 107, 13);
    PlaceInBody(screenNameBox, 144, 48, 137, 19);
    PlaceInBody(currentFormatCaption, 24, 72, 96, 13);
    PlaceInBody(currentFormatBox, 144, 72, 137, 19);
    PlaceInBody(framesCaption, 24, 96, 108, 13);
    PlaceInBody(framesList, 144, 96, 137, 21);
    PlaceInBody(animationCaption, 24, 120, 113, 17);
    PlaceInBody(animationList, 144, 120, 137, 21);
    PlaceInBody(listsTopBar, 144, 90, 137, 7);
    PlaceInBody(listsLeftBar, 136, 96, 9, 43);
    PlaceInBody(listsRightBar, 279, 96, 9, 45);
    PlaceInBody(listsBottomBar, 144, 139, 137, 9);
    PlaceInBody(customAnimationButton, 29, 152, 107, 13);
    PlaceInBody(formatButton, 149, 152, 41, 13);
    PlaceInBody(startStopButton, 205, 152, 29, 13);
    PlaceInBody(exitButton, 253, 152, 21, 13);
    speedBox.CentredBold();
    customAnimationButton.Centre();
    formatButton.Centre();
    startStopButton.Centre();
  }


  // Never seen.
  toolkit::Timer playbackTimer{*this, "playbackTimer", 1000, false};  // enabled means playing
  toolkit::Timer watchTimer{*this, "watchTimer", 100, true};          // shows the display form, finds a late sign-on
  toolkit::Timer concealTimer{*this, "concealTimer", 1, true};        // hides the messenger's dialogs while playing
  toolkit::FileListBox customFiles{"customFiles", "*.faf"};
  toolkit::CheckBox loopCheck{"loopCheck", "Loop Animation Until You Click Stop", 1};

  toolkit::Label speedCaption{"speedCaption", "Speed (fast):", kLightBlue};
  toolkit::TextBox speedBox{"speedBox", "1", /*locked=*/true};
  toolkit::HScrollBar speedSlider{"speedSlider", 1, 10, 1};
  // "Screenname" in one word, "Currect" and the space after its colon are
  // the window's own, as users know it: do not correct them.
  toolkit::Label screenNameCaption{"screenNameCaption", "Your Screenname:", kLightBlue};
  toolkit::TextBox screenNameBox{"screenNameBox"};
  toolkit::Label currentFormatCaption{"currentFormatCaption", "Currect Format: ", kLightBlue};
  toolkit::TextBox currentFormatBox{"currentFormatBox"};
  toolkit::Label framesCaption{"framesCaption", "Animation Frames:", kLightBlue};
  toolkit::ComboBox framesList{"framesList"};
  toolkit::Label animationCaption{"animationCaption", "Select Animation:", kLightBlue};
  toolkit::ComboBox animationList{"animationList"};
  // Black bars that cover the lists' edges: between the two, then around them.
  toolkit::PictureBox listsMiddleBar{"listsMiddleBar"};
  toolkit::PictureBox listsTopBar{"listsTopBar"};
  toolkit::PictureBox listsLeftBar{"listsLeftBar"};
  toolkit::PictureBox listsRightBar{"listsRightBar"};
  toolkit::PictureBox listsBottomBar{"listsBottomBar"};

  // Label buttons.
  toolkit::Label customAnimationButton{"customAnimationButton", "Custom Animation", kWhite,
                                       "Make your own animation."};
  // "Format you" and "with out" are the tooltip's own wording: keep them.
  toolkit::Label formatButton{"formatButton", "Format", kWhite,
                              "Format you screen name on aim, quickly, with out having to manually do it on aim."};
  toolkit::Label startStopButton{"startStopButton", "Start", kWhite, "Start the animation."};
  toolkit::Label exitButton{"exitButton", "Exit", kWhite, "Exit this program."};
};

}  // namespace ui
