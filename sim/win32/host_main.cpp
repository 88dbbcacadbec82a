// animator-host.exe: the messenger simulator on a second thread and the
// program on the main thread, in one process (Wine walks another process's
// menus only within one process). For the demo and the end-to-end tests.
// The command line is the simulator's options.
#include <windows.h>

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "automation/messenger_windows.h"
#include "platform/win32/user32_window_system.h"
#include "sim/win32/messenger_sim.h"
#include "toolkit/win32/win32_backend.h"
#include "ui/program.h"

namespace {

// How long the program's start waits for the simulator's buddy list.
constexpr DWORD kSignOnWaitMs = 5000;
constexpr DWORD kSignOnPollMs = 20;

// The command line without the program's own name.
std::string_view Arguments(std::string_view line) {
  std::size_t at = 0;
  if (!line.empty() && line[0] == '"') {
    at = line.find('"', 1);
    at = at == std::string_view::npos ? line.size() : at + 1;
  } else {
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
  }
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  return line.substr(at);
}

void WaitForSignOn(wsys::WindowSystem& windows) {
  const automation::MessengerWindows messenger(windows);
  const DWORD start = ::GetTickCount();
  while (!messenger.BuddyList() && ::GetTickCount() - start < kSignOnWaitMs) ::Sleep(kSignOnPollMs);
}

}  // namespace

int main() {
  messenger_sim::MessengerSimOptions options;
  std::string error;
  if (!messenger_sim::ParseMessengerSimOptions(Arguments(::GetCommandLineA()), options, error)) {
    std::fprintf(stderr, "animator-host: %s\n\n%s", error.c_str(), messenger_sim::MessengerSimUsage().c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(messenger_sim::MessengerSimUsage().c_str(), stdout);
    return 0;
  }

  messenger_sim::MessengerSimThread messenger = messenger_sim::StartMessengerSimulatorThread(options);
  wsys::User32WindowSystem windows;
  // Signed on from the start, unless asked to sign on later.
  if (options.signOnAfterMs == 0) WaitForSignOn(windows);

  int exitCode = 0;
  try {
    toolkit::win32::Win32Backend backend;
    exitCode = ui::RunProgram(backend, windows);
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "animator-host: the program failed: %s\n", fault.what());
    exitCode = 1;
  }
  messenger_sim::StopMessengerSimulatorThread(messenger);
  return exitCode;
}
