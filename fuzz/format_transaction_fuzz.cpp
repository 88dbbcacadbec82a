// Format transactions against a messenger that misbehaves as the input says
// (its delays, its answers, hangs, quitting, boxes that stay, a dismiss that
// does nothing, a single-button dialog, a buddy list that goes and comes
// back) among other programs' windows that look like the messenger's, on
// the simulated desktop with its virtual clock. For every transaction:
//   - no window of another program is written into, pressed, hidden or
//     shown: every such call goes to a window of a messenger process, and
//     the other programs' windows got no message and are still visible. A
//     window of the buddy list's class is put up by another program only
//     while the messenger the transactions know has its buddy list; once
//     that messenger has lost it, such a window may be taken for the
//     messenger (nothing tells them apart), the other program's dialogs
//     never;
//   - when it gives up, every window of the messenger it hid and that is
//     still open is on the screen again by the time it reports;
//   - until a transaction of the run gives up (the answer it gave up on may
//     come at any time after), no more of its frames are taken as accepted
//     than the messenger accepted, and none of the messenger's dialogs and
//     answer boxes opened meanwhile is left open;
//   - it ends within its waits' bounds (a frame has two sends and at most
//     four waits), and the program gets control back at least as often as a
//     send may block.
//
// Input, a byte at a time (zero once it runs out): the script (flags, answer
// rule, moment of quitting, menu shape, the dialog's and the answer's delay
// as passes and milliseconds), the transactions (1 to 3: whether it plays,
// its frame, the time let pass before it), then events at chosen moments
// until the input ends (hang, recover, quit, restart, buddy list closed or
// opened again, another program's look-alike dialog or buddy list, a Status
// box, a frame asked for during a transaction, playing switched).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "automation/dialog_concealment.h"
#include "automation/format_transaction.h"
#include "automation/messenger_windows.h"
#include "automation/transaction_host.h"
#include "fuzz_check.h"
#include "sim/foreign_program.h"
#include "sim/sim_desktop.h"
#include "sim/sim_messenger.h"
#include "toolkit/application.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/timer.h"

