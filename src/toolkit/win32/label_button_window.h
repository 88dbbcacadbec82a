// The window a label button gets so that the keyboard and screen readers
// reach it: a system push button carrying the caption as its text, in the
// tab order after the form's other controls. It looks like nothing of its
// own: its form paints what lies at its place (WM_DRAWITEM), and the mouse
// passes through it to the form, which handles the label as before. The
// system's button answers Space (BN_CLICKED) and draws nothing but the
// focus cue, which the form adds when the button has the focus.
#pragma once

#include <windows.h>

namespace toolkit::win32 {

// A hidden child of `form` with the identifier `id`; the label's peer
// places, names and shows it.
HWND CreateLabelButtonWindow(HWND form, int id);

// Marks the part of `area` (the form's client pixels) that lies on the
// button's window for painting again.
void InvalidateLabelButtonPart(HWND button, HWND form, const RECT& area);

}  // namespace toolkit::win32
