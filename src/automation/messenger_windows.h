// The messenger's windows as the automation addresses them: the class and
// title names, the menu path to the format command, and the look-ups that
// keep to the messenger's own process.
#pragma once

#include <string>
#include <string_view>

#include "automation/window_system.h"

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

class MessengerWindows {
 public:
  explicit MessengerWindows(wsys::WindowSystem& windows) : windows_(windows) {}

  wsys::WindowSystem& Windows() const { return windows_; }

  // The buddy-list window, hidden or not; 0 when the messenger is not running.
  wsys::Hwnd BuddyList() const { return windows_.FindWindowA(kBuddyListClass, std::nullopt); }

  // The first top-level dialog-class window with this title that belongs to
  // the messenger's process; another program's windows are passed over.
  wsys::Hwnd FindDialog(std::string_view title) const;

  // The first child of `box` of class Button; 0 if none.
  wsys::Hwnd FirstButton(wsys::Hwnd box) const;

  // A click on a button: mouse down and up at its point (0, 0), posted.
  void Press(wsys::Hwnd button) const;

  // Presses the first button of `box`; false when there was nothing to press.
  bool PressFirstButton(wsys::Hwnd box) const;

 private:
  wsys::WindowSystem& windows_;
};

}  // namespace automation
