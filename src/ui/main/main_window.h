// The main window's behaviour: start-up and the watch for the messenger,
// the speed chain, Start and Stop, the playback tick, the concealment tick,
// Exit, and the end of the program when the window is closed.
#pragma once

#include <string_view>

#include "automation/format_transaction.h"
#include "automation/messenger_windows.h"
#include "ui/main/main_form.h"

namespace ui {

inline constexpr std::string_view kProgramTitle = "Vornel Screen Name Animator";
inline constexpr std::string_view kNotSignedOnText =
    "The aim window was not detected, you need to sign on aim before you can use this.";
inline constexpr std::string_view kBuddyListGoneText = "aim window not found.";

inline constexpr std::string_view kStartCaption = "Start";
inline constexpr std::string_view kStartToolTip = "Start the animation.";
inline constexpr std::string_view kStopCaption = "Stop";
inline constexpr std::string_view kStopToolTip = "Stop the animation.";

// The speed a new start-up sets.
inline constexpr int kStartSpeed = 8;

struct SpeedLevel {
  std::string_view text;
  int intervalMs;
  std::string_view caption;
};
// Level n is entry n - 1; the interval is 1100 - 100 x level milliseconds.
inline constexpr SpeedLevel kSpeedLevels[] = {
    {"1", 1000, "Speed (slowest):"}, {"2", 900, "Speed (slowest):"}, {"3", 800, "Speed (slow):"},
    {"4", 700, "Speed (slow):"},     {"5", 600, "Speed (slow):"},    {"6", 500, "Speed (slow):"},
    {"7", 400, "Speed (fast):"},     {"8", 300, "Speed (fast):"},    {"9", 200, "Speed (fastest):"},
    {"10", 100, "Speed (fastest):"},
};

class MainWindow {
 public:
  MainWindow(MainForm& form, const automation::MessengerWindows& messenger, automation::FormatTransaction& transaction);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  bool Playing() const { return form_.playbackTimer.Enabled(); }

  // Ends the program: first closes what a running transaction opened in the
  // messenger, so no hidden dialog is left behind.
  [[noreturn]] void EndProgram();

 private:
  void StartUp();
  void WatchForMessenger();
  void ShowSpeedLevel();
  void ApplySpeedText();
  void StartOrStop();
  void PlayNextFrame();
  void StopPlayback();
  void ConcealMessengerDialogs();
  void ExitWithShortcut();

  void EnableActions(bool enabled);
  // Selects frame 0; nothing when the list is empty.
  void SelectFirstFrame();

  MainForm& form_;
  const automation::MessengerWindows& messenger_;
  automation::FormatTransaction& transaction_;
};

}  // namespace ui
