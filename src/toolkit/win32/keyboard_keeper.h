// The keyboard while the program works with another program's windows:
// they show as a frame opens them and may take the foreground, with the
// keys the user types meanwhile (Windows keeps a program in the background
// from doing so; Wine does not). The window that had it just before the
// work gets it back, this program's or another's (a person chatting goes on
// typing there), but only from that program: a person who went to another
// window meanwhile keeps typing there. Nothing is done when the keyboard did
// not move, so a list the user has opened stays open.
#pragma once

#include <windows.h>

namespace toolkit::win32 {

class KeyboardKeeper {
 public:
  // The work begins: the window that has the keyboard now is the user's.
  void NoteOwner() { ownerAtStart_ = ::GetForegroundWindow(); }
  // Takes the keyboard back from a window of `process` (0: any other) that
  // took it: mid-work (`workEnds` false) only for another program's window,
  // at the end for the program's own too.
  void TakeBack(DWORD process, bool workEnds);

 private:
  HWND ownerAtStart_ = nullptr;
};

}  // namespace toolkit::win32
