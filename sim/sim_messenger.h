// The messenger as the automation meets it: a buddy-list window whose menu
// opens the Format Screen Name dialog, which answers a submitted form with an
// Information or an Error box. Scripted per test (see MessengerScript).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/click_tracker.h"
#include "sim/messenger_script.h"
#include "sim/sim_desktop.h"
#include "sim/sim_process.h"

namespace sim {

inline constexpr std::string_view kBuddyListTitleSuffix = "'s Buddy List Window";

class SimMessenger final : public SimProcess {
 public:
  explicit SimMessenger(MessengerScript script = {}) : script_(std::move(script)) {}

  // The script may change until Start.
  MessengerScript& Script() { return script_; }
  void SetScript(MessengerScript script) { script_ = std::move(script); }

  // Becomes a process of the desktop and opens the buddy list (and the
  // dialog, when the script says so). After a Quit, starts anew as a new
  // process, keeping the display form it had.
  void Start(SimDesktop& desktop);
  // Every window of the messenger goes; nothing it had planned happens.
  void Quit();
  // The messenger stops handling messages for good (its windows stay).
  void Hang();
  // The buddy list closes, as when the user signs off; the rest stays.
  void CloseBuddyList();
  // A new buddy list opens, as when the user signs on again.
  void OpenBuddyList();
  // Shows a "Status" box, as the messenger does now and then on its own.
  wsys::Hwnd ShowStatusBox();

  // --- observation ---
  wsys::ProcessId Process() const { return process_; }
  bool HasQuit() const { return quit_; }
  bool Hung() const { return desktop_ && desktop_->IsHung(process_); }
  const std::string& DisplayForm() const { return displayForm_; }
  wsys::Hwnd BuddyList() const { return Open(buddyList_); }
  wsys::Hwnd Dialog() const { return Open(dialog_); }
  wsys::Hwnd NameField() const { return Open(nameField_); }
  wsys::Hwnd SubmitButton() const { return Open(submit_); }
  wsys::Hwnd DismissButton() const { return Open(dismiss_); }
  // The newest open box with that title; 0 if none.
  wsys::Hwnd InformationBox() const { return NewestBox(true); }
  wsys::Hwnd ErrorBox() const { return NewestBox(false); }

  int FormatCommands() const { return formatCommands_; }
  // Every WM_COMMAND the buddy list got, format command or not.
  const std::vector<std::uintptr_t>& Commands() const { return commands_; }
  int SubmitClicks() const { return static_cast<int>(submitted_.size()); }
  const std::vector<std::string>& SubmittedTexts() const { return submitted_; }
  const std::vector<std::string>& AcceptedForms() const { return accepted_; }
  int DismissClicks() const { return dismissClicks_; }
  int BoxPresses() const { return boxPresses_; }
  // Presses on the dialog's buttons before it had shown itself.
  int LostPresses() const { return lostPresses_; }

  // --- SimProcess ---
  void OnMessage(SimDesktop& desktop, wsys::Hwnd target, unsigned message, std::uintptr_t wParam,
                 std::intptr_t lParam) override;
  void OnRun(SimDesktop& desktop, std::int64_t nowMs) override;
  std::int64_t NextEventAt() const override;
  std::vector<std::string> MenuResources() const override { return script_.menuResources; }

 private:
  struct Pending {
    std::uint64_t afterRun;
    int passes;
    std::int64_t dueAt;
    std::string text;
    wsys::Hwnd dialog = 0;  // an answer's: the dialog pressed on
  };
  struct Box {
    wsys::Hwnd window;
    wsys::Hwnd button;
    bool information;
  };

  wsys::Hwnd Open(wsys::Hwnd window) const { return desktop_ && desktop_->Exists(window) ? window : 0; }
  wsys::Hwnd NewestBox(bool information) const;
  std::string Title() const;
  void BuildMenu();
  void OnClick(wsys::Hwnd button);
  // Runs `action` now when the delay is nothing, else plans it in `slot`.
  template <typename Action>
  void After(const Delay& delay, std::optional<Pending>& slot, std::string text, Action action);
  Pending Planned(const Delay& delay, std::string text) const;
  bool Due(const Pending& pending, std::int64_t nowMs) const;
  void ShowDialog();
  void CreateDialog();
  void DestroyDialog();
  void Answer(const std::string& form, wsys::Hwnd dialog);
  void ShowBox(bool information);

  MessengerScript script_;
  SimDesktop* desktop_ = nullptr;
  wsys::ProcessId process_ = 0;
  std::string screenName_;  // normalised
  std::string displayForm_;
  bool quit_ = false;

  wsys::Hwnd buddyList_ = 0;
  wsys::Hwnd dialog_ = 0, nameField_ = 0, submit_ = 0, dismiss_ = 0;
  std::vector<Box> boxes_;  // oldest first
  ClickTracker clicks_;
  std::optional<Pending> dialogDue_, dialogShowDue_;
  std::deque<Pending> answersDue_;  // oldest first; one at most unless every press is answered
  int nextCommandId_ = 0;

  int formatCommands_ = 0;
  std::vector<std::uintptr_t> commands_;
  std::vector<std::string> submitted_;
  std::vector<std::string> accepted_;
  int dismissClicks_ = 0;
  int boxPresses_ = 0;
  int lostPresses_ = 0;
  int lostSubmits_ = 0;
};

}  // namespace sim
