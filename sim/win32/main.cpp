// messenger-sim.exe: the messenger simulator as a program of its own.
#include <windows.h>

#include <cstdio>
#include <string>

#include "sim/win32/messenger_sim.h"

namespace {

// A windowed program started from Explorer has no stderr to write to.
void Tell(const std::string& text, bool error) {
  const HANDLE stream = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  if (stream && stream != INVALID_HANDLE_VALUE) {
    std::fputs(text.c_str(), error ? stderr : stdout);
    return;
  }
  MessageBoxA(nullptr, text.c_str(), "messenger-sim", error ? MB_ICONERROR : MB_ICONINFORMATION);
}

}  // namespace

int main(int argc, char* argv[]) {
  messenger_sim::MessengerSimOptions options;
  std::string error;
  if (!messenger_sim::ParseMessengerSimOptions(argc, argv, options, error)) {
    Tell("messenger-sim: " + error + "\n\n" + messenger_sim::MessengerSimUsage(), true);
    return 2;
  }
  if (options.help) {
    Tell(messenger_sim::MessengerSimUsage(), false);
    return 0;
  }
  return messenger_sim::RunMessengerSimulator(options);
}
