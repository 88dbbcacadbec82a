#include "ui/chrome/skin.h"

#include "ui/chrome/look.h"

namespace ui {

void WindowDragger::StartMove(const toolkit::Form& form) const {
  windows_.ReleaseCapture();
  windows_.SendMessageA(form.NativeHandle(), wsys::kWmSysCommand, wsys::kScMoveDrag, 0);
}

void WireSkin(toolkit::Form& form, const SkinParts& parts, const WindowDragger& dragger) {
  const auto move = [&form, &dragger] { dragger.StartMove(form); };
  parts.titleStrip.onMouseDown = move;
  parts.body.onMouseDown = move;
  parts.body.onMouseMove = [buttons = parts.labelButtons] {
    for (toolkit::Label* button : buttons)
      if (button->Underline()) button->SetUnderline(false);
  };
  for (toolkit::Label* button : parts.labelButtons) {
    // Pressed, then white on release, whatever its colour at creation.
    button->onMouseDown = [button] { button->SetForeColor(kPressedColor); };
    button->onMouseUp = [button] { button->SetForeColor(kWhite); };
    button->onMouseMove = [button] {
      if (!button->Underline()) button->SetUnderline(true);
    };
  }
}

}  // namespace ui
