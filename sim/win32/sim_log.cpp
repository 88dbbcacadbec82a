/*
 * Writes the simulator's event log. Each Write builds one whole line, stamped from the shared
 * clock, and flushes it at once; WriteVisible only formats its fields and passes them through
 * Write. Until Open succeeds, every call does nothing.
 */
#include "sim/win32/sim_log.h"

namespace messenger_sim {

SimLog::~SimLog() {
  if (file_) std::fclose(file_);
}

bool SimLog::Open(const std::string& path, bool fineTimes) {
  // Opening again closes the last file. "wb" empties the file, so each run starts fresh, and
  // binary mode keeps "\n" from becoming CRLF on Windows.
  if (file_) std::fclose(file_);
  fineTimes_ = fineTimes;
  file_ = std::fopen(path.c_str(), "wb");
  return file_ != nullptr;
}

void SimLog::Write(std::string_view event, std::optional<std::string_view> text) {
  if (!file_) return;
  std::string line;
  if (fineTimes_) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f", clock_.NowFineMs());
    line = stamp;
  } else {
    line = std::to_string(clock_.NowMs());
  }
  line += ' ';
  line += event;
  if (text) {
    line += ' ';
    // One event a line, whatever the text holds.
    for (const char c : *text) line += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
  }
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fflush(file_);
}

void SimLog::WriteVisible(std::string_view window, std::optional<std::int64_t> visibleMs) {
  std::string fields(window);
  fields += ' ';
  fields += visibleMs ? std::to_string(*visibleMs) : "never-shown";
  Write("visible", fields);
}

}  // namespace messenger_sim
