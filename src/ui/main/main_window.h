// The main window's behaviour: start-up and the watch for the messenger,
// the speed chain, Start and Stop, the playback tick, the concealment tick,
// Exit, and the end of the program when the window is closed.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "automation/dialog_concealment.h"
#include "automation/format_transaction.h"
#include "automation/messenger_windows.h"
#include "automation/transaction_host.h"
#include "ui/main/main_form.h"

namespace ui {

inline constexpr std::string_view kProgramTitle = "Vornel Screen Name Animator";
// These two keep the program's old wording ("aim" in small letters, "sign on
// aim"): users know them this way; not to be corrected.
inline constexpr std::string_view kNotSignedOnText =
    "The aim window was not detected, you need to sign on aim before you can use this.";
inline constexpr std::string_view kBuddyListGoneText = "aim window not found.";

inline constexpr std::string_view kStartCaption = "Start";
inline constexpr std::string_view kStartToolTip = "Start the animation.";
inline constexpr std::string_view kStopCaption = "Stop";
inline constexpr std::string_view kStopToolTip = "Stop the animation.";

// What the user is told when a frame is not accepted; "[Start]" shows that a
// fault, not the user, stopped the animation. "can by changed", "sn" and
// "including spaced" are the texts' own, as users have always read them:
// leave them as they are.
inline constexpr std::string_view kRefusedWhilePlayingText =
    "There was an error with one of the frames in your animation. Make sure all the screen names "
    "(frames) in your animation are the same as your original screen name, only cases can by changed, "
    "spaces can be added if the screen name length in all (including spaced) equal or under 16 characters.";
inline constexpr std::string_view kRefusedText =
    "There was an error with your screen name format. Make sure the sn you entered was the same as your "
    "original screen name, only cases can by changed, spaces can be added if the screen name length in "
    "all (including spaced) equal or under 16 characters.";
inline constexpr std::string_view kRefusedTitle = "Error";
// A frame given up, by cause: each says what to do about it.
inline constexpr std::string_view kNoAnswerText =
    "AIM did not answer in time: it is running, but did not finish formatting your screen name within 5 seconds. "
    "Try again; if this keeps happening, AIM may be busy or slow.";
inline constexpr std::string_view kNoAnswerStoppedText =
    "AIM did not answer in time: it is running, but did not finish formatting your screen name within 5 seconds, "
    "so the animation has been stopped. Choose a slower speed, then start it again.";
inline constexpr std::string_view kNoAnswerTitle = "AIM did not answer";
inline constexpr std::string_view kNotRespondingText =
    "AIM is not responding: it stopped handling messages while your screen name was being formatted. Wait until "
    "AIM responds again, or close and restart it, then try again.";
inline constexpr std::string_view kNotRespondingStoppedText =
    "AIM is not responding: it stopped handling messages while your screen name was being formatted, so the "
    "animation has been stopped. Wait until AIM responds again, or close and restart it, then start the "
    "animation again.";
inline constexpr std::string_view kNotRespondingTitle = "AIM is not responding";
inline constexpr std::string_view kSignedOffText =
    "AIM signed off or was closed while your screen name was being formatted. Sign on to AIM, then try again.";
inline constexpr std::string_view kSignedOffStoppedText =
    "AIM signed off or was closed while your screen name was being formatted, so the animation has been stopped. "
    "Sign on to AIM, then start it again.";
inline constexpr std::string_view kSignedOffTitle = "AIM is not signed on";
inline constexpr std::string_view kNoFormatCommandText =
    "AIM's Format Screen Name command was not found where AIM keeps it (its first menu, the fifth item there, "
    "the third entry in that), so nothing was sent to AIM. This version of AIM may keep it elsewhere, or AIM may "
    "run where its menu cannot be read.";
inline constexpr std::string_view kNoFormatCommandStoppedText =
    "AIM's Format Screen Name command was not found where AIM keeps it (its first menu, the fifth item there, "
    "the third entry in that), so nothing was sent to AIM and the animation has been stopped. This version of AIM "
    "may keep it elsewhere, or AIM may run where its menu cannot be read.";
inline constexpr std::string_view kNoFormatCommandTitle = "Format Screen Name not found";
inline constexpr std::string_view kStoppedByFaultCaption = "[Start]";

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

// The main window also hosts the format transaction: its waits pump the
// program's events, and a frame that fails stops the animation and says so.
class MainWindow final : public automation::TransactionHost {
 public:
  MainWindow(MainForm& form, const automation::MessengerWindows& messenger, automation::FormatTransaction& transaction);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  bool Playing() override { return form_.playbackTimer.Enabled(); }
  void KeyboardMayBeTaken() override;
  void Pump() override { form_.App().DoEvents(); }
  std::int64_t NowMs() override { return form_.App().Now(); }
  void WaitForEvents(int maxMs) override { form_.App().WaitForEvents(maxMs); }
  void LetOthersRun(int maxMs) override { form_.App().Backend().LetOthersRun(maxMs); }
  void FrameGivenUp() override { stoppedByFault_ = StopForFault(); }
  void FormatFailed(automation::FormatFailure failure) override;
  void TransactionUnderWay(bool underWay) override;

  // Ends the program: first closes what a running transaction opened in the
  // messenger, so no hidden dialog is left behind.
  [[noreturn]] void EndProgram();

  // Whether the user's work is being written (a save); Exit waits for it.
  std::function<bool()> savingUnderWay;
  // That work is done: an Exit pressed meanwhile goes on now.
  void SaveFinished();

 private:
  void StartUp();
  void WatchForMessenger();
  void ShowSpeedLevel();
  void ApplySpeedText();
  void StartOrStop();
  void PlayNextFrame();
  void StopPlayback();
  void ConcealMessengerDialogs();
  // A frame failed: stops the animation, if it plays, with "[Start]" for a
  // caption. Returns whether it did.
  bool StopForFault();
  void ExitWithShortcut();

  void EnableActions(bool enabled);
  // Selects frame 0; nothing when the list is empty.
  void SelectFirstFrame();

  MainForm& form_;
  const automation::MessengerWindows& messenger_;
  automation::FormatTransaction& transaction_;
  automation::DialogConcealment concealment_{messenger_};
  bool exitAfterSave_ = false;
  bool stoppedByFault_ = false;  // the frame given up stopped the animation
};

}  // namespace ui
