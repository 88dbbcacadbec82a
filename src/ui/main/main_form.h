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
#include "ui/chrome/colors.h"

namespace ui {

class MainForm : public toolkit::Form {
 public:
  explicit MainForm(toolkit::Application& app) : Form(app, "mainWindow") {
    Register({&titleStrip, &body, &listsMiddleBar, &customFiles, &loopCheck, &speedCaption, &speedBox, &speedSlider,
              &screenNameCaption, &screenNameBox, &currentFormatCaption, &currentFormatBox, &framesCaption,
              &framesList, &animationCaption, &animationList, &listsTopBar, &listsLeftBar, &listsRightBar,
              &listsBottomBar, &customAnimationButton, &formatButton, &startStopButton, &exitButton});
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
