// Prints what one frame costs the program on the simulated desktop (window-
// system calls, pump passes, processor time) and how fast frames are made
// and stored. Figures only; nothing here passes or fails.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "animation/custom_animation_file.h"
#include "animation/frame_generators.h"
#include "sim/sim_session.h"

namespace {

using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point start, int repeats) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / repeats;
}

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
  const auto start = Clock::now();
  for (int i = 0; i < kRepeats; ++i) desk.transaction.ApplyFormat(frame);
  std::printf("%-10s %.1f us of processor per frame on the simulated desktop\n", label,
              MicrosecondsSince(start, kRepeats));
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
    const auto start = Clock::now();
    for (int r = 0; r < kRepeats; ++r)
      for (int k = 1; k <= animation::kBuiltInAnimationCount; ++k)
        for (const std::string& frame : animation::BuiltInFrames(k, name)) bytes += frame.size();
    std::printf("  all ten animations of a %zu-letter name: %.1f us (%zu bytes of frames)\n", length,
                MicrosecondsSince(start, kRepeats), bytes / kRepeats);
  }

  std::printf("\nCustom animation files:\n");
  const std::vector<std::string> frames(100000, "a b c d e f g");
  const auto start = Clock::now();
  const std::string bytes = animation::EncodeCustomAnimation(frames);
  const auto decoded = animation::DecodeCustomAnimation(bytes);
  std::printf("  100000 frames encoded and decoded: %.1f ms (%zu bytes, %zu frames back)\n",
              MicrosecondsSince(start, 1) / 1000, bytes.size(), decoded.size());
  return 0;
}
