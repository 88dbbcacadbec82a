// Windows XP refuses to load a program that imports a function it lacks.
// The C++ runtime's thread library imports GetTickCount64 (Vista on); its
// import slot is defined here instead, so the linker takes this one and the
// call goes to a count that works on every Windows. Linked into the program
// itself, not from a library, so that it comes before the runtime's
// reference is resolved.
#include <windows.h>

#include "platform/win32/tick_count.h"

namespace {

ULONGLONG WINAPI TickCount64OnEveryWindows() { return wsys::TickCount64(); }

}  // namespace

#if defined(_WIN64)
#define ANIMATOR_IMPORT_SLOT "__imp_GetTickCount64"
#else
#define ANIMATOR_IMPORT_SLOT "__imp__GetTickCount64@0"
#endif

extern "C" {
extern ULONGLONG(WINAPI* const animatorGetTickCount64Slot)() __asm__(ANIMATOR_IMPORT_SLOT);
ULONGLONG(WINAPI* const animatorGetTickCount64Slot)() = &TickCount64OnEveryWindows;
}
