// The buddy list's menu bar. Only the format command and leaving do
// anything; the other items are there so that the format command sits
// where the messenger keeps it.
#pragma once

#include <windows.h>

namespace messenger_sim {

inline constexpr UINT kSignOffCommandId = 40105;
inline constexpr UINT kExitCommandId = 40106;

// The resource of messenger-sim.exe that holds the menu bar.
inline constexpr UINT kBuddyListMenuResource = 1;

// A new menu bar; the window it is given to destroys it. From the program's
// resources where it has them (messenger-sim.exe, as a messenger does); else
// built here (a host program with the simulator on a thread, and
// messenger-sim-bare.exe, a messenger whose menu no file holds).
HMENU CreateBuddyListMenu();

}  // namespace messenger_sim
