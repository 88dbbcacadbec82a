// The one-off format window's behaviour: it applies one display form by
// hand. OK and Cancel only hide it, so its text, option and enabled state
// last until it is opened again; closed by the system (Alt+F4) it is
// unloaded, and its next opening creates it anew in its first state.
#pragma once

#include <memory>

#include "automation/format_transaction.h"
#include "toolkit/form_instance.h"
#include "ui/dialogs/format_form.h"
#include "ui/main/main_form.h"

namespace ui {

class FormatWindow {
 public:
  FormatWindow(const MainForm& mainForm, automation::FormatTransaction& transaction);
  FormatWindow(const FormatWindow&) = delete;
  FormatWindow& operator=(const FormatWindow&) = delete;

  // The main window's Format button: shows the window, creating it first.
  void Open() { instance_.Show(); }

  // The window while it exists, shown or hidden; nullptr once unloaded.
  FormatForm* Form() const { return instance_.Get(); }

 private:
  std::unique_ptr<FormatForm> Create();
  void ApplyOnce(FormatForm& form);

  const MainForm& mainForm_;
  automation::FormatTransaction& transaction_;
  toolkit::FormInstance<FormatForm> instance_;
};

}  // namespace ui
