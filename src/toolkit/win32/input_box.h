// The program's own input box: a modal dialog made from a template in
// memory with the prompt, a text field holding the default text, OK and
// Cancel. Enter is OK, Esc is Cancel.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/backend.h"

namespace toolkit::win32 {

// The text on OK; nullopt on Cancel or when the box was closed otherwise.
// Runs the dialog's own loop until then. The field is a Unicode window and
// is read as UTF-16: an ANSI field would hold what was typed or pasted
// already converted, a character the code page lacks as a look-alike or
// "?", and nobody could tell.
std::optional<InputBoxAnswer> RunInputBox(HWND owner, std::string_view prompt, std::string_view title,
                                          std::string_view defaultText);

}  // namespace toolkit::win32
