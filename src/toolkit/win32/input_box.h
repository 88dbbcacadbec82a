// The program's own input box: a modal dialog made from a template in
// memory with the prompt, a text field holding the default text, OK and
// Cancel. Enter is OK, Esc is Cancel.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace toolkit::win32 {

// The text on OK; nullopt on Cancel or when the box was closed otherwise.
// Runs the dialog's own loop until then.
std::optional<std::string> RunInputBox(HWND owner, std::string_view prompt, std::string_view title,
                                       std::string_view defaultText);

}  // namespace toolkit::win32
