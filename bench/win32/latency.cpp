// animator-bench-latency.exe FRAMES OUT_PREFIX: one applied frame, the
// program's format transaction against a straight-line driver that sends
// the same window messages, interleaved frame by frame. Writes the samples
// to OUT_PREFIX-program.txt and OUT_PREFIX-straight.txt.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "automation/format_transaction.h"
#include "automation/messenger_windows.h"
#include "automation/transaction_host.h"
#include "bench/win32/bench_common.h"
#include "toolkit/application.h"
#include "toolkit/win32/win32_backend.h"

namespace {

using automation::MessengerWindow;
using automation::MessengerWindows;
using bench::PreciseMs;

// The program's side of a transaction with nothing else of the program
// around it: no animation plays, and a frame that fails is counted.
class BareHost final : public automation::TransactionHost {
 public:
  explicit BareHost(toolkit::Application& app) : app_(app) {}
  void Pump() override { app_.DoEvents(); }
  std::int64_t NowMs() override { return app_.Now(); }
  void WaitForEvents(int maxMs) override { app_.WaitForEvents(maxMs); }
  void LetOthersRun(int maxMs) override { app_.Backend().LetOthersRun(maxMs); }
  bool Playing() override { return false; }
  void FormatFailed(automation::FormatFailure) override { ++failures; }

  int failures = 0;

 private:
  toolkit::Application& app_;
};

// The same window messages as the transaction, one after another, with
// nothing in between but the look-ups that wait for the messenger: the
// fastest a frame can go through this messenger on this desktop.
bool StraightFrame(const MessengerWindows& messenger, const std::string& frame) {
  const double deadline = PreciseMs() + automation::kMessengerAnswerTimeoutMs;
  if (!automation::OpenFormatDialog(messenger)) return false;
  while (!messenger.FormatDialog())
    if (PreciseMs() > deadline) return false;
  if (!automation::SetFormatText(messenger, frame)) return false;
  automation::SubmitFormatDialog(messenger);
  MessengerWindow box;
  while (!(box = messenger.FindDialog(automation::kInformationTitle)))
    if (PreciseMs() > deadline) return false;
  // A press posted before the box is on screen can be lost: pressed again
  // every millisecond until the box is gone.
  double pressedAt = -1;
  while (messenger.FindDialog(automation::kInformationTitle)) {
    if (PreciseMs() - pressedAt >= 1.0) {
      messenger.PressFirstButton(box);
      pressedAt = PreciseMs();
    }
    if (PreciseMs() > deadline) return false;
  }
  return true;
}

int Latency(int frames, const std::string& out) {
  messenger_sim::MessengerSimOptions options;
  wsys::User32WindowSystem windows;
  messenger_sim::MessengerSimThread simulator = bench::StartMessenger(options, windows);
  const MessengerWindows messenger(windows);
  if (!messenger.BuddyList()) {
    std::fprintf(stderr, "the simulator did not sign on\n");
    return 1;
  }
  toolkit::win32::Win32Backend backend;
  toolkit::Application app(backend);
  BareHost host(app);
  automation::FormatTransaction transaction(messenger, host);

  const std::string forms[] = {"AB CD", "ab cd", "Ab Cd", "aB cD"};
  for (int i = 0; i < 10; ++i) {  // warm-up
    transaction.ApplyFormat(forms[i % 4]);
    StraightFrame(messenger, forms[(i + 1) % 4]);
  }
  host.failures = 0;
  std::vector<double> program, straight;
  int failures = 0;
  // Interleaved, frame by frame, so that whatever else the machine does
  // meanwhile weighs on both alike.
  for (int i = 0; i < frames; ++i) {
    double start = PreciseMs();
    transaction.ApplyFormat(forms[i % 4]);
    program.push_back(PreciseMs() - start);
    start = PreciseMs();
    if (!StraightFrame(messenger, forms[(i + 2) % 4])) ++failures;
    straight.push_back(PreciseMs() - start);
  }
  messenger_sim::StopMessengerSimulatorThread(simulator);

  using bench::Percentile;
  using bench::Result;
  bench::WriteValues(out + "-program.txt", program);
  bench::WriteValues(out + "-straight.txt", straight);
  Result("latency", "frames", frames);
  Result("latency", "program_median_ms", Percentile(program, 50));
  Result("latency", "program_p99_ms", Percentile(program, 99));
  Result("latency", "straight_median_ms", Percentile(straight, 50));
  Result("latency", "straight_p99_ms", Percentile(straight, 99));
  Result("latency", "ratio_median", Percentile(program, 50) / Percentile(straight, 50));
  Result("latency", "ratio_p99", Percentile(program, 99) / Percentile(straight, 99));
  Result("latency", "program_failures", host.failures);
  Result("latency", "straight_failures", failures);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: animator-bench-latency FRAMES OUT_PREFIX\n", stderr);
    return 2;
  }
  return Latency(std::atoi(argv[1]), argv[2]);
}
