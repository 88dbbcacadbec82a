// The main window's controls and their first state. It holds all shared
// state in its controls: the screen-name box, the frames list (its selected
// index is the current position), the animation list, the speed controls and
// the playback timer. Its handlers live in main_window.cpp.
#pragma once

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

namespace ui {

class MainForm : public toolkit::Form {
 public:
  explicit MainForm(toolkit::Application& app) : Form(app, "mainWindow") {
    Register({&titleStrip, &body, &listsMiddleBar, &customFiles, &loopCheck, &speedCaption, &speedBox, &speedSlider,
              &screenNameCaption, &screenNameBox, &currentFormatCaption, &currentFormatBox, &framesCaption,
              &framesList, &animationCaption, &animationList, &listsTopBar, &listsLeftBar, &listsRightBar,
              &listsBottomBar, &customAnimationButton, &formatButton, &startStopButton, &exitButton});
    SetBounds({101, 38, 307, 227});
    Place(titleStrip, 0, 0, 307, 35);
    Place(body, 0, 35, 307, 193);
    Place(listsMiddleBar, 143, 150, 137, 6);
    // The body's controls, placed from the body's top-left corner.
    const auto inBody = [](toolkit::Control& control, int left, int top, int width, int height) {
      Place(control, left, kBodyTop + top, width, height);
    };
    inBody(speedCaption, 24, 24, 97, 17);
    inBody(speedBox, 144, 24, 33, 19);
    inBody(speedSlider, 184, 26, 97, 9);
    inBody(screenNameCaption, 24, 48, 107, 13);
    inBody(screenNameBox, 144, 48, 137, 19);
    inBody(currentFormatCaption, 24, 72, 96, 13);
    inBody(currentFormatBox, 144, 72, 137, 19);
    inBody(framesCaption, 24, 96, 108, 13);
    inBody(framesList, 144, 96, 137, 21);
    inBody(animationCaption, 24, 120, 113, 17);
    inBody(animationList, 144, 120, 137, 21);
    inBody(listsTopBar, 144, 90, 137, 7);
    inBody(listsLeftBar, 136, 96, 9, 43);
    inBody(listsRightBar, 279, 96, 9, 45);
    inBody(listsBottomBar, 144, 139, 137, 9);
    inBody(customAnimationButton, 29, 152, 107, 13);
    inBody(formatButton, 149, 152, 41, 13);
    inBody(startStopButton, 205, 152, 29, 13);
    inBody(exitButton, 253, 152, 21, 13);
    speedBox.CentredBold();
    customAnimationButton.Centre();
    formatButton.Centre();
    startStopButton.Centre();
  }

  // Skin: title strip and body; a black bar in front of the body, between the lists.
  toolkit::PictureBox titleStrip{"titleStrip", "main_title"};
  toolkit::PictureBox body{"body", "main_body"};
  toolkit::PictureBox listsMiddleBar{"listsMiddleBar"};

  // Never seen.
  toolkit::Timer playbackTimer{*this, "playbackTimer", 1000, false};  // enabled means playing
  toolkit::Timer watchTimer{*this, "watchTimer", 100, true};          // shows the display form, finds a late sign-on
  toolkit::Timer concealTimer{*this, "concealTimer", 1, true};        // hides the messenger's dialogs while playing
  toolkit::FileListBox customFiles{"customFiles", "*.faf"};
  toolkit::CheckBox loopCheck{"loopCheck", "Loop Animation Until You Click Stop", 1};

  toolkit::Label speedCaption{"speedCaption", "Speed (fast):", kLightBlue};
  toolkit::TextBox speedBox{"speedBox", "1", /*locked=*/true};
  toolkit::HScrollBar speedSlider{"speedSlider", 1, 10, 1};
  toolkit::Label screenNameCaption{"screenNameCaption", "Your Screenname:", kLightBlue};
  toolkit::TextBox screenNameBox{"screenNameBox"};
  toolkit::Label currentFormatCaption{"currentFormatCaption", "Currect Format: ", kLightBlue};
  toolkit::TextBox currentFormatBox{"currentFormatBox"};
  toolkit::Label framesCaption{"framesCaption", "Animation Frames:", kLightBlue};
  toolkit::ComboBox framesList{"framesList"};
  toolkit::Label animationCaption{"animationCaption", "Select Animation:", kLightBlue};
  toolkit::ComboBox animationList{"animationList"};
  // Black bars that cover the lists' outer edges.
  toolkit::PictureBox listsTopBar{"listsTopBar"};
  toolkit::PictureBox listsLeftBar{"listsLeftBar"};
  toolkit::PictureBox listsRightBar{"listsRightBar"};
  toolkit::PictureBox listsBottomBar{"listsBottomBar"};

  // Label buttons.
  toolkit::Label customAnimationButton{"customAnimationButton", "Custom Animation", kWhite,
                                       "Make your own animation."};
  toolkit::Label formatButton{"formatButton", "Format", kWhite,
                              "Format you screen name on aim, quickly, with out having to manually do it on aim."};
  toolkit::Label startStopButton{"startStopButton", "Start", kWhite, "Start the animation."};
  toolkit::Label exitButton{"exitButton", "Exit", kWhite, "Exit this program."};
};

}  // namespace ui
