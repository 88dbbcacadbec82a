// A form window moved to a screen of another resolution (the message Windows
// 8.1 and later send to a per-monitor aware window): it takes the suggested
// place at its size for the new resolution, its controls their scaled
// places and a font of the scaled size, the skin picture is drawn anew with
// edges of whole pixels, and a label button is pressed at its scaled place;
// and back again.
#include <windows.h>

#include <string>

#include "app/win32/skin_bitmaps.h"
#include "check.h"
#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/text_box.h"
#include "toolkit/win32/win32_backend.h"
#include "window_probes.h"

namespace {

using check::Check;
using check::Hwnd;

constexpr UINT kWmDpiChanged = 0x02E0;
constexpr COLORREF kEdgeGrey = RGB(0x80, 0x80, 0x80);

class DpiForm : public toolkit::Form {
 public:
  explicit DpiForm(toolkit::Application& app) : Form(app, "dpiForm") {
    Register({&body, &text, &button});
    SetBounds({120, 90, 300, 200});
    Place(body, 0, 0, 300, 200);
    Place(text, 10, 30, 150, 19);
    Place(button, 200, 160, 40, 13);
  }

  toolkit::PictureBox body{"body", "main_body"};
  toolkit::TextBox text{"text"};
  toolkit::Label button{"button", "Press", 0xFFFFFF};
};

RECT PlaceIn(HWND child, HWND parent) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::string Describe(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

LONG FontHeight(HWND control) {
  LOGFONTA font{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font.lfHeight;
}

// The pixels of one row of the form from its left edge: the grey edge's
// width there, or -1 when a pixel of another colour comes first but black.
int EdgeWidth(HWND form, int y) {
  RedrawWindow(form, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  HDC dc = GetDCEx(form, nullptr, DCX_CACHE);
  int width = 0;
  while (GetPixel(dc, width, y) == kEdgeGrey) ++width;
  const COLORREF next = GetPixel(dc, width, y);
  ReleaseDC(form, dc);
  return next == RGB(0, 0, 0) ? width : -1;
}

void PostPress(HWND form, int x, int y) {
  PostMessageA(form, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageA(form, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

// At `dpi`, the window at `corner`: its size, its edit's place and font, the
// skin's edge and the button, each scaled by dpi / 96.
void CheckAt(toolkit::Application& app, DpiForm& form, toolkit::win32::Win32Backend& backend, int dpi,
             POINT corner) {
  const std::string at = " at " + std::to_string(dpi) + " dpi";
  const auto scaled = [dpi](int length) { return (length * dpi + 48) / 96; };
  HWND window = Hwnd(backend.NativeHandleOf(form));
  RECT suggested{corner.x, corner.y, corner.x + 1, corner.y + 1};  // the size is the window's own
  SendMessageA(window, kWmDpiChanged, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  app.RunFor(100);

  RECT place;
  GetWindowRect(window, &place);
  Check(place.left == corner.x && place.top == corner.y && place.right - place.left == scaled(300) &&
            place.bottom - place.top == scaled(200),
        "the window takes the suggested corner and its size" + at + ": " + Describe(place));
  HWND edit = Hwnd(backend.NativeHandleOf(form.text));
  const RECT box = PlaceIn(edit, window);
  Check(box.left == scaled(10) && box.top == scaled(30) && box.right == scaled(160) && box.bottom == scaled(49),
        "the text box at its scaled place" + at + ": " + Describe(box));
  Check(FontHeight(edit) == -scaled(11), "the text box's font is 11 pixels scaled" + at + ": " +
                                             std::to_string(FontHeight(edit)));
  const int line = dpi >= 144 ? 2 : 1;
  Check(EdgeWidth(window, scaled(100)) == line,
        "the skin's edge is " + std::to_string(line) + " whole grey pixels" + at + ": " +
            std::to_string(EdgeWidth(window, scaled(100))));

  int clicks = 0;
  form.button.onClick = [&] { ++clicks; };
  PostPress(window, scaled(220), scaled(166));
  app.RunFor(100);
  Check(clicks == 1, "a press at the button's scaled place presses it" + at);
}

}  // namespace

int main() {
  toolkit::win32::Win32Backend backend;
  backend.DrawPicturesWith(&app::DrawSkinBitmap);
  toolkit::Application app(backend);
  DpiForm form(app);
  form.Show();
  app.RunFor(100);
  HWND window = Hwnd(backend.NativeHandleOf(form));
  Check(window != nullptr, "the form is shown");

  CheckAt(app, form, backend, 144, POINT{180, 135});
  // At 144 the button lies well away from its 96-dpi place.
  int clicks = 0;
  form.button.onClick = [&] { ++clicks; };
  PostPress(window, 205, 155);
  app.RunFor(100);
  Check(clicks == 0, "a press at the button's 96-dpi place does not press it at 144 dpi");
  CheckAt(app, form, backend, 192, POINT{240, 180});
  CheckAt(app, form, backend, 120, POINT{150, 112});
  CheckAt(app, form, backend, 96, POINT{120, 90});
  form.Unload();
  return check::Summary();
}
