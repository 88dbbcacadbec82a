// The main window: it holds all shared state in its controls (the
// screen-name box, the frames list, the animation list, the speed controls
// and the playback timer). Its handlers are wired by the main window's
// behaviour; this file gives the controls their home and first state.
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

namespace ui {

constexpr toolkit::Rgb kWhite = 0xFFFFFF;
constexpr toolkit::Rgb kLightBlue = 0xC0C0FF;

class Form1 : public toolkit::Form {
 public:
  explicit Form1(toolkit::Application& app) : Form(app, "Form1") {
    Register({&Picture1, &Picture2, &Picture4, &File1, &Check1, &Label1, &Text2, &HScroll1, &Label5, &Text1,
              &Label7, &Label2, &Label4, &Combo1, &Label6, &Combo2, &Picture3, &Picture5, &Picture6, &Picture7,
              &Command3, &Command2, &Command1, &Label8});
  }

  // Skin: title strip, body and the black bar between the lists.
  toolkit::PictureBox Picture1{"Picture1", "form1_title"};
  toolkit::PictureBox Picture2{"Picture2", "form1_body"};
  toolkit::PictureBox Picture4{"Picture4"};

  // Never seen: the timers, the file list and the loop flag.
  toolkit::Timer Timer1{App(), "Timer1", 1000, false};  // playback; enabled means playing
  toolkit::Timer Timer2{App(), "Timer2", 100, true};    // messenger watch
  toolkit::Timer Timer3{App(), "Timer3", 1, true};      // dialog concealment
  toolkit::FileListBox File1{"File1", "*.faf"};
  toolkit::CheckBox Check1{"Check1", "Loop Animation Until You Click Stop", 1};

  toolkit::Label Label1{"Label1", "Speed (fast):", kLightBlue};
  toolkit::TextBox Text2{"Text2", "1", /*locked=*/true};  // speed box
  toolkit::HScrollBar HScroll1{"HScroll1", 1, 10, 1};     // speed slider
  toolkit::Label Label5{"Label5", "Your Screenname:", kLightBlue};
  toolkit::TextBox Text1{"Text1"};  // screen-name box
  toolkit::Label Label7{"Label7", "Currect Format: ", kLightBlue};
  toolkit::TextBox Label2{"Label2"};  // current-format box
  toolkit::Label Label4{"Label4", "Animation Frames:", kLightBlue};
  toolkit::ComboBox Combo1{"Combo1"};  // frames list; its index is the current position
  toolkit::Label Label6{"Label6", "Select Animation:", kLightBlue};
  toolkit::ComboBox Combo2{"Combo2"};  // animation list
  toolkit::PictureBox Picture3{"Picture3"};
  toolkit::PictureBox Picture5{"Picture5"};
  toolkit::PictureBox Picture6{"Picture6"};
  toolkit::PictureBox Picture7{"Picture7"};

  // Label buttons.
  toolkit::Label Command3{"Command3", "Custom Animation", kWhite, "Make your own animation."};
  toolkit::Label Command2{"Command2", "Format", kWhite,
                          "Format you screen name on aim, quickly, with out having to manually do it on aim."};
  toolkit::Label Command1{"Command1", "Start", kWhite, "Start the animation."};
  toolkit::Label Label8{"Label8", "Exit", kWhite, "Exit this program."};
};

}  // namespace ui
