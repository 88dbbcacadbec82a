// The custom animation editor. Only what the Save command reads lives here
// so far; the editor's own behaviour is added with the editor.
#pragma once

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/text_box.h"

namespace ui {

class Form3 : public toolkit::Form {
 public:
  explicit Form3(toolkit::Application& app) : Form(app, "Form3") { Register({&Text1}); }

  toolkit::TextBox Text1{"Text1"};  // the frames being edited, one per line, lines ended by CR LF
};

}  // namespace ui
