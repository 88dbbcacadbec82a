/*
 * Plays a scripted messenger process on a SimDesktop. Start registers the process and opens a
 * buddy-list window with a menu bar. A WM_COMMAND carrying the script's format command id plans
 * the format dialog. A click on its OK button, which clicks_ detects from raw messages, submits
 * the edit field's text, and Answer judges that text and shows an Information or Error box. Each
 * delay is a Pending plan, due after a number of passes and a virtual time. OnRun fires the plans
 * that are due, NextEventAt reports their earliest time, and Quit drops windows and plans, with
 * quit_ guarding the handlers.
 */
#include "sim/sim_messenger.h"

#include <algorithm>
#include <limits>

#include "automation/messenger_windows.h"
#include "sim/common/format_rule.h"
#include "text/ansi_text.h"

namespace sim {
namespace {

constexpr std::string_view kInformationText = "Your screen name format has been changed.";
constexpr std::string_view kErrorText = "The screen name you entered does not match the one you are signed on with.";

}  // namespace

void SimMessenger::Start(SimDesktop& desktop) {
  // A Start while already running is ignored.
  if (desktop_ && !quit_) return;
  // A restart keeps the display form: the server remembers it.
  if (!desktop_) displayForm_ = script_.displayForm;
  desktop_ = &desktop;
  quit_ = false;
  // The screen name always comes from the script's display form, not from the form last accepted.
  screenName_ = text::Normalise(script_.displayForm);
  // After a Quit this registers a fresh process with a new id; the old entry stays on the desktop
  // with no live windows.
  process_ = desktop.AddProcess("messenger", this);
  buddyList_ = 0;
  OpenBuddyList();
  if (script_.dialogOpenAtStart) CreateDialog();
}

void SimMessenger::OpenBuddyList() {
  // Only one buddy list exists at a time. Reopening it builds a new menu bar whose other ids keep
  // counting up.
  if (!desktop_ || quit_ || BuddyList()) return;
  buddyList_ = desktop_->AddWindow({.owner = process_,
                                    .className = std::string(automation::kBuddyListClass),
                                    .text = Title(),
                                    .visible = script_.buddyListVisible,
                                    .name = "buddyList"});
  BuildMenu();
}

void SimMessenger::CloseBuddyList() {
  if (BuddyList()) desktop_->Destroy(buddyList_);
}

std::string SimMessenger::Title() const {
  // A scripted title is fixed. Otherwise the title follows displayForm_, so an accepted answer
  // renames the window.
  return script_.buddyListTitle.value_or(displayForm_ + std::string(kBuddyListTitleSuffix));
}

// Menu 0 has six items, the fifth opening the submenu with the format
// command third; the other items carry ids of their own.
void SimMessenger::BuildMenu() {
  if (script_.menu == MenuShape::NoMenuBar) return;
  SimDesktop& desktop = *desktop_;
  if (script_.menuUnwalkable) {
    desktop.SetMenuBar(buddyList_, desktop.AddMenu("menuBar"));  // a handle, and nothing below it
    return;
  }
  // The other ids start just above the format command and never repeat: with formatCommandId 100
  // they run 101, 102 and so on across rebuilds.
  const auto otherId = [this] { return script_.formatCommandId + 1 + nextCommandId_++; };

  const wsys::Hmenu bar = desktop.AddMenu("menuBar");
  const wsys::Hmenu menu0 = desktop.AddMenu("menu0");
  const wsys::Hmenu menu1 = desktop.AddMenu("menu1");
  const wsys::Hmenu submenu = desktop.AddMenu("formatSubmenu");
  desktop.AppendSubmenu(bar, menu0);
  desktop.AppendSubmenu(bar, menu1);
  desktop.AppendCommand(menu1, otherId());
  for (int i = 0; i < 4; ++i) desktop.AppendCommand(menu0, otherId());
  desktop.AppendSubmenu(menu0, submenu);
  desktop.AppendCommand(menu0, otherId());
  desktop.AppendCommand(submenu, otherId());
  desktop.AppendCommand(submenu, otherId());
  // Only the Full shape puts the format command third in the submenu; the other shapes leave two
  // commands there and no format command.
  if (script_.menu == MenuShape::Full) {
    desktop.AppendCommand(submenu, script_.formatCommandId);
    desktop.AppendCommand(submenu, otherId());
  }
  desktop.SetMenuBar(buddyList_, bar);
}

void SimMessenger::Quit() {
  if (!desktop_ || quit_) return;
  quit_ = true;
  // TopLevelWindows returns a copy, so destroying windows while looping is sound; children go with
  // their parents.
  for (const wsys::Hwnd window : desktop_->TopLevelWindows(process_)) desktop_->Destroy(window);
  dialogDue_.reset();
  answersDue_.clear();
  boxes_.clear();
}

void SimMessenger::Hang() {
  // A Hang after Quit is ignored; nothing here clears it.
  if (desktop_ && !quit_) desktop_->SetHung(process_, true);
}

wsys::Hwnd SimMessenger::ShowStatusBox() {
  if (!desktop_ || quit_) return 0;
  // This box is not put in boxes_, so InformationBox and ErrorBox never return it.
  const wsys::Hwnd box = desktop_->AddWindow({.owner = process_,
                                              .className = std::string(automation::kDialogClass),
                                              .text = std::string(automation::kStatusTitle),
                                              .name = "statusBox"});
  desktop_->AddWindow(
      {.owner = process_, .parent = box, .className = "Static", .text = "You are signed on.", .name = "statusText"});
  return box;
}

void SimMessenger::OnMessage(SimDesktop& /*desktop*/, wsys::Hwnd target, unsigned message, std::uintptr_t wParam,
                             std::intptr_t /*lParam*/) {
  if (quit_) return;
  if (target == buddyList_ && message == wsys::kWmCommand) {
    // Every buddy-list command is logged before the format id filter runs.
    commands_.push_back(wParam);
    if (wParam != static_cast<std::uintptr_t>(script_.formatCommandId)) return;
    ++formatCommands_;
    if (script_.quitAt == QuitMoment::OnFormatCommand) return Quit();
    // A dialog that is open or already planned makes a repeated format command count without
    // opening a second one.
    if (Dialog() || dialogDue_) return;
    After(script_.dialogDelay, dialogDue_, {}, [this](const std::string&) { ShowDialog(); });
    return;
  }
  // Every other message goes to the click tracker, and a completed click reaches OnClick.
  if (clicks_.Feed(target, message)) OnClick(target);
}

void SimMessenger::OnClick(wsys::Hwnd button) {
  // The checks run in order. While the dialog waits to show itself, presses on both its buttons
  // are lost.
  if ((button == submit_ || button == dismiss_) && Dialog() && dialogShowDue_) {
    ++lostPresses_;
    return;
  }
  // The first lostSubmitPresses OK presses are lost: with 2, only the third press submits.
  if (button == submit_ && Dialog() && lostSubmits_ < script_.lostSubmitPresses) {
    ++lostSubmits_;
    ++lostPresses_;
    return;
  }
  if (button == submit_ && Dialog()) {
    // The field's text is read at the moment of the press.
    submitted_.push_back(desktop_->TextOf(nameField_));
    if (script_.quitAt == QuitMoment::OnSubmit) return Quit();
    // One answer at a time: a click while the server has not answered is
    // lost, unless every press is answered.
    if ((!answersDue_.empty() && !script_.answerEveryPress) || script_.answer == AnswerRule::Never) return;
    const Delay& delay = script_.answerDelay;
    // A zero delay answers at once against the current dialog.
    if (delay.passes <= 0 && delay.ms <= 0) return Answer(submitted_.back(), dialog_);
    answersDue_.push_back(Planned(delay, submitted_.back()));
    // The dialog pressed on is kept, so a late answer can tell whether that dialog is still the
    // current one.
    answersDue_.back().dialog = dialog_;
    return;
  }
  if (button == dismiss_ && Dialog()) {
    ++dismissClicks_;
    if (script_.dismissWorks) DestroyDialog();
    return;
  }
  // Anything else might be the OK button of a tracked answer box.
  const auto box = std::find_if(boxes_.begin(), boxes_.end(), [&](const Box& b) { return b.button == button; });
  if (box == boxes_.end()) return;
  // Only the first box press can quit, because the count goes up before the check.
  if (++boxPresses_ == 1 && script_.quitAt == QuitMoment::OnAnswerPress) return Quit();
  if (!script_.answerBoxesClose) return;
  desktop_->Destroy(box->window);
  boxes_.erase(box);
}

template <typename Action>
void SimMessenger::After(const Delay& delay, std::optional<Pending>& slot, std::string text, Action action) {
  // A zero delay runs the action at once; otherwise the new plan overwrites whatever the slot
  // held.
  if (delay.passes <= 0 && delay.ms <= 0) {
    action(text);
    return;
  }
  slot = Planned(delay, std::move(text));
}

SimMessenger::Pending SimMessenger::Planned(const Delay& delay, std::string text) const {
  // Passes count from the RunsBegun value at planning. Example: planned during Run 5 at 1000 ms
  // with 2 passes and 300 ms, it is due once RunsBegun reaches 7 and the time reaches 1300.
  return Pending{desktop_->RunsBegun(), delay.passes, desktop_->Now() + delay.ms, std::move(text)};
}

bool SimMessenger::Due(const Pending& pending, std::int64_t nowMs) const {
  const auto passes = static_cast<std::int64_t>(desktop_->RunsBegun() - pending.afterRun);
  return passes >= pending.passes && nowMs >= pending.dueAt;
}

void SimMessenger::OnRun(SimDesktop& /*desktop*/, std::int64_t nowMs) {
  if (quit_) return;
  if (dialogDue_ && Due(*dialogDue_, nowMs)) {
    dialogDue_.reset();
    ShowDialog();
  }
  if (dialogShowDue_ && Due(*dialogShowDue_, nowMs)) {
    dialogShowDue_.reset();
    // The dialog may have been destroyed since the plan was made.
    if (Dialog()) desktop_->ShowWindow(dialog_, wsys::kSwShowNoActivate);
  }
  // In the order of the presses; all those due come in the same pass.
  while (!quit_ && !answersDue_.empty() && Due(answersDue_.front(), nowMs)) {
    const Pending answer = std::move(answersDue_.front());
    answersDue_.pop_front();
    Answer(answer.text, answer.dialog);
  }
}

// The moment the next plan's time comes. Its passes are not counted here:
// they come with the program's pumps, not with time.
std::int64_t SimMessenger::NextEventAt() const {
  std::int64_t next = std::numeric_limits<std::int64_t>::max();
  if (dialogDue_) next = std::min(next, dialogDue_->dueAt);
  for (const Pending& answer : answersDue_) next = std::min(next, answer.dueAt);
  if (dialogShowDue_) next = std::min(next, dialogShowDue_->dueAt);
  return next;
}

void SimMessenger::ShowDialog() {
  // The OnDialogShown moment quits instead of opening the dialog.
  if (script_.quitAt == QuitMoment::OnDialogShown) return Quit();
  CreateDialog();
}

void SimMessenger::CreateDialog() {
  SimDesktop& desktop = *desktop_;
  dialog_ = desktop.AddWindow({.owner = process_,
                               .className = std::string(automation::kDialogClass),
                               .text = std::string(automation::kFormatDialogTitle),
                               .name = "formatDialog"});
  const auto child = [&](std::string_view className, std::string text, std::string name) {
    return desktop.AddWindow({.owner = process_,
                              .parent = dialog_,
                              .className = std::string(className),
                              .text = std::move(text),
                              .name = std::move(name)});
  };
  // Extras are created first, so a child search meets them before the edit field; a single-button
  // dialog leaves dismiss_ at 0.
  int extra = 0;
  for (const ChildParams& params : script_.dialogExtras)
    child(params.className, params.text, "dialogExtra" + std::to_string(++extra));
  nameField_ = child(automation::kEditClass, displayForm_, "nameField");
  submit_ = child(automation::kButtonClass, "OK", "okButton");
  dismiss_ = script_.singleButtonDialog ? 0 : child(automation::kButtonClass, "Cancel", "cancelButton");
  if (script_.dialogShowsAfter) {
    // The dialog starts hidden and shows later; presses made meanwhile are lost in OnClick.
    desktop.ShowWindow(dialog_, wsys::kSwHide);
    After(*script_.dialogShowsAfter, dialogShowDue_, {}, [this](const std::string&) {
      if (Dialog()) desktop_->ShowWindow(dialog_, wsys::kSwShowNoActivate);
    });
  }
}

void SimMessenger::DestroyDialog() {
  // The pending show is dropped, and the zeroed handles stop clicks on the old buttons from
  // matching.
  dialogShowDue_.reset();
  desktop_->Destroy(dialog_);
  dialog_ = nameField_ = submit_ = dismiss_ = 0;
}

void SimMessenger::Answer(const std::string& form, wsys::Hwnd dialog) {
  if (script_.quitAt == QuitMoment::OnAnswerShown) return Quit();
  switch (script_.answer) {
    // A refusal shows only an Error box and leaves the dialog open.
    case AnswerRule::ByName:
      if (!messenger_rule::Accepts(screenName_, form)) return ShowBox(false);
      break;
    case AnswerRule::AlwaysAccept:
      break;
    case AnswerRule::AlwaysRefuse:
      return ShowBox(false);
    case AnswerRule::Never:
      return;
    case AnswerRule::BothBoxes:
      // BothBoxes shows both boxes without accepting the form.
      ShowBox(true);
      ShowBox(false);
      return;
  }
  displayForm_ = form;
  accepted_.push_back(form);
  desktop_->SetText(buddyList_, Title());
  // When every press is answered, only the answer for the current dialog closes it, so a late
  // answer for an older dialog leaves the newer one open.
  if (!script_.answerEveryPress || (Dialog() && dialog == dialog_)) DestroyDialog();
  ShowBox(true);
}

void SimMessenger::ShowBox(bool information) {
  SimDesktop& desktop = *desktop_;
  const std::string kind = information ? "information" : "error";
  const wsys::Hwnd box =
      desktop.AddWindow({.owner = process_,
                         .className = std::string(automation::kDialogClass),
                         .text = std::string(information ? automation::kInformationTitle : automation::kErrorTitle),
                         .name = kind + "Box"});
  desktop.AddWindow({.owner = process_,
                     .parent = box,
                     .className = "Static",
                     .text = std::string(information ? kInformationText : kErrorText),
                     .name = kind + "Text"});
  const wsys::Hwnd button = desktop.AddWindow({.owner = process_,
                                               .parent = box,
                                               .className = std::string(automation::kButtonClass),
                                               .text = "OK",
                                               .name = kind + "Ok"});
  // Tracking the box lets OnClick match its OK button and NewestBox find it.
  boxes_.push_back(Box{box, button, information});
}

wsys::Hwnd SimMessenger::NewestBox(bool information) const {
  // The search goes from newest to oldest and skips boxes that have been destroyed.
  for (auto it = boxes_.rbegin(); it != boxes_.rend(); ++it)
    if (it->information == information && desktop_->Exists(it->window)) return it->window;
  return 0;
}

}  // namespace sim
