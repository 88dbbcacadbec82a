/*
 * Implements the figures and helpers shared by the Windows benchmarks, using the performance
 * counter, GetProcessTimes, GetThreadTimes and GetProcessMemoryInfo. A figure that cannot be had
 * becomes kNotMeasured (NaN), and Result prints it as "not measured". ProgramRun starts the
 * simulator in its constructor and stops it in its destructor. CostMeter reads the clocks when
 * constructed; Stop stores the differences and the memory counters, and Print reports them.
 */
#include "bench/win32/bench_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "automation/messenger_windows.h"

namespace bench {
namespace {

// A FILETIME counts 100-ns units, 10000 per millisecond; for example, 25,000,000 units is 2500 ms.
double FileTimeMs(const FILETIME& time) {
  return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime) /
         10000.0;
}

double Mb(std::size_t bytes) { return static_cast<double>(bytes) / 1048576.0; }

}  // namespace

bool Measured(double figure) { return !std::isnan(figure); }

bool UnderWine() {
  // The check runs once, on first use; ntdll exports wine_get_version only under Wine.
  static const bool wine = [] {
    const HMODULE ntdll = ::GetModuleHandleA("ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
  }();
  return wine;
}

double PreciseMs() {
  // The counter's frequency is fixed while the system runs, so it is read once.
  static const double frequency = [] {
    LARGE_INTEGER f;
    ::QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER now;
  ::QueryPerformanceCounter(&now);
  // For example, a count of 50,000,000 at 10,000,000 per second is 5000 ms; only differences
  // between two readings mean anything.
  return static_cast<double>(now.QuadPart) * 1000.0 / frequency;
}

double ProcessCpuMs() {
  FILETIME created, exited, kernel, user;
  ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
  // Kernel and user time are added together, so system calls made for the process count as its CPU
  // time.
  return FileTimeMs(kernel) + FileTimeMs(user);
}

double ThreadCpuMs() {
  FILETIME created, exited, kernel, user;
  ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernel, &user);
  return FileTimeMs(kernel) + FileTimeMs(user);
}

PROCESS_MEMORY_COUNTERS_EX Memory() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  // cb must be set to the size of the EX struct for the call to fill PrivateUsage.
  counters.cb = sizeof counters;
  ::GetProcessMemoryInfo(::GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                         sizeof counters);
  return counters;
}

// A running process always has private bytes: none is Wine's 0.
double PrivateMb(const PROCESS_MEMORY_COUNTERS_EX& memory) {
  return memory.PrivateUsage > 0 ? Mb(memory.PrivateUsage) : kNotMeasured;
}

double PagefileMb(const PROCESS_MEMORY_COUNTERS_EX& memory) {
  return memory.PagefileUsage > 0 ? Mb(memory.PagefileUsage) : kNotMeasured;
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return kNotMeasured;
  std::sort(values.begin(), values.end());
  // This takes the nearest rank after sorting a copy; for example, with 5 values, p = 50 picks
  // index 2 and p = 99 picks round(3.96) = 4.
  const auto at = static_cast<std::size_t>(p / 100.0 * static_cast<double>(values.size() - 1) + 0.5);
  // The min keeps a p above 100 on the last value.
  return values[std::min(at, values.size() - 1)];
}

double Mean(const std::vector<double>& values) {
  if (values.empty()) return kNotMeasured;
  double sum = 0;
  for (double v : values) sum += v;
  return sum / static_cast<double>(values.size());
}

void Result(const std::string& prefix, const std::string& name, double value) {
  if (Measured(value)) {
    std::printf("RESULT %s.%s %.3f\n", prefix.c_str(), name.c_str(), value);
  } else {
    std::printf("RESULT %s.%s not measured\n", prefix.c_str(), name.c_str());
  }
  std::fflush(stdout);
}

void Note(const std::string& text) {
  std::printf("# %s\n", text.c_str());
  std::fflush(stdout);
}

void WriteValues(const std::string& path, const std::vector<double>& values) {
  std::ofstream out(path);
  for (double v : values) out << v << '\n';
}

int CountLogLines(const std::string& logPath, const std::string& event) {
  std::ifstream in(logPath);
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string at, name;
    // A line with fewer than two fields is not counted.
    if (fields >> at >> name && name == event) ++count;
  }
  return count;
}

messenger_sim::MessengerSimThread StartMessenger(const messenger_sim::MessengerSimOptions& options,
                                                 wsys::WindowSystem& windows) {
  messenger_sim::MessengerSimThread thread = messenger_sim::StartMessengerSimulatorThread(options);
  const automation::MessengerWindows messenger(windows);
  const double start = PreciseMs();
  while (!messenger.BuddyList() && PreciseMs() - start < 10000) ::Sleep(10);
  return thread;
}

// options is taken by value, so setting logFile changes only this copy.
ProgramRun::ProgramRun(const std::string& logPath, messenger_sim::MessengerSimOptions options) {
  options.logFile = logPath;
  // windows is declared before simulator, so it is already constructed when StartMessenger uses
  // it.
  simulator = StartMessenger(options, windows);
}

ProgramRun::~ProgramRun() { messenger_sim::StopMessengerSimulatorThread(simulator); }

void SetSpeed(ui::Program& program, int speed) {
  program.mainForm.speedSlider.SetValue(speed);
  program.mainForm.speedBox.SetText(std::to_string(speed));
}

// The initializers run in the order the members are declared, which is also the order of the
// readings.
CostMeter::CostMeter() : wall0_(PreciseMs()), process0_(ProcessCpuMs()), thread0_(ThreadCpuMs()) {}

void CostMeter::Stop() {
  wallMs_ = PreciseMs() - wall0_;
  processMs_ = ProcessCpuMs() - process0_;
  threadMs_ = ThreadCpuMs() - thread0_;
  memory_ = Memory();
}

void CostMeter::Print(const std::string& name) const {
  Result(name, "seconds", wallMs_ / 1000);
  // Called before Stop, wallMs_ is 0 and 0/0 is NaN, so both CPU shares print as not measured. The
  // process share can exceed 100 when several threads are busy.
  Result(name, "program_thread_cpu_pct", 100 * threadMs_ / wallMs_);
  Result(name, "process_cpu_pct", 100 * processMs_ / wallMs_);
  Result(name, "peak_working_set_mb", Mb(memory_.PeakWorkingSetSize));
  Result(name, "private_mb", PrivateMb(memory_));
  Result(name, "pagefile_mb", PagefileMb(memory_));
}

}  // namespace bench
