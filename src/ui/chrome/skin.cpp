/*
 * Every handler is a lambda holding the form by reference or a Label by pointer, so these must
 * outlive any call of the handlers.
 */
#include "ui/chrome/skin.h"

#include "ui/chrome/look.h"

namespace ui {

void WireSkin(toolkit::Form& form, const SkinParts& parts) {
  const auto move = [&form] { form.BeginMove(); };
  parts.titleStrip.onMouseDown = move;
  parts.body.onMouseDown = move;
  // The list is copied into the lambda, so `parts` may be gone once WireSkin returns.
  parts.body.onMouseMove = [buttons = parts.labelButtons] {
    for (toolkit::Label* button : buttons)
      if (button->Underline()) button->SetUnderline(false);
  };
  for (toolkit::Label* button : parts.labelButtons) {
    button->MakeButton();
    // Pressed, then white on release, whatever its colour at creation.
    button->onMouseDown = [button] { button->SetForeColor(kPressedColor); };
    button->onMouseUp = [button] { button->SetForeColor(kWhite); };
    button->onMouseMove = [button] {
      // The check avoids a SetUnderline on every move over an already underlined button.
      if (!button->Underline()) button->SetUnderline(true);
    };
  }
}

}  // namespace ui
