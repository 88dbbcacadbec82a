// An in-memory dialog template (DLGTEMPLATE and its items), so a dialog
// needs no resource file. Sizes are in dialog units.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace wsys {

// The predefined control classes by their template ordinals.
enum class ControlClass : WORD { Button = 0x0080, Edit = 0x0081, Static = 0x0082 };

struct DialogRect {
  short x, y, cx, cy;
};

class DialogTemplate {
 public:
  // `style` without WS_VISIBLE leaves the showing to the caller. The font is
  // the dialog font, 8 points. Texts are in the ANSI code page.
  DialogTemplate(std::string_view title, DWORD style, DialogRect rect);

  // Controls are created, and ordered among the dialog's children, in the
  // order they are added. WS_CHILD and WS_VISIBLE are added to `style`.
  void Add(ControlClass kind, std::string_view text, WORD id, DWORD style, DialogRect rect);

  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void PutDword(DWORD value);
  void PutRect(DialogRect rect);
  void PutText(std::string_view text);
  void AlignToDword();

  std::vector<WORD> words_;
};

}  // namespace wsys
