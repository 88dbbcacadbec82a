#include "ui/main/main_window.h"

#include <string>
#include <utility>

#include "automation/screen_name_reader.h"
#include "text/ansi_text.h"
#include "ui/main/animation_selection.h"
#include "ui/main/exit_shortcut.h"
#include "ui/main/frames_list.h"

namespace ui {

MainWindow::MainWindow(MainForm& form, const automation::MessengerWindows& messenger,
                       automation::FormatTransaction& transaction)
    : form_(form), messenger_(messenger), transaction_(transaction) {
  form_.onLoad = [this] { StartUp(); };
  form_.onUnload = [this] { EndProgram(); };
  form_.watchTimer.onTimer = [this] { WatchForMessenger(); };
  form_.speedSlider.onChange = [this] { ShowSpeedLevel(); };
  form_.speedSlider.onScroll = [this] { ShowSpeedLevel(); };
  form_.speedBox.onChange = [this] { ApplySpeedText(); };
  form_.startStopButton.onClick = [this] { StartOrStop(); };
  form_.playbackTimer.onTimer = [this] { PlayNextFrame(); };
  form_.concealTimer.onTimer = [this] { ConcealMessengerDialogs(); };
  form_.exitButton.onClick = [this] { ExitWithShortcut(); };
  WireAnimationList(form_);
}

void MainWindow::EnableActions(bool enabled) {
  form_.startStopButton.SetEnabled(enabled);
  form_.formatButton.SetEnabled(enabled);
  form_.customAnimationButton.SetEnabled(enabled);
}

void MainWindow::SelectFirstFrame() {
  if (form_.framesList.ListCount() > 0) form_.framesList.SetListIndex(0);
}

void MainWindow::StartUp() {
  toolkit::Application& app = form_.App();
  form_.SetCaption(std::string(kProgramTitle));
  form_.customFiles.SetPath(app.Backend().ProgramFolder());
  form_.screenNameBox.SetText(automation::GetScreenName(messenger_, automation::NameForm::Normalised));
  BuildAnimation1(form_);
  SelectFirstFrame();
  form_.speedSlider.SetValue(kStartSpeed);

  if (automation::GetScreenName(messenger_, automation::NameForm::Normalised).empty()) {
    EnableActions(false);
    app.MsgBox(kNotSignedOnText, toolkit::MsgBoxIcon::Critical, "");
    return;
  }
  FillAnimationList(form_);
  form_.animationList.SetListIndex(0);
}

void MainWindow::WatchForMessenger() {
  form_.currentFormatBox.SetText(automation::GetScreenName(messenger_, automation::NameForm::Display));
  form_.App().DoEvents();
  if (form_.currentFormatBox.Text().empty() || form_.animationList.ListCount() > 0) return;
  const std::string screenName = automation::GetScreenName(messenger_, automation::NameForm::Normalised);
  if (screenName.empty()) return;

  EnableActions(true);
  // Signed on after start-up with nothing typed: the animations are built
  // from the real name, not from an empty box.
  if (text::RemoveSpaces(form_.screenNameBox.Text()).empty()) form_.screenNameBox.SetText(screenName);
  FillAnimationList(form_);
  form_.animationList.SetListIndex(0);
}

void MainWindow::ShowSpeedLevel() { form_.speedBox.SetText(std::to_string(form_.speedSlider.Value())); }

void MainWindow::ApplySpeedText() {
  for (const SpeedLevel& level : kSpeedLevels) {
    if (form_.speedBox.Text() != level.text) continue;
    form_.playbackTimer.SetInterval(level.intervalMs);
    form_.speedCaption.SetCaption(std::string(level.caption));
    return;
  }
}

// With no frames there is nothing to start, but a running animation (its
// list emptied meanwhile) still stops: Stop must never be dead.
void MainWindow::StartOrStop() {
  if (form_.framesList.ListCount() == 0 && !Playing()) return;
  SelectFirstFrame();
  if (!Playing()) {
    form_.startStopButton.SetCaption(std::string(kStopCaption));
    form_.startStopButton.SetToolTipText(std::string(kStopToolTip));
    form_.playbackTimer.SetEnabled(true);
    form_.concealTimer.SetEnabled(true);
    return;
  }
  form_.startStopButton.SetCaption(std::string(kStartCaption));
  form_.startStopButton.SetToolTipText(std::string(kStartToolTip));
  form_.playbackTimer.SetEnabled(false);
  form_.App().DoEvents();
}

void MainWindow::PlayNextFrame() {
  toolkit::ComboBox& frames = form_.framesList;
  // One transaction at a time: a tick inside another one's waits (a one-off
  // format) lets it finish. No current frame (a list being rebuilt or
  // emptied): nothing to apply, and playback goes on.
  if (transaction_.Running()) return;
  const int current = frames.ListIndex();
  if (current < 0 || current >= frames.ListCount()) return;

  if (!messenger_.BuddyList()) {
    form_.App().MsgBox(kBuddyListGoneText, toolkit::MsgBoxIcon::Information, "");
    StopPlayback();
    return;
  }
  transaction_.ApplyFormat(frames.List(current));

  // The transaction pumped events: the list and the position may have changed.
  const int position = frames.ListIndex();
  const int count = frames.ListCount();
  if (count == 0) return;
  if (position != count - 1) {
    frames.SetListIndex(position + 1);
  } else if (form_.loopCheck.Value() == 1) {
    frames.SetListIndex(0);
  } else {
    StopPlayback();
  }
}

void MainWindow::StopPlayback() {
  form_.playbackTimer.SetEnabled(false);
  form_.startStopButton.SetCaption(std::string(kStartCaption));
  form_.startStopButton.SetToolTipText(std::string(kStartToolTip));
  SelectFirstFrame();
}

// A 1 ms timer with nothing to do would wake the program a thousand times a
// second: once playback has stopped the tick switches itself off, and Start
// switches it on again. The tick does not pump: a playback tick run inside
// it would hold a whole transaction inside the concealment tick, which
// cannot tick again meanwhile, and the messenger's dialog would stay on the
// screen until the answer. It runs inside the transactions' pumps too, so
// however long the messenger takes to answer, a box it shows meanwhile
// (Status) is hidden within a tick; the windows a transaction waits on it
// hides itself.
void MainWindow::ConcealMessengerDialogs() {
  if (!Playing()) {
    form_.concealTimer.SetEnabled(false);
    return;
  }
  concealment_.Tick(transaction_.Target(), transaction_.Running());
}

// While a frame is under way: 1 ms waits, boxes held back until it ends,
// and the keyboard noted, so that it can be taken back from the messenger
// if one of its windows took it.
void MainWindow::TransactionUnderWay(bool underWay) {
  toolkit::Application& app = form_.App();
  app.Backend().SetShortWaits(underWay);
  app.SetOccupied(underWay);
  if (underWay)
    app.Backend().NoteKeyboardOwner();
  else
    app.Backend().TakeKeyboardBackFrom(transaction_.Target().process);
}

// Under Wine a messenger's window takes the keyboard as it shows; it goes
// back at once rather than at the frame's end, so that few keys typed in
// the meantime are lost.
void MainWindow::KeyboardMayBeTaken() { form_.App().Backend().KeepKeyboardFrom(transaction_.Target().process); }

bool MainWindow::StopForFault() {
  if (!Playing()) return false;
  form_.startStopButton.SetCaption(std::string(kStoppedByFaultCaption));
  form_.playbackTimer.SetEnabled(false);
  return true;
}

namespace {

// Each failure's box: its text while playing (the animation was stopped),
// its text otherwise, and its title.
struct FailureBox {
  std::string_view stoppedText, text, title;
};

FailureBox BoxFor(automation::FormatFailure failure) {
  using automation::FormatFailure;
  switch (failure) {
    case FormatFailure::Refused: return {kRefusedWhilePlayingText, kRefusedText, kRefusedTitle};
    case FormatFailure::NoAnswer: return {kNoAnswerStoppedText, kNoAnswerText, kNoAnswerTitle};
    case FormatFailure::NotResponding: return {kNotRespondingStoppedText, kNotRespondingText, kNotRespondingTitle};
    case FormatFailure::SignedOff: return {kSignedOffStoppedText, kSignedOffText, kSignedOffTitle};
    case FormatFailure::NoFormatCommand:
      return {kNoFormatCommandStoppedText, kNoFormatCommandText, kNoFormatCommandTitle};
  }
  return {kNoAnswerStoppedText, kNoAnswerText, kNoAnswerTitle};
}

}  // namespace

// The animation stops before the box shows, so no tick runs under it.
void MainWindow::FormatFailed(automation::FormatFailure failure) {
  const bool stopped = std::exchange(stoppedByFault_, false) || StopForFault();
  const FailureBox box = BoxFor(failure);
  form_.App().MsgBox(stopped ? box.stoppedText : box.text, toolkit::MsgBoxIcon::Critical, box.title);
}

// The program is leaving: nothing more reaches the messenger, also not from
// the timers that the failure box's own loop would go on running. A save
// being written (Exit pressed inside its pumps) is finished first.
void MainWindow::ExitWithShortcut() {
  if (savingUnderWay && savingUnderWay()) {
    exitAfterSave_ = true;
    return;
  }
  form_.playbackTimer.SetEnabled(false);
  form_.concealTimer.SetEnabled(false);
  form_.watchTimer.SetEnabled(false);
  transaction_.TakeNoMoreFrames();
  WriteExitShortcut(form_.App());
  EndProgram();
}

void MainWindow::SaveFinished() {
  if (std::exchange(exitAfterSave_, false)) ExitWithShortcut();
}

void MainWindow::EndProgram() {
  transaction_.CloseWhatItOpened();
  form_.App().End();
}

}  // namespace ui
