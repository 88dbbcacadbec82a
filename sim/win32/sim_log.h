// The simulator's clock and its event log (format: see messenger_sim.h).
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace messenger_sim {

// Milliseconds since the simulator started.
class SimClock {
 public:
  SimClock() : start_(std::chrono::steady_clock::now()) {}
  std::int64_t NowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
  }
  double NowFineMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

class SimLog {
 public:
  explicit SimLog(const SimClock& clock) : clock_(clock) {}
  ~SimLog();
  SimLog(const SimLog&) = delete;
  SimLog& operator=(const SimLog&) = delete;

  // Starts a new file; false when it cannot be written. Without a file
  // every line is dropped. `fineTimes`: times with three decimals.
  bool Open(const std::string& path, bool fineTimes = false);

  // "<ms> <event>[ <text>]", flushed at once: readers watch the file while
  // the simulator runs.
  void Write(std::string_view event, std::optional<std::string_view> text = std::nullopt);

  // "<ms> visible <window> <ms>|never-shown".
  void WriteVisible(std::string_view window, std::optional<std::int64_t> visibleMs);

 private:
  const SimClock& clock_;
  std::FILE* file_ = nullptr;
  bool fineTimes_ = false;
};

}  // namespace messenger_sim
