// What the Windows benchmarks and the soak share: the messenger simulator
// on a second thread of the process, the program beside it, timing and
// memory figures, and "RESULT <name> <value>" lines for scripts/bench.sh.
#pragma once

#include <windows.h>

#include <psapi.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/win32/user32_window_system.h"
#include "sim/win32/messenger_sim.h"
#include "ui/program.h"

namespace bench {

// ---------------------------------------------------------------- figures

// A figure that could not be measured (what Wine does not give, a
// percentile of no samples): printed as "not measured", never as a number,
// and whatever is computed from it is not measured either, as NaN carries
// through arithmetic.
inline constexpr double kNotMeasured = std::numeric_limits<double>::quiet_NaN();
bool Measured(double figure);

// Whether this process runs under Wine, which fills some figures
// differently from Windows.
bool UnderWine();

// Milliseconds from the performance counter.
double PreciseMs();
double ProcessCpuMs();
double ThreadCpuMs();  // the calling thread's
PROCESS_MEMORY_COUNTERS_EX Memory();
// Private bytes in MB; Wine does not give them.
double PrivateMb(const PROCESS_MEMORY_COUNTERS_EX& memory);
// The pagefile usage in MB: on Windows the memory committed to the process
// (its private bytes again), under Wine its anonymous resident memory and
// swap from /proc: each grows with a leak of the heap.
double PagefileMb(const PROCESS_MEMORY_COUNTERS_EX& memory);

// Of no values: not measured.
double Percentile(std::vector<double> values, double p);
double Mean(const std::vector<double>& values);

// "RESULT <prefix>.<name> <value>", or "... not measured", flushed at once.
void Result(const std::string& prefix, const std::string& name, double value);
// "# <text>", flushed at once.
void Note(const std::string& text);
// One value a line, for the plots.
void WriteValues(const std::string& path, const std::vector<double>& values);

// Lines of the simulator's log whose event (second field) is `event`.
int CountLogLines(const std::string& logPath, const std::string& event);

// ---------------------------------------------------------------- messenger

// Starts the simulator and waits (up to 10 s) until the program could find
// its buddy list.
messenger_sim::MessengerSimThread StartMessenger(const messenger_sim::MessengerSimOptions& options,
                                                 wsys::WindowSystem& windows);

// The simulator, logging to `logPath`, for the length of a run of the
// whole program; stopped at the end unless stopped before.
struct ProgramRun {
  explicit ProgramRun(const std::string& logPath, messenger_sim::MessengerSimOptions options = {});
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  wsys::User32WindowSystem windows;
  messenger_sim::MessengerSimThread simulator;
};

// As the user sets it: the slider and the box beside it.
void SetSpeed(ui::Program& program, int speed);

// What a stretch of a run cost, from Start to Stop.
class CostMeter {
 public:
  CostMeter();
  void Stop();
  double StartMs() const { return wall0_; }  // on PreciseMs()'s clock
  // "<name>.seconds", the program thread's and the process's CPU share,
  // the peak working set, the private bytes and the pagefile usage at Stop.
  void Print(const std::string& name) const;

 private:
  double wall0_, process0_, thread0_;
  double wallMs_ = 0, processMs_ = 0, threadMs_ = 0;
  PROCESS_MEMORY_COUNTERS_EX memory_{};
};

}  // namespace bench
