/*
 * Builds and links the session's parts in the constructor. The recorder names handles and
 * processes by asking the desktop. The desktop reads its time from the headless backend. A blocked
 * wait on the desktop moves that backend clock forward.
 */
#include "sim/sim_session.h"

namespace sim {

Session::Session()
    : recorder(
          desktop, [this](std::uintptr_t handle) { return desktop.NameOf(handle); },
          [this](wsys::ProcessId process) { return desktop.ProcessName(process); }) {
  recorder.SetRecording(false);
  backend.SetWorld(&desktop);
  desktop.SetClock([this] { return backend.NowMs(); });
  desktop.SetRunObserver([this](std::int64_t) { recorder.Note("pump"); });
  // The desktop reads its clock from the backend, set just above, so advancing the backend here is
  // what lets a blocked wait's time pass.
  desktop.SetBlockedWait([this](std::int64_t ms) { backend.AdvanceClock(ms); });
}

void Session::StartMessenger(MessengerScript script) {
  messenger.SetScript(std::move(script));
  messenger.Start(desktop);
}

ForeignWindow Session::AddForeignDialog(std::string title, bool topmost) {
  return other.AddWindow(std::string(automation::kDialogClass), std::move(title),
                         {{std::string(automation::kEditClass), ""},
                          {std::string(automation::kButtonClass), "OK"},
                          {std::string(automation::kButtonClass), "Cancel"}},
                         topmost);
}

}  // namespace sim