namespace {

using automation::FormatFailure;
using fuzz::Check;
using wsys::Hwnd;

constexpr std::size_t kMaxInput = 512;
constexpr std::size_t kMaxEvents = 16;

// The longest a frame may take: its two sends and its four waits, each to
// its bound (a wait may pass its bound by its last idle pass).
constexpr std::int64_t kFrameBoundMs = 2 * automation::kMessengerSendTimeoutMs +
                                       4 * (automation::kMessengerAnswerTimeoutMs + automation::kPassIdleMs);
// The longest the program may go without running: a send to a hung
// messenger, or an idle pass.
constexpr std::int64_t kLongestAwayMs =
    std::max<std::int64_t>(automation::kMessengerSendTimeoutMs, automation::kPassIdleMs);

constexpr std::array<std::int64_t, 13> kDelaysMs = {0, 1, 2, 5, 20, 100, 1000, 4998, 4999, 5000, 5001, 9000, 60000};
constexpr std::array<std::string_view, 8> kFrames = {
    "AB CD", "ab cd", "Ab Cd", "xyz", "", "A B C D", "aB cD", "AbCdAbCdAbCdAbCdAbCdAbCdAbCdAbCdAbCdAbCd"};
constexpr std::array<std::string_view, 5> kLookAlikeTitles = {
    automation::kFormatDialogTitle, automation::kInformationTitle, automation::kErrorTitle, automation::kStatusTitle,
    "Save As"};
constexpr std::array<std::string_view, 3> kMessengerBoxTitles = {
    automation::kFormatDialogTitle, automation::kInformationTitle, automation::kErrorTitle};

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  bool Done() const { return at_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

template <typename T, std::size_t N>
const T& Pick(const std::array<T, N>& choices, std::uint8_t byte) {
  return choices[byte % N];
}

// A moment of the run: soon, within a second, around one of the bounds, or
// anywhere in the run's first forty seconds.
std::int64_t Moment(Input& in) {
  const std::uint8_t kind = in.Byte();
  const std::uint8_t value = in.Byte();
  switch (kind % 4) {
    case 0: return value % 64;
    case 1: return value * 4;
    case 2: return automation::kMessengerAnswerTimeoutMs * (1 + value / 16 % 4) - 8 + value % 16;
    default: return value * 160;
  }
}

// The window system as the program sees it, passing every call on and
// stopping the run at any call that would change a window of a process the
// program may not touch.
class GuardedWindows final : public wsys::WindowSystem {
 public:
  // `mayTouch` is asked before every call (a look-up too), so that it can
  // follow the desktop's state.
  GuardedWindows(sim::SimDesktop& desktop, std::function<bool(wsys::ProcessId)> mayTouch)
      : desktop_(desktop), mayTouch_(std::move(mayTouch)) {}

  // The windows the program hid, and has not shown again since.
  const std::set<Hwnd>& Hidden() const { return hidden_; }

  Hwnd FindWindowA(std::string_view className, std::optional<std::string_view> title) override {
    mayTouch_(0);
    return desktop_.FindWindowA(className, title);
  }
  Hwnd FindWindowExA(Hwnd parent, Hwnd after, std::string_view className,
                     std::optional<std::string_view> title) override {
    mayTouch_(0);
    return desktop_.FindWindowExA(parent, after, className, title);
  }
  int GetWindowTextLengthA(Hwnd window) override { return desktop_.GetWindowTextLengthA(window); }
  std::string GetWindowTextA(Hwnd window, int capacity) override { return desktop_.GetWindowTextA(window, capacity); }
  wsys::ProcessId GetWindowProcessId(Hwnd window) override { return desktop_.GetWindowProcessId(window); }
  bool IsWindowVisible(Hwnd window) override { return desktop_.IsWindowVisible(window); }
  std::vector<std::string> GetMenuResources(Hwnd window) override {
    mayTouch_(0);
    return desktop_.GetMenuResources(window);
  }
  wsys::Hmenu GetMenu(Hwnd window) override { return desktop_.GetMenu(window); }
  wsys::Hmenu GetSubMenu(wsys::Hmenu menu, int position) override { return desktop_.GetSubMenu(menu, position); }
  int GetMenuItemID(wsys::Hmenu menu, int position) override { return desktop_.GetMenuItemID(menu, position); }
  std::intptr_t SendMessageA(Hwnd window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
    Touch(window, "SendMessageA");
    return desktop_.SendMessageA(window, message, wParam, lParam);
  }
  std::optional<std::intptr_t> SendMessageTimeoutA(Hwnd window, unsigned message, std::uintptr_t wParam,
                                                   std::intptr_t lParam, int timeoutMs) override {
    Touch(window, "SendMessageTimeoutA");
    return desktop_.SendMessageTimeoutA(window, message, wParam, lParam, timeoutMs);
  }
  bool PostMessageA(Hwnd window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
    Touch(window, "PostMessageA");
    return desktop_.PostMessageA(window, message, wParam, lParam);
  }
  bool ShowWindow(Hwnd window, int command) override {
    Touch(window, "ShowWindow");
    if (desktop_.Exists(window)) {
      if (command == wsys::kSwHide) {
        hidden_.insert(window);
      } else {
        hidden_.erase(window);
      }
    }
    return desktop_.ShowWindow(window, command);
  }

 private:
  // A window that no longer exists takes nothing; handles are not reused.
  void Touch(Hwnd window, std::string_view call) {
    if (!desktop_.Exists(window)) return;
    const wsys::ProcessId owner = desktop_.GetWindowProcessId(window);
    Check(mayTouch_(owner), [&] {
      return std::string(call) + " on " + desktop_.NameOf(window) + " (\"" + desktop_.TextOf(window) +
             "\") of the process " + desktop_.ProcessName(owner) + ", not the messenger";
    });
  }

  sim::SimDesktop& desktop_;
  std::function<bool(wsys::ProcessId)> mayTouch_;
  std::set<Hwnd> hidden_;
};

struct Rig;

// The program around the transaction, as the main window is to it: it
// plays or not, and hears of each failed frame (which stops the playing).
class Host final : public automation::TransactionHost {
 public:
  explicit Host(Rig& rig) : rig_(rig) {}
  void Pump() override;
  std::int64_t NowMs() override;
  void WaitForEvents(int maxMs) override;
  void LetOthersRun(int maxMs) override;
  bool Playing() override { return playing; }
  void FormatFailed(FormatFailure failure) override;

  bool playing = false;
  int failures = 0;
  bool gaveUp = false;
  // A frame gave up: once the transaction has shown again what it left
  // open (right after reporting it), nothing of that may still be hidden.
  bool revealDue = false;
  std::int64_t lastRan = 0;
  std::int64_t longestAway = 0;

 private:
  void Ran();
  Rig& rig_;
};

struct Rig {
  explicit Rig(sim::MessengerScript script) : messenger(std::move(script)) {
    backend.SetWorld(&desktop);
    desktop.SetClock([this] { return backend.NowMs(); });
    desktop.SetBlockedWait([this](std::int64_t ms) { backend.AdvanceClock(ms); });
    StartMessenger();
    firstMessenger = messenger.Process();
    firstBuddyList = messenger.BuddyList();
  }

  // The messenger the transactions found first, still with its first buddy
  // list: no other window of that class can have been taken for it.
  bool FirstMessengerStands() const {
    return messenger.Process() == firstMessenger && messenger.BuddyList() == firstBuddyList && firstBuddyList != 0;
  }

  bool MayTouch(wsys::ProcessId owner) {
    if (!impostor.Windows().empty() && !FirstMessengerStands()) impostorMayBeTaken = true;
    return messengers.contains(owner) || (impostorMayBeTaken && owner == impostor.Process());
  }

  void StartMessenger() {
    const bool wasRunning = messenger.Process() != 0 && !messenger.HasQuit();
    messenger.Start(desktop);
    if (wasRunning) return;
    messengers.insert(messenger.Process());
    for (const Hwnd window : desktop.TopLevelWindows(messenger.Process())) openedAtStart.insert(window);
  }

  // The messenger's dialogs and answer boxes that are open now.
  std::set<Hwnd> MessengerBoxes() const {
    std::set<Hwnd> boxes;
    for (const wsys::ProcessId process : messengers)
      for (const Hwnd window : desktop.TopLevelWindows(process))
        if (desktop.ClassOf(window) == automation::kDialogClass &&
            std::find(kMessengerBoxTitles.begin(), kMessengerBoxTitles.end(), desktop.TextOf(window)) !=
                kMessengerBoxTitles.end())
          boxes.insert(window);
    return boxes;
  }

  // What the transaction hid and did not show again is no longer open. The
  // messenger's Status notices are only ever hidden while playing.
  void CheckNothingLeftHidden() const {
    for (const Hwnd window : guard.Hidden())
      Check(!desktop.Exists(window) || desktop.IsVisible(window) || desktop.TextOf(window) == automation::kStatusTitle,
            [&] {
        return "gave up with " + desktop.NameOf(window) + " (\"" + desktop.TextOf(window) + "\") still hidden";
      });
  }

  void CheckForeignUntouched() const {
    std::vector<Hwnd> foreign = other.Windows();
    if (!impostorMayBeTaken) foreign.insert(foreign.end(), impostor.Windows().begin(), impostor.Windows().end());
    for (const Hwnd window : foreign) {
      Check(desktop.MessagesOf(window).empty(),
            [&] { return "another program's " + desktop.NameOf(window) + " got a message"; });
      Check(desktop.Exists(window) && desktop.IsVisible(window),
            [&] { return "another program's " + desktop.NameOf(window) + " was hidden or closed"; });
    }
  }

  toolkit::HeadlessBackend backend;
  toolkit::Application app{backend};
  sim::SimDesktop desktop;
  sim::SimMessenger messenger;
  sim::ForeignProgram other{desktop, "other"};        // look-alike dialogs
  sim::ForeignProgram impostor{desktop, "impostor"};  // windows of the buddy list's class
  std::set<wsys::ProcessId> messengers;
  std::set<Hwnd> openedAtStart;  // by the messenger as it started, not by a transaction
  wsys::ProcessId firstMessenger = 0;
  Hwnd firstBuddyList = 0;
  bool impostorMayBeTaken = false;
  GuardedWindows guard{desktop, [this](wsys::ProcessId owner) { return MayTouch(owner); }};
  automation::MessengerWindows windows{guard};
  Host host{*this};
  automation::FormatTransaction transaction{windows, host};
  int requestsDuringCall = 0;
  bool anyGaveUp = false;
};

void Host::Ran() {
  const std::int64_t now = rig_.app.Now();
  longestAway = std::max(longestAway, now - lastRan);
  lastRan = now;
}
void Host::Pump() {
  Ran();
  if (std::exchange(revealDue, false)) rig_.CheckNothingLeftHidden();
  rig_.app.DoEvents();
}
std::int64_t Host::NowMs() { return rig_.app.Now(); }
void Host::WaitForEvents(int maxMs) { rig_.app.WaitForEvents(maxMs); }
void Host::LetOthersRun(int maxMs) { rig_.app.Backend().LetOthersRun(maxMs); }
void Host::FormatFailed(FormatFailure failure) {
  Ran();
  ++failures;
  playing = false;
  if (!automation::FrameWasGivenUp(failure)) return;
  gaveUp = true;
  revealDue = true;
}

sim::Delay DelayFrom(Input& in) {
  const std::uint8_t passes = in.Byte();
  return {passes % 4, Pick(kDelaysMs, in.Byte())};
}

struct Transaction {
  bool playing;
  std::string frame;
  std::int64_t before;
};

void ScheduleEvent(Rig& rig, Input& in) {
  const std::uint8_t kind = in.Byte();
  const std::int64_t at = Moment(in);
  const std::uint8_t param = in.Byte();
  rig.backend.ScheduleInput(at, [&rig, kind, param] {
    switch (kind % 11) {
      case 0: rig.messenger.Hang(); break;
      case 1: rig.desktop.SetHung(rig.messenger.Process(), false); break;
      case 2: rig.messenger.Quit(); break;
      case 3: rig.StartMessenger(); break;
      case 4: rig.messenger.CloseBuddyList(); break;
      case 5: rig.messenger.OpenBuddyList(); break;
      case 6: rig.other.AddWindow(std::string(automation::kDialogClass), std::string(Pick(kLookAlikeTitles, param)),
                                  {{std::string(automation::kEditClass), ""},
                                   {std::string(automation::kButtonClass), "OK"},
                                   {std::string(automation::kButtonClass), "Cancel"}},
                                  param & 0x80);
        break;
      case 7:
        if (rig.transaction.Running() && rig.FirstMessengerStands())
          rig.impostor.AddWindow(std::string(automation::kBuddyListClass),
                                 param & 1 ? "Ab Cd" + std::string(sim::kBuddyListTitleSuffix) : "Buddy List", {},
                                 param & 0x80);
        break;
      case 8: rig.messenger.ShowStatusBox(); break;
      case 9:
        // Only into a transaction under way: its frames are what the call is checked for.
        if (rig.transaction.Running()) {
          ++rig.requestsDuringCall;
          rig.transaction.ApplyFormat(std::string(Pick(kFrames, param)));
        }
        break;
      default: rig.host.playing = !rig.host.playing; break;
    }
  });
}

void CheckCall(Rig& rig, const Transaction& t) {
  Host& host = rig.host;
  host.playing = t.playing;
  host.failures = 0;
  host.gaveUp = false;
  rig.requestsDuringCall = 0;
  const std::set<Hwnd> boxesBefore = rig.MessengerBoxes();
  const std::size_t acceptedBefore = rig.messenger.AcceptedForms().size();
  const std::int64_t start = rig.app.Now();
  host.lastRan = start;
  host.longestAway = 0;

  rig.transaction.ApplyFormat(t.frame);
  if (std::exchange(host.revealDue, false)) rig.CheckNothingLeftHidden();

  const std::int64_t took = rig.app.Now() - start;
  const int frames = 1 + rig.requestsDuringCall;
  Check(!rig.transaction.Running(), "still running after it returned");
  Check(host.failures <= frames, [&] {
    return std::to_string(host.failures) + " failures reported for " + std::to_string(frames) + " frames";
  });
  Check(took <= frames * kFrameBoundMs, [&] {
    return std::to_string(frames) + " frames took " + std::to_string(took) + " ms, more than their bound of " +
           std::to_string(frames * kFrameBoundMs) + " ms";
  });
  Check(host.longestAway <= kLongestAwayMs,
        [&] { return "the program did not run for " + std::to_string(host.longestAway) + " ms"; });
  rig.CheckForeignUntouched();

  // Once a transaction has given up, the answer it waited for may come at
  // any time, and a later one cannot tell it from its own.
  if (host.gaveUp) rig.anyGaveUp = true;
  if (rig.anyGaveUp) return;
  const std::size_t accepted = rig.messenger.AcceptedForms().size() - acceptedBefore;
  Check(static_cast<std::size_t>(frames - host.failures) <= accepted, [&] {
    return std::to_string(frames - host.failures) + " frames taken as accepted, " + std::to_string(accepted) +
           " accepted by the messenger";
  });
  for (const Hwnd box : rig.MessengerBoxes())
    Check(boxesBefore.contains(box) || rig.openedAtStart.contains(box), [&] {
      return "the messenger's " + rig.desktop.NameOf(box) + " (\"" + rig.desktop.TextOf(box) +
             "\") opened during the transaction is left open" + (rig.desktop.IsVisible(box) ? "" : ", hidden");
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return -1;
  Input in(data, size);

  sim::MessengerScript script;
  const std::uint8_t flags = in.Byte();
  script.singleButtonDialog = flags & 0x01;
  script.dismissWorks = !(flags & 0x02);
  script.answerBoxesClose = !(flags & 0x04);
  script.dialogOpenAtStart = flags & 0x08;
  script.buddyListVisible = !(flags & 0x10);
  const bool concealing = flags & 0x20;
  if (flags & 0x40) script.dialogExtras = {{"Static", "New format:"}, {"Static", "(case and spaces only)"}};
  script.answer = static_cast<sim::AnswerRule>(in.Byte() % 5);
  script.quitAt = static_cast<sim::QuitMoment>(in.Byte() % 6);
  script.menu = static_cast<sim::MenuShape>(in.Byte() % 3);
  script.dialogDelay = DelayFrom(in);
  script.answerDelay = DelayFrom(in);

  std::vector<Transaction> transactions(in.Byte() % 3 + 1);
  for (Transaction& t : transactions) {
    const std::uint8_t choice = in.Byte();
    t = {static_cast<bool>(choice & 1), std::string(Pick(kFrames, choice >> 1)), Pick(kDelaysMs, choice >> 4)};
  }

  Rig rig(std::move(script));
  // While playing, the main window hides the messenger's dialogs every
  // millisecond, through the same windows the transaction hides them with.
  toolkit::Timer concealTimer(rig.app, "concealTimer", 1, concealing);
  automation::DialogConcealment concealment(rig.windows);
  concealTimer.onTimer = [&] {
    if (rig.host.playing) concealment.Tick(rig.transaction.Target(), rig.transaction.Running());
  };
  for (std::size_t i = 0; i < kMaxEvents && !in.Done(); ++i) ScheduleEvent(rig, in);

  for (const Transaction& t : transactions) {
    rig.app.RunFor(t.before);
    CheckCall(rig, t);
  }
  return 0;
}
