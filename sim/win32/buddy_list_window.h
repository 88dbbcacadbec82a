// The buddy-list window: the messenger's main window, whose title starts
// with the display form ("Ab Cd's Buddy List Window"), whose menu bar holds
// the format command, and which shows the display form in large letters.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace messenger_sim {

inline constexpr char kBuddyListClass[] = "_Oscar_BuddyListWin";
inline constexpr char kBuddyListTitleSuffix[] = "'s Buddy List Window";

// Menu bar, menu 0 ("My AIM"), item 4 (a submenu), item 2.
inline constexpr UINT kFormatCommandId = 40113;

class BuddyListWindow {
 public:
  struct Handlers {
    std::function<void()> onFormatCommand;
    // The window is gone (closed by the user or from the menu).
    std::function<void()> onClosed;
  };

  explicit BuddyListWindow(Handlers handlers) : handlers_(std::move(handlers)) {}
  ~BuddyListWindow();
  BuddyListWindow(const BuddyListWindow&) = delete;
  BuddyListWindow& operator=(const BuddyListWindow&) = delete;

  // Creates and shows it; false when it could not be made.
  // Shown taking the keyboard, or not (a program in the background).
  bool Create(const std::string& displayForm, bool activate);
  void SetDisplayForm(const std::string& displayForm);

  HWND Handle() const { return window_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();

  Handlers handlers_;
  HWND window_ = nullptr;
  std::string displayForm_;
};

}  // namespace messenger_sim
