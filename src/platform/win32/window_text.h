// A window's text as an 8-bit string.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace wsys {

// The text as the window gives it (WM_GETTEXT): a window of another thread
// is sent the message and waited for, however long it takes.
std::string WindowText(HWND window);

// The title as the system keeps it, read without sending the window a
// message, so a window whose thread hangs cannot hold the caller up. A
// control's own text may differ: controls keep it themselves.
std::string StoredWindowText(HWND window);

// Text of the ANSI code page as UTF-16.
std::wstring WideFromAnsi(std::string_view text);

// UTF-16 text as 8-bit text in the ANSI code page, only when that names the
// same text again: nullopt for a character the code page lacks, rather than
// a best-fit look-alike ("ａ" as "a", a fullwidth backslash as "\") or "?".
std::optional<std::string> ExactAnsiFromWide(std::wstring_view wide);

// What the user typed into a control of this program, read as UTF-16 (the
// control must be a Unicode window, or its text was converted already when
// it was typed or pasted).
struct TypedText {
  std::string text;           // look-alikes for characters the code page lacks
  bool fitsCodePage = true;   // false: `text` is not what was typed
};
TypedText TypedWindowText(HWND control);

}  // namespace wsys
