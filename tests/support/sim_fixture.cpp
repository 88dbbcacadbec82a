/*
 * Builds the simulated world a test drives: the backend takes the desktop as its world, the
 * desktop reads time from the backend's clock, and the recorder names windows and processes by
 * asking the desktop. Each desktop run is noted as a "pump", and recording starts switched off.
 */
#include "support/sim_fixture.h"

namespace test_support {

SimFixture::SimFixture()
    : recorder(
          desktop, [this](std::uintptr_t handle) { return desktop.NameOf(handle); },
          [this](wsys::ProcessId process) { return desktop.ProcessName(process); }) {
  recorder.SetRecording(false);
  backend.SetWorld(&desktop);
  desktop.SetClock([this] { return backend.NowMs(); });
  desktop.SetRunObserver([this](std::int64_t) { recorder.Note("pump"); });
}

void SimFixture::StartMessenger(sim::MessengerScript script) {
  messenger.SetScript(std::move(script));
  messenger.Start(desktop);
}

// The dialog carries an empty edit field and OK and Cancel buttons.
sim::ForeignWindow SimFixture::AddForeignDialog(std::string title, bool topmost) {
  return other.AddWindow(std::string(automation::kDialogClass), std::move(title),
                         {{std::string(automation::kEditClass), ""},
                          {std::string(automation::kButtonClass), "OK"},
                          {std::string(automation::kButtonClass), "Cancel"}},
                         topmost);
}

}  // namespace test_support
