// Applying one frame through the messenger's dialog: acceptance, refusal,
// the messenger's windows only, bounded waits, no spinning, one transaction
// at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "automation/format_transaction.h"
#include "support/menu_template_bytes.h"
#include "support/sim_fixture.h"
#include "support/test_names.h"
#include "toolkit/timer.h"

namespace {

using automation::FormatFailure;
using automation::kMessengerAnswerTimeoutMs;
using Failures = std::vector<sim::SessionHost::Failure>;

struct FormatTransaction : ::testing::Test, test_support::SimFixture {
  void Play() { host.playing = true; }
  void ExpectNoMessengerWindowsLeft() {
    app.RunFor(10);  // lets the messenger take the last presses
    EXPECT_EQ(messenger.Dialog(), 0u);
    EXPECT_EQ(messenger.InformationBox(), 0u);
    EXPECT_EQ(messenger.ErrorBox(), 0u);
  }
};

TEST_F(FormatTransaction, AcceptanceClosesTheInformationBoxAndTouchesNothingElse) {
  StartMessenger();
  Play();
  transaction.ApplyFormat("AB CD");

  EXPECT_EQ(messenger.DisplayForm(), "AB CD");
  EXPECT_TRUE(host.failures.empty());
  EXPECT_GE(messenger.BoxPresses(), 1);
  EXPECT_TRUE(host.playing);
  EXPECT_FALSE(transaction.Running());
  ExpectNoMessengerWindowsLeft();
}

// Without any concealment tick: while playing, the transaction hides each
// window of the messenger's that its steps find, on the pass that finds it,
// so no window stays on the screen a whole millisecond. A sample runs in the
// pump right after the messenger has made its windows, before the pass.
TEST_F(FormatTransaction, WhilePlayingItHidesTheWindowsItFindsAtOnce) {
  messenger.Script().dialogDelay = {1, 20};
  messenger.Script().answerDelay = {1, 30};
  StartMessenger();
  Play();
  std::map<wsys::Hwnd, int> visibleSamples;
  for (int t = 0; t < 400; ++t)
    backend.ScheduleInput(t, [&] {
      for (const wsys::Hwnd window : desktop.TopLevelWindows(messenger.Process()))
        if (desktop.ClassOf(window) == automation::kDialogClass && desktop.IsVisible(window)) ++visibleSamples[window];
    });
  transaction.ApplyFormat("AB CD");
  transaction.ApplyFormat("not the name");  // refused: an Error box, and the dialog is dismissed

  EXPECT_EQ(messenger.DisplayForm(), "AB CD");
  EXPECT_EQ(host.failures, (Failures{{FormatFailure::Refused, true}}));
  EXPECT_GE(visibleSamples.size(), 3u);  // dialogs and answer boxes were seen
  for (const auto& [window, samples] : visibleSamples) EXPECT_EQ(samples, 1) << desktop.NameOf(window);
}

// Not playing (a one-off format), the transaction hides nothing.
TEST_F(FormatTransaction, NotPlayingItHidesNothing) {
  StartMessenger();
  RecordCalls();
  transaction.ApplyFormat("AB CD");
  ASSERT_EQ(messenger.AcceptedForms(), std::vector<std::string>{"AB CD"});
  // The recorder saw the transaction's calls, so none of them was a hide.
  ASSERT_GE(std::count(Calls().begin(), Calls().end(), "PostMessageA(informationOk, WM_LBUTTONUP)"), 1);
  for (const std::string& call : Calls()) EXPECT_EQ(call.rfind("ShowWindow", 0), std::string::npos) << call;
}

TEST_F(FormatTransaction, WorksWithADialogBuiltAnotherWayAndHiddenWindows) {
  messenger.Script().dialogExtras = {{"Static", "New format:"}, {"Static", "(case and spaces only)"}};
  messenger.Script().answerDelay = {1, 30};  // several ticks of the hiding timer
  StartMessenger();
  // Hide every window of the messenger whenever a tick finds it, as the
  // concealment does while an animation plays.
  toolkit::Timer concealTimer(app, "concealTimer", 1, true);
  concealTimer.onTimer = [&] {
    for (wsys::Hwnd window : desktop.TopLevelWindows(messenger.Process())) desktop.ShowWindow(window, wsys::kSwHide);
  };

  transaction.ApplyFormat("AB CD");

  EXPECT_EQ(messenger.DisplayForm(), "AB CD");
  EXPECT_TRUE(host.failures.empty());
  EXPECT_FALSE(desktop.IsVisible(messenger.BuddyList()));
  ExpectNoMessengerWindowsLeft();
}

struct RefusalCase {
  const char* name;
  sim::AnswerRule answer;
  bool playing;
};
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

struct FormatTransactionRefusal : FormatTransaction, ::testing::WithParamInterface<RefusalCase> {};

TEST_P(FormatTransactionRefusal, ClosesBoxAndDialogThenReportsIt) {
  const RefusalCase& c = GetParam();
  messenger.Script().answer = c.answer;
  StartMessenger();
  host.playing = c.playing;
  bool messengerClearWhenReported = false;
  host.onFailure = [&] {
    messengerClearWhenReported = !messenger.Dialog() && !messenger.ErrorBox() && !messenger.InformationBox();
  };

  transaction.ApplyFormat("xyz");

  EXPECT_EQ(host.failures, (Failures{{FormatFailure::Refused, c.playing}}));
  EXPECT_TRUE(messengerClearWhenReported);
  EXPECT_EQ(messenger.DisplayForm(), "Ab Cd");
  EXPECT_EQ(messenger.Dialog(), 0u);
  EXPECT_EQ(messenger.ErrorBox(), 0u);
  // An Information box that came with the Error box is closed as well.
  EXPECT_EQ(messenger.InformationBox(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Answers, FormatTransactionRefusal,
                         ::testing::Values(RefusalCase{"refused while playing", sim::AnswerRule::AlwaysRefuse, true},
                                           RefusalCase{"refused while not playing", sim::AnswerRule::AlwaysRefuse, false},
                                           RefusalCase{"both boxes in one pass while playing",
                                                       sim::AnswerRule::BothBoxes, true},
                                           RefusalCase{"both boxes in one pass while not playing",
                                                       sim::AnswerRule::BothBoxes, false}),
                         [](const auto& row) { return test_support::RowName(row.param.name); });

TEST_F(FormatTransaction, ADialogAlreadyOpenStillGetsTheCommandAndOneWaitingPass) {
  messenger.Script().dialogOpenAtStart = true;
  StartMessenger();
  RecordCalls();
  transaction.ApplyFormat("AB CD");

  EXPECT_EQ(messenger.FormatCommands(), 1);
  const auto setText = std::find(Calls().begin(), Calls().end(), "SendMessageTimeoutA(nameField, WM_SETTEXT, 0, \"AB CD\")");
  ASSERT_NE(setText, Calls().end());
  EXPECT_EQ(std::count(Calls().begin(), setText, "pump"), 1);
  EXPECT_EQ(messenger.DisplayForm(), "AB CD");
}

struct FormatTransactionForeignDialog : FormatTransaction,
                                        ::testing::WithParamInterface<std::tuple<const char*, sim::AnswerRule>> {};

TEST_P(FormatTransactionForeignDialog, IsNeverWrittenPressedOrTakenAsAnAnswer) {
  const auto& [title, answer] = GetParam();
  messenger.Script().answer = answer;
  StartMessenger();
  // In front of everything the messenger shows, for the whole transaction.
  const sim::ForeignWindow foreign = AddForeignDialog(title, /*topmost=*/true);

  transaction.ApplyFormat("AB CD");

  EXPECT_TRUE(desktop.MessagesOf(foreign.window).empty());
  for (wsys::Hwnd child : foreign.children) EXPECT_TRUE(desktop.MessagesOf(child).empty());
  EXPECT_EQ(messenger.SubmittedTexts(), std::vector<std::string>{"AB CD"});
  const bool accepted = answer == sim::AnswerRule::ByName;
  EXPECT_EQ(messenger.DisplayForm(), accepted ? "AB CD" : "Ab Cd");
  EXPECT_EQ(host.failures.size(), accepted ? 0u : 1u);
  EXPECT_TRUE(desktop.Exists(foreign.window));
}

INSTANTIATE_TEST_SUITE_P(Titles, FormatTransactionForeignDialog,
                         ::testing::Combine(::testing::Values("Information", "Error", "Format Screen Name", "Save As"),
                                            ::testing::Values(sim::AnswerRule::ByName, sim::AnswerRule::AlwaysRefuse)),
                         [](const auto& row) {
                           return test_support::RowName(std::get<0>(row.param)) +
                                  (std::get<1>(row.param) == sim::AnswerRule::ByName ? "_accepted" : "_refused");
                         });

// Every wait of the transaction, and the messenger going away in each phase.
struct StuckCase {
  const char* name;
  void (*script)(sim::MessengerScript&);
  FormatFailure why;  // NoAnswer waits out the bound; SignedOff ends as soon as the messenger is gone
};

const StuckCase kStuckCases[] = {
    {"dialog slower than the bound", [](sim::MessengerScript& s) { s.dialogDelay = {1, 60000}; }, FormatFailure::NoAnswer},
    {"answer never comes", [](sim::MessengerScript& s) { s.answer = sim::AnswerRule::Never; }, FormatFailure::NoAnswer},
    {"information box never closes",
     [](sim::MessengerScript& s) {
       s.answer = sim::AnswerRule::AlwaysAccept;
       s.answerBoxesClose = false;
     },
     FormatFailure::NoAnswer},
    {"error box never closes",
     [](sim::MessengerScript& s) {
       s.answer = sim::AnswerRule::AlwaysRefuse;
       s.answerBoxesClose = false;
     },
     FormatFailure::NoAnswer},
    {"dialog ignores its dismiss button",
     [](sim::MessengerScript& s) {
       s.answer = sim::AnswerRule::AlwaysRefuse;
       s.dismissWorks = false;
     },
     FormatFailure::NoAnswer},
    {"dialog with a single button",
     [](sim::MessengerScript& s) {
       s.answer = sim::AnswerRule::AlwaysRefuse;
       s.singleButtonDialog = true;
     },
     FormatFailure::NoAnswer},
    {"quits on the format command", [](sim::MessengerScript& s) { s.quitAt = sim::QuitMoment::OnFormatCommand; }, FormatFailure::SignedOff},
    {"quits instead of showing the dialog", [](sim::MessengerScript& s) { s.quitAt = sim::QuitMoment::OnDialogShown; }, FormatFailure::SignedOff},
    {"quits on the submit press", [](sim::MessengerScript& s) { s.quitAt = sim::QuitMoment::OnSubmit; }, FormatFailure::SignedOff},
    {"quits instead of answering", [](sim::MessengerScript& s) { s.quitAt = sim::QuitMoment::OnAnswerShown; }, FormatFailure::SignedOff},
};

void PrintTo(const StuckCase& c, std::ostream* out) { *out << c.name; }

struct FormatTransactionStuck : FormatTransaction, ::testing::WithParamInterface<std::tuple<StuckCase, bool>> {};

TEST_P(FormatTransactionStuck, EveryWaitIsBoundedAndEndsWithOneReport) {
  const auto& [c, playing] = GetParam();
  c.script(messenger.Script());
  StartMessenger();
  host.playing = playing;

  transaction.ApplyFormat("AB CD");
  const std::int64_t took = app.Now();

  EXPECT_EQ(host.failures, (Failures{{c.why, playing}}));
  EXPECT_FALSE(transaction.Running());
  // What it hid and could not close is on the screen again.
  for (const wsys::Hwnd window : desktop.TopLevelWindows(messenger.Process()))
    EXPECT_TRUE(desktop.IsVisible(window)) << desktop.NameOf(window);
  if (c.why == FormatFailure::NoAnswer) {
    EXPECT_GE(took, kMessengerAnswerTimeoutMs);
    EXPECT_LE(took, kMessengerAnswerTimeoutMs + 50);
  } else {
    EXPECT_LT(took, 50);
    EXPECT_TRUE(messenger.HasQuit());
  }
}

INSTANTIATE_TEST_SUITE_P(Waits, FormatTransactionStuck, ::testing::Combine(::testing::ValuesIn(kStuckCases), ::testing::Bool()),
                         [](const auto& row) {
                           return test_support::RowName(std::get<0>(row.param).name) +
                                  (std::get<1>(row.param) ? "_playing" : "_not_playing");
                         });

// A messenger that stops handling messages is told apart from a slow one,
// whether it hangs before the command or while its answer is awaited, and
// the wait for it stays bounded.
struct HangCase {
  const char* name;
  int hangAtMs;  // -1: hung before the frame
  std::int64_t mostMs;
};
void PrintTo(const HangCase& c, std::ostream* out) { *out << c.name; }

struct FormatTransactionHang : FormatTransaction, ::testing::WithParamInterface<HangCase> {};

TEST_P(FormatTransactionHang, IsReportedAsNotResponding) {
  const HangCase& c = GetParam();
  messenger.Script().answer = sim::AnswerRule::Never;
  StartMessenger();
  host.playing = true;
  if (c.hangAtMs < 0)
    messenger.Hang();
  else
    backend.ScheduleInput(c.hangAtMs, [&] { messenger.Hang(); });

  transaction.ApplyFormat("AB CD");

  EXPECT_EQ(host.failures, (Failures{{FormatFailure::NotResponding, true}}));
  EXPECT_LE(app.Now(), c.mostMs);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, FormatTransactionHang,
    ::testing::Values(
        HangCase{"before the command", -1, automation::kMessengerSendTimeoutMs + 50},  // no probe after a timed-out send
        HangCase{"while the answer is awaited", 100,
                 kMessengerAnswerTimeoutMs + automation::kRespondingProbeMs + 50}),
    [](const auto& row) { return test_support::RowName(row.param.name); });

// A messenger signing off closes its windows one after another: the name
// field goes as the name is written to it, which fails the send while the
// dialog is still there, and the rest is gone by the time the messenger
// would answer the probe. Passes every call on to the session's window
// system, bringing that about.
class ClosingAsTheNameIsWritten final : public wsys::WindowSystem {
 public:
  ClosingAsTheNameIsWritten(wsys::WindowSystem& inner, sim::SimDesktop& desktop, sim::SimMessenger& messenger)
      : inner_(inner), desktop_(desktop), messenger_(messenger) {}

  std::optional<std::intptr_t> SendMessageTimeoutA(wsys::Hwnd window, unsigned message, std::uintptr_t wParam,
                                                   std::intptr_t lParam, int timeoutMs) override {
    if (message == wsys::kWmSetText) desktop_.Destroy(window);
    if (message == wsys::kWmNull) messenger_.Quit();
    return inner_.SendMessageTimeoutA(window, message, wParam, lParam, timeoutMs);
  }
  wsys::Hwnd FindWindowA(std::string_view className, std::optional<std::string_view> title) override {
    return inner_.FindWindowA(className, title);
  }
  wsys::Hwnd FindWindowExA(wsys::Hwnd parent, wsys::Hwnd after, std::string_view className,
                           std::optional<std::string_view> title) override {
    return inner_.FindWindowExA(parent, after, className, title);
  }
  int GetWindowTextLengthA(wsys::Hwnd window) override { return inner_.GetWindowTextLengthA(window); }
  std::string GetWindowTextA(wsys::Hwnd window, int capacity) override {
    return inner_.GetWindowTextA(window, capacity);
  }
  wsys::ProcessId GetWindowProcessId(wsys::Hwnd window) override { return inner_.GetWindowProcessId(window); }
  wsys::Hmenu GetMenu(wsys::Hwnd window) override { return inner_.GetMenu(window); }
  wsys::Hmenu GetSubMenu(wsys::Hmenu menu, int position) override { return inner_.GetSubMenu(menu, position); }
  int GetMenuItemID(wsys::Hmenu menu, int position) override { return inner_.GetMenuItemID(menu, position); }
  std::intptr_t SendMessageA(wsys::Hwnd window, unsigned message, std::uintptr_t wParam,
                             std::intptr_t lParam) override {
    return inner_.SendMessageA(window, message, wParam, lParam);
  }
  bool PostMessageA(wsys::Hwnd window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
    return inner_.PostMessageA(window, message, wParam, lParam);
  }
  bool ShowWindow(wsys::Hwnd window, int command) override { return inner_.ShowWindow(window, command); }
  bool IsWindowVisible(wsys::Hwnd window) override { return inner_.IsWindowVisible(window); }
  std::vector<std::string> GetMenuResources(wsys::Hwnd window) override { return inner_.GetMenuResources(window); }

 private:
  wsys::WindowSystem& inner_;
  sim::SimDesktop& desktop_;
  sim::SimMessenger& messenger_;
};

// That is a sign-off, told at once, not a messenger that stopped responding.
TEST_F(FormatTransaction, AMessengerClosingItsWindowsAsTheNameIsWrittenHasSignedOff) {
  StartMessenger();
  Play();
  ClosingAsTheNameIsWritten closing(recorder, desktop, messenger);
  const automation::MessengerWindows closingWindows(closing);
  automation::FormatTransaction signingOff(closingWindows, host);

  signingOff.ApplyFormat("AB CD");

  EXPECT_TRUE(messenger.HasQuit());
  EXPECT_EQ(host.failures, (Failures{{FormatFailure::SignedOff, true}}));
  EXPECT_LT(app.Now(), 50);
}

// Another program's window of the buddy list's class, put in front of the
// messenger in the middle of a frame, is never taken for the messenger:
// neither by the frame under way nor by the next ones.
TEST_F(FormatTransaction, AnImpostorBuddyListMetMidFrameIsNeverAddressed) {
  messenger.Script().answerDelay = {1, 20};
  StartMessenger();
  Play();
  sim::ForeignWindow impostor;
  backend.ScheduleInput(5, [&] {
    impostor = AddForeignWindow(std::string(automation::kBuddyListClass), "Buddy List", {}, /*topmost=*/true);
    AddForeignDialog("Information", /*topmost=*/true);
  });

  transaction.ApplyFormat("AB CD");
  ASSERT_NE(impostor.window, 0u);
  transaction.ApplyFormat("ab cd");

  EXPECT_EQ(messenger.AcceptedForms(), (std::vector<std::string>{"AB CD", "ab cd"}));
  EXPECT_TRUE(host.failures.empty());
  EXPECT_EQ(messenger.InformationBox(), 0u);
  EXPECT_EQ(other.MessagesReceived(), 0u);
  EXPECT_TRUE(desktop.MessagesOf(impostor.window).empty());
}

// A submit press that is lost (under Wine, when another window takes the
// keyboard mid-click) is pressed again once no answer has come for a while,
// so the frame goes through instead of being given up after 5 s; a messenger
// that only answers slowly is pressed once.
struct SubmitCase {
  const char* name;
  int lostPresses;
  int answerMs;
  int submits;
  std::int64_t leastMs, mostMs;
};
void PrintTo(const SubmitCase& c, std::ostream* out) { *out << c.name; }

struct FormatTransactionSubmit : FormatTransaction, ::testing::WithParamInterface<SubmitCase> {};

TEST_P(FormatTransactionSubmit, ALostPressIsMadeAgainButASlowAnswerIsNotPressedTwice) {
  const SubmitCase& c = GetParam();
  messenger.Script().lostSubmitPresses = c.lostPresses;
  messenger.Script().answerDelay = {1, c.answerMs};
  StartMessenger();
  host.playing = true;
  transaction.ApplyFormat("AB CD");
  EXPECT_EQ(messenger.AcceptedForms(), std::vector<std::string>{"AB CD"});
  EXPECT_EQ(messenger.SubmitClicks(), c.submits);
  EXPECT_TRUE(host.failures.empty());
  EXPECT_GE(app.Now(), c.leastMs);
  EXPECT_LE(app.Now(), c.mostMs);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, FormatTransactionSubmit,
    ::testing::Values(
        SubmitCase{"press lost", 1, 0, 1, automation::kSubmitAgainAfterMs, automation::kSubmitAgainAfterMs + 100},
        SubmitCase{"two presses lost", 2, 0, 1, 2 * automation::kSubmitAgainAfterMs,
                   2 * automation::kSubmitAgainAfterMs + 100},
        SubmitCase{"slow answer", 0, 1400, 1, 1400, 1500}),
    [](const auto& row) { return test_support::RowName(row.param.name); });

// A messenger whose dialog shows itself a few milliseconds after it is made
// (as a modal dialog does once its loop is idle) loses a press made before
// then; the submit, pressed once, waits for the dialog to have shown, also
// when it is hidden again at once while playing.
struct FormatTransactionDialogShowsLate : FormatTransaction, ::testing::WithParamInterface<bool> {};

TEST_P(FormatTransactionDialogShowsLate, TheSubmitWaitsForTheDialogToHaveShownItself) {
  const bool playing = GetParam();
  messenger.Script().dialogShowsAfter = sim::Delay{1, 4};
  StartMessenger();
  host.playing = playing;
  transaction.ApplyFormat("AB CD");
  EXPECT_EQ(messenger.AcceptedForms(), std::vector<std::string>{"AB CD"});
  EXPECT_EQ(messenger.LostPresses(), 0);
  EXPECT_TRUE(host.failures.empty());
  EXPECT_LT(app.Now(), 100);
}

INSTANTIATE_TEST_SUITE_P(Playing, FormatTransactionDialogShowsLate, ::testing::Bool(),
                         [](const auto& row) { return std::string(row.param ? "playing" : "not_playing"); });

// A key meant for another window lands in the name field after the frame
// was written (a dialog that shows may take the keyboard): what is
// submitted is still the frame.
TEST_F(FormatTransaction, WhatIsSubmittedIsTheFrameEvenIfAKeyLandedInTheField) {
  messenger.Script().dialogShowsAfter = sim::Delay{1, 3};
  StartMessenger();
  Play();
  bool typed = false;
  for (int t = 0; t < 20; ++t)
    backend.ScheduleInput(t, [&] {
      const wsys::Hwnd field = messenger.NameField();
      if (typed || !field || desktop.TextOf(field) != "AB CD") return;
      typed = true;
      desktop.SetText(field, "AB CDx");
    });
  transaction.ApplyFormat("AB CD");

  ASSERT_TRUE(typed);
  EXPECT_EQ(messenger.SubmittedTexts(), std::vector<std::string>{"AB CD"});
  EXPECT_EQ(messenger.AcceptedForms(), std::vector<std::string>{"AB CD"});
  EXPECT_TRUE(host.failures.empty());
}

// Under Wine another process's live menu shows nothing below its bar: the
// format command is then read from the menus in the messenger's program
// file, and taken only when they agree. Where the live menu can be walked,
// it alone counts.
struct MenuFileCase {
  const char* what;
  bool unwalkable;
  std::vector<std::string> resources;
  std::uintptr_t sent;  // 0: nothing
};
void PrintTo(const MenuFileCase& c, std::ostream* out) { *out << c.what; }

struct FormatTransactionMenuFile : FormatTransaction, ::testing::WithParamInterface<MenuFileCase> {};

TEST_P(FormatTransactionMenuFile, TheCommandIsReadFromTheMessengersFileWhereItsMenuCannotBeWalked) {
  const MenuFileCase& c = GetParam();
  messenger.Script().menuUnwalkable = c.unwalkable;
  messenger.Script().menuResources = c.resources;
  StartMessenger();
  transaction.ApplyFormat("AB CD");
  const std::vector<std::uintptr_t>& commands = messenger.Commands();
  if (c.sent != 0) {
    EXPECT_EQ(commands, std::vector<std::uintptr_t>{c.sent});
    EXPECT_EQ(messenger.AcceptedForms(), std::vector<std::string>{"AB CD"});
  } else {
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(host.failures, (Failures{{FormatFailure::NoFormatCommand, false}}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Menus, FormatTransactionMenuFile,
    ::testing::Values(
        MenuFileCase{"the file's menu", true, {test_support::Standard(test_support::BuddyListMenu(4660))}, 4660},
        MenuFileCase{"the file's menus disagree",
                     true,
                     {test_support::Standard(test_support::BuddyListMenu(4660)),
                      test_support::Standard(test_support::BuddyListMenu(4661))},
                     0},
        MenuFileCase{"a live menu counts alone", false, {test_support::Standard(test_support::BuddyListMenu(4661))},
                     4660}),
    [](const auto& row) { return test_support::RowName(row.param.what); });

// A menu with no format command where the messenger keeps it, live or in
// its file: nothing is sent (a number nobody looked up could be any of the
// messenger's commands), and the frame fails at once with its own reason.
struct NotFoundCase {
  const char* what;
  void (*script)(sim::MessengerScript&);
};
void PrintTo(const NotFoundCase& c, std::ostream* out) { *out << c.what; }

struct FormatTransactionCommandNotFound : FormatTransaction,
                                          ::testing::WithParamInterface<std::tuple<NotFoundCase, bool>> {};

TEST_P(FormatTransactionCommandNotFound, ACommandThatWasNotFoundIsNeverSent) {
  const auto& [c, playing] = GetParam();
  c.script(messenger.Script());
  StartMessenger();
  host.playing = playing;
  transaction.ApplyFormat("AB CD");
  EXPECT_TRUE(messenger.Commands().empty());
  EXPECT_EQ(host.failures, (Failures{{FormatFailure::NoFormatCommand, playing}}));
  EXPECT_LT(app.Now(), 10);
}

const NotFoundCase kNotFoundCases[] = {
    {"no format item", [](sim::MessengerScript& s) { s.menu = sim::MenuShape::NoFormatItem; }},
    {"no menu bar", [](sim::MessengerScript& s) { s.menu = sim::MenuShape::NoMenuBar; }},
    {"a live menu that cannot be walked, and no menu in its file",
     [](sim::MessengerScript& s) { s.menuUnwalkable = true; }},
};

INSTANTIATE_TEST_SUITE_P(Menus, FormatTransactionCommandNotFound,
                         ::testing::Combine(::testing::ValuesIn(kNotFoundCases), ::testing::Bool()),
                         [](const auto& row) {
                           return test_support::RowName(std::get<0>(row.param).what) +
                                  (std::get<1>(row.param) ? "_playing" : "_not_playing");
                         });

TEST_F(FormatTransaction, GivingUpClosesWhatTheMessengerStillShows) {
  messenger.Script().answer = sim::AnswerRule::Never;
  StartMessenger();
  transaction.ApplyFormat("AB CD");
  ExpectNoMessengerWindowsLeft();
  EXPECT_EQ(messenger.DismissClicks(), 1);
}

TEST_F(FormatTransaction, WaitingSleepsBetweenPassesInsteadOfSpinning) {
  messenger.Script().dialogDelay = {1, 200};
  messenger.Script().answerDelay = {1, 300};
  StartMessenger();
  const int pumpsBefore = backend.Pumps();

  transaction.ApplyFormat("AB CD");

  ASSERT_EQ(messenger.DisplayForm(), "AB CD");
  const std::int64_t took = app.Now();
  EXPECT_GE(took, 500);
  // About one pass per millisecond waited, each with its one pump.
  EXPECT_LE(backend.Pumps() - pumpsBefore, took + 20);
  EXPECT_GE(backend.Waits(), 490);
}

TEST_F(FormatTransaction, ARequestMadeDuringATransactionRunsAfterIt) {
  messenger.Script().answerDelay = {1, 20};
  StartMessenger();
  RecordCalls();
  bool runningDuringRequest = false;
  std::size_t submittedWhenRequestReturned = 99;
  backend.ScheduleInput(5, [&] {
    runningDuringRequest = transaction.Running();
    transaction.ApplyFormat("ab cd");  // e.g. the one-off format window's OK
    submittedWhenRequestReturned = messenger.SubmittedTexts().size();
  });

  transaction.ApplyFormat("AB CD");

  EXPECT_TRUE(runningDuringRequest);
  EXPECT_EQ(submittedWhenRequestReturned, 1u);  // queued, not nested
  EXPECT_EQ(messenger.AcceptedForms(), (std::vector<std::string>{"AB CD", "ab cd"}));
  // The second command goes out only after the first answer box is closed.
  const auto& calls = Calls();
  const auto firstClose = std::find(calls.begin(), calls.end(), "PostMessageA(informationOk, WM_LBUTTONUP)");
  const auto command = std::string("SendMessageTimeoutA(buddyList, WM_COMMAND, 4660, 0)");
  ASSERT_EQ(std::count(calls.begin(), calls.end(), command), 2);
  const auto second = std::find(std::find(calls.begin(), calls.end(), command) + 1, calls.end(), command);
  EXPECT_LT(firstClose, second);
  EXPECT_TRUE(host.failures.empty());
}

TEST_F(FormatTransaction, AFrameLongerThanSixteenBitsReachesTheNameFieldWhole) {
  StartMessenger();
  const std::string frame(40000, 'a');
  transaction.ApplyFormat(frame);
  ASSERT_EQ(messenger.SubmittedTexts().size(), 1u);
  EXPECT_EQ(messenger.SubmittedTexts()[0], frame);
  EXPECT_EQ(host.failures, (Failures{{FormatFailure::Refused, false}}));  // the messenger refuses it
}

}  // namespace
