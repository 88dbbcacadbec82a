// The messenger's windows as the automation addresses them: the class and
// title names, the menu path to the format command, and the look-ups and
// actions, all of which keep to the messenger's own process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window_system.h"

namespace automation {

inline constexpr std::string_view kBuddyListClass = "_Oscar_BuddyListWin";
inline constexpr std::string_view kDialogClass = "#32770";
inline constexpr std::string_view kFormatDialogTitle = "Format Screen Name";
inline constexpr std::string_view kInformationTitle = "Information";
inline constexpr std::string_view kErrorTitle = "Error";
inline constexpr std::string_view kStatusTitle = "Status";
inline constexpr std::string_view kEditClass = "Edit";
inline constexpr std::string_view kButtonClass = "Button";

// Buddy-list menu bar, menu 0, item 4 (a submenu), item 2: the format command.
inline constexpr int kFormatMenuPosition = 0;
inline constexpr int kFormatSubmenuPosition = 4;
inline constexpr int kFormatCommandPosition = 2;

// How long a message sent to the messenger may take before the messenger is
// taken as not answering (a hung messenger must not freeze the program).
inline constexpr int kMessengerSendTimeoutMs = 5000;
// How long a messenger that did not answer a frame has to handle an empty
// message before it is taken as hung rather than slow.
inline constexpr int kRespondingProbeMs = 1000;

// A window of the messenger's process, or none. Only MessengerWindows makes
// one, from a look-up that kept to that process, so the automation cannot
// write into, press or hide another program's window.
class MessengerWindow {
 public:
  MessengerWindow() = default;
  explicit operator bool() const { return handle_ != 0; }
  wsys::Hwnd Handle() const { return handle_; }
  bool operator==(const MessengerWindow&) const = default;

 private:
  friend class MessengerWindows;
  explicit MessengerWindow(wsys::Hwnd handle) : handle_(handle) {}
  wsys::Hwnd handle_ = 0;
};

// Whether a window hidden while playing is shown again when a transaction
// gives up. The dialog and the answer boxes are: left open, they would be
// out of the user's reach. The messenger's own notices (Status) are not:
// they stay hidden, as they would have had the transaction gone well.
enum class Reveal { OnGiveUp, Never };

// The messenger as one transaction addresses it: its buddy list and its
// process, fixed when the transaction starts, so that another program's
// window of the same class that turns up meanwhile is never taken for it.
struct Messenger {
  MessengerWindow buddyList;
  wsys::ProcessId process = 0;
  explicit operator bool() const { return process != 0; }
};

class MessengerWindows {
 public:
  explicit MessengerWindows(wsys::WindowSystem& windows) : windows_(windows) {}

  // The buddy-list window, hidden or not; none when the messenger is not
  // running. Its process is the messenger's.
  MessengerWindow BuddyList() const;

  // The running messenger: the buddy list of `known`'s process while that
  // process still has one, else the first buddy list; none without one.
  Messenger Locate(const Messenger& known = {}) const;

  // The messenger's buddy list still exists and still belongs to its process.
  bool StillThere(const Messenger& messenger) const;
  // Its buddy list handles an empty message within kRespondingProbeMs.
  bool Responding(const Messenger& messenger) const;

  // The window's title; empty for none.
  std::string Title(MessengerWindow window) const;
  // A control's text, at most `length` characters of it, read in one call.
  std::string Text(MessengerWindow control, std::size_t length) const;

  // The first top-level dialog-class window with this title that belongs to
  // the messenger's process; another program's windows are passed over.
  MessengerWindow FindDialog(const Messenger& messenger, std::string_view title) const;
  MessengerWindow FindDialog(std::string_view title) const { return FindDialog(Locate(), title); }

  // The Format Screen Name dialog, hidden or not; none when it is not open.
  MessengerWindow FormatDialog(const Messenger& messenger) const { return FindDialog(messenger, kFormatDialogTitle); }
  MessengerWindow FormatDialog() const { return FindDialog(kFormatDialogTitle); }

  // The next child of `parent` of this class after `after` (none: from the first).
  MessengerWindow Child(MessengerWindow parent, std::string_view className, MessengerWindow after = {}) const;
  MessengerWindow FirstButton(MessengerWindow box) const { return Child(box, kButtonClass); }

  // The identifier at the format command's place in the buddy list's menu,
  // walked live, or read from the messenger's program file where the live
  // menu shows nothing below its bar; -1 when there is no such item.
  int FormatCommandId(MessengerWindow buddyList) const;

  // The two sends of a transaction. Each returns false when the messenger
  // did not handle the message within kMessengerSendTimeoutMs (or is hung).
  bool SendCommand(MessengerWindow buddyList, int commandId) const;
  bool SetText(MessengerWindow field, std::string_view text) const;

  // A click on a button: mouse down and up at its point (0, 0), posted.
  void Press(MessengerWindow button) const;
  // Presses the first button of `box`; false when there was nothing to press.
  bool PressFirstButton(MessengerWindow box) const;

  // Hides the window once it is on the screen, and remembers it; with
  // Reveal::OnGiveUp it is shown again by ShowAgainWhatWasHidden.
  void Hide(MessengerWindow window, Reveal reveal = Reveal::OnGiveUp) const;

  // Whether a Hide here has found the window on the screen and hidden it:
  // its program has shown it since it was made.
  bool HiddenAfterItsShow(MessengerWindow window) const;
  // Whether the window is on the screen now.
  bool Visible(MessengerWindow window) const { return window && windows_.IsWindowVisible(window.handle_); }

  // A new frame begins: a window the messenger keeps from frame to frame
  // (a dialog it hides and shows again rather than closes) is looked at again.
  void FrameBegins() const {
    for (HiddenWindow& hidden : hidden_) hidden.settled = false;
  }

  // Shows again, without activating them, the windows hidden here with
  // Reveal::OnGiveUp that are still open, and forgets them all: for when a
  // transaction gives up and leaves behind what it could not close.
  void ShowAgainWhatWasHidden() const;

 private:
  struct HiddenWindow {
    wsys::Hwnd handle;
    wsys::ProcessId process;  // a handle reused by another program is left alone
    Reveal reveal;
    bool shown = false;    // found on the screen, and hidden, by a Hide here
    bool settled = false;  // hidden a second time: its own show is behind it this frame
  };
  static constexpr std::size_t kFirstPrune = 16;

  MessengerWindow Owned(wsys::Hwnd window, wsys::ProcessId messenger) const;
  // The window's entry among those hidden or noted here; nullptr if none.
  HiddenWindow* Known(MessengerWindow window) const;

  wsys::WindowSystem& windows_;
  mutable std::vector<HiddenWindow> hidden_;
  mutable std::size_t pruneAt_ = kFirstPrune;
};

}  // namespace automation
