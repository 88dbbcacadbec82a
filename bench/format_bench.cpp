// Prints what one frame costs the program on the simulated desktop (window-
// system calls, pump passes, processor and elapsed time) and how fast frames
// are made and stored. Figures only; nothing here passes or fails.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "animation/custom_animation_file.h"
#include "animation/frame_generators.h"
#include "sim/sim_session.h"

namespace {

// The elapsed time of a stretch and the processor time this process spent
// in it (std::clock: every thread's; the bench has one), each per repeat in
// microseconds. Elapsed time also holds whatever else the machine did
// meanwhile; processor time does not.
class Stopwatch {
 public:
  Stopwatch() : wall_(std::chrono::steady_clock::now()), processor_(std::clock()) {}
  double ElapsedUs(int repeats) const {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wall_).count() / repeats;
  }
  // Negative when std::clock could not tell.
  double ProcessorUs(int repeats) const {
    const std::clock_t now = std::clock();
    if (now == static_cast<std::clock_t>(-1) || processor_ == static_cast<std::clock_t>(-1)) return -1;
    return static_cast<double>(now - processor_) * 1e6 / CLOCKS_PER_SEC / repeats;
  }
  // "<processor> of processor, <elapsed> elapsed", in `unit` (1 for
  // microseconds, 1000 for milliseconds).
  std::string Describe(int repeats, double unit, const char* unitName) const {
    const double processor = ProcessorUs(repeats), elapsed = ElapsedUs(repeats);
    char text[96];
    if (processor < 0) {
      std::snprintf(text, sizeof text, "processor time not measured, %.1f %s elapsed", elapsed / unit, unitName);
    } else {
      std::snprintf(text, sizeof text, "%.1f %s of processor, %.1f %s elapsed", processor / unit, unitName,
                    elapsed / unit, unitName);
    }
    return text;
  }

 private:
  std::chrono::steady_clock::time_point wall_;
  std::clock_t processor_;
};

// A simulated messenger that answers every frame the same way, at once.
struct Desk : sim::Session {
  explicit Desk(sim::AnswerRule answer) {
    messenger.Script().answer = answer;
    StartMessenger();
  }
};

void Transactions(const char* label, sim::AnswerRule answer, const std::string& frame) {
  {
    Desk desk(answer);
    desk.RecordCalls();
    desk.transaction.ApplyFormat(frame);
    int calls = 0, pumps = 0;
    for (const std::string& line : desk.Calls()) (line == "pump" ? pumps : calls)++;
    std::printf("%-10s window-system calls %3d, pump passes %2d per frame\n", label, calls, pumps);
  }
  Desk desk(answer);
  constexpr int kRepeats = 2000;
  const Stopwatch stopwatch;
  for (int i = 0; i < kRepeats; ++i) desk.transaction.ApplyFormat(frame);
  std::printf("%-10s %s per frame on the simulated desktop\n", label, stopwatch.Describe(kRepeats, 1, "us").c_str());
}

}  // namespace

int main() {
  std::printf("One frame through the Format Screen Name dialog (messenger answering at once):\n");
  Transactions("accepted", sim::AnswerRule::AlwaysAccept, "AB CD");
  Transactions("refused", sim::AnswerRule::AlwaysRefuse, "AB CD");

  std::printf("\nBuilding frames:\n");
  for (const std::size_t length : {std::size_t{16}, std::size_t{2000}}) {
    const std::string name(length, 'a');
    constexpr int kRepeats = 20;
    std::size_t bytes = 0;
    const Stopwatch stopwatch;
    for (int r = 0; r < kRepeats; ++r)
      for (int k = 1; k <= animation::kBuiltInAnimationCount; ++k)
        for (const std::string& frame : animation::BuiltInFrames(k, name)) bytes += frame.size();
    std::printf("  all ten animations of a %zu-letter name: %s (%zu bytes of frames)\n", length,
                stopwatch.Describe(kRepeats, 1, "us").c_str(), bytes / kRepeats);
  }

  std::printf("\nCustom animation files:\n");
  const std::vector<std::string> frames(100000, "a b c d e f g");
  const Stopwatch stopwatch;
  const std::string bytes = animation::EncodeCustomAnimation(frames);
  const auto decoded = animation::DecodeCustomAnimation(bytes);
  std::printf("  100000 frames encoded and decoded: %s (%zu bytes, %zu frames back)\n",
              stopwatch.Describe(1, 1000, "ms").c_str(), bytes.size(), decoded.size());
  return 0;
}
