// animator-bench-floor.exe: what a Wine process with the simulator's
// windows and no program takes: the floor under the program's working set.
#include "bench/win32/bench_common.h"

int main() {
  messenger_sim::MessengerSimOptions options;
  wsys::User32WindowSystem windows;
  messenger_sim::MessengerSimThread simulator = bench::StartMessenger(options, windows);
  ::Sleep(2000);
  const PROCESS_MEMORY_COUNTERS_EX memory = bench::Memory();
  messenger_sim::StopMessengerSimulatorThread(simulator);
  bench::Result("floor", "peak_working_set_mb", static_cast<double>(memory.PeakWorkingSetSize) / 1048576.0);
  return 0;
}
