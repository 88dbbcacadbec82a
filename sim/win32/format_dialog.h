// The Format Screen Name dialog: a line of text, the name field, then the
// submit and dismiss buttons, in that child order.
#pragma once

#include <functional>
#include <string>

#include "sim/win32/modeless_dialog.h"

namespace messenger_sim {

inline constexpr char kFormatDialogTitle[] = "Format Screen Name";

class FormatDialog final : public ModelessDialog {
 public:
  struct Handlers {
    std::function<void(const std::string& text)> onSubmit;
  };

  FormatDialog(const SimClock& clock, SimLog& log, Handlers handlers);

  // The field starts with `displayForm`.
  bool Create(HWND owner, const std::string& displayForm);

 private:
  void OnInit() override;
  void OnCommand(WORD id, WORD code) override;
  std::string FieldText() const;

  Handlers handlers_;
  std::string initialText_;
};

}  // namespace messenger_sim
