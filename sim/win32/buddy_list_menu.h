// The buddy list's menu bar. Only the format command and leaving do
// anything; the other items are there so that the format command sits
// where the messenger keeps it.
#pragma once

#include <windows.h>

namespace messenger_sim {

inline constexpr UINT kSignOffCommandId = 40105;
inline constexpr UINT kExitCommandId = 40106;

// A new menu bar; the window it is given to destroys it.
HMENU CreateBuddyListMenu();

}  // namespace messenger_sim
