// What the custom animation file targets check of every file: the decode
// and the program's reader on it as a file in a program folder give the
// frames a person reading the file would see, each in time linear in its
// size.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "animation/custom_animation_file.h"
#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "toolkit/application.h"
#include "toolkit/headless/headless_backend.h"
#include "ui/custom_animation_store.h"

namespace fuzz {

// Linear work takes half a microsecond a byte at worst here (a file of
// empty lines, with the sanitizers); the bound leaves room for a loaded
// machine, while work that grows with the square of the size overruns it
// by far on a large file.
inline constexpr double kBoundNsPerByte = 5000;
inline constexpr double kBoundSlackMs = 500;

template <typename Work>
auto Timed(std::string_view what, std::size_t bytes, Work work) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  auto result = work();
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  const double bound = kBoundSlackMs + kBoundNsPerByte * static_cast<double>(bytes) / 1e6;
  Check(ms <= bound, [&] {
    return std::string(what) + " of " + std::to_string(bytes) + " bytes took " + std::to_string(ms) +
           " ms, more than the linear bound of " + std::to_string(bound) + " ms";
  });
  return result;
}

// Every LF ends a line, and one CR right before it belongs to the line end.
inline std::vector<std::string> ExpectedFrames(std::string_view bytes) {
  // A UTF-8 byte-order mark at the start belongs to no frame.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::vector<std::string> frames;
  std::string line;
  for (char c : bytes) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      frames.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!bytes.empty() && bytes.back() != '\n') frames.push_back(line);
  return frames;
}

// The program folder the reader reads from, one for the whole run.
struct Store {
  TempFolder folder;
  toolkit::HeadlessBackend backend;
  toolkit::Application app{backend};
  Store() { backend.SetProgramFolder(folder.Path().string()); }
};

inline Store& TheStore() {
  static Store store;
  return store;
}

// The decode and the program's reader give the frames a person reading the
// file would see, each in time linear in the file; the count of frames
// agrees with them, and the reader refuses a file of more than the most
// frames an animation may have, whole.
inline std::vector<std::string> CheckRead(std::string_view bytes) {
  const std::vector<std::string> frames =
      Timed("decoding", bytes.size(), [&] { return animation::DecodeCustomAnimation(bytes); });
  CheckEqual(frames, ExpectedFrames(bytes), [&] { return "decoded frames of " + Shown(bytes); });
  const std::size_t count = animation::CountCustomAnimationFrames(bytes);
  Check(count == frames.size(), [&] {
    return "counted " + std::to_string(count) + " frames, decoded " + std::to_string(frames.size()) + ": " +
           Shown(bytes);
  });

  Store& store = TheStore();
  store.folder.Write("fz.faf", bytes);
  const ui::CustomAnimationRead read =
      Timed("reading the file", bytes.size(), [&] { return ui::ReadCustomAnimation(store.app, "fz"); });
  if (bytes.find('\0') != std::string_view::npos) {
    Check(read.fault == ui::ReadFault::Unreadable && read.frames.empty(),
          [&] { return "a file with a NUL byte was read: " + Shown(bytes); });
  } else if (frames.size() > ui::kMaxCustomAnimationFrames) {
    Check(read.fault == ui::ReadFault::TooManyFrames && read.frames.empty(), [&] {
      return "a file of " + std::to_string(frames.size()) + " frames was not refused: " + Shown(bytes);
    });
  } else {
    Check(read.fault == ui::ReadFault::None && read.frames == frames,
          [&] { return "the file read differs from its decode: " + Shown(bytes); });
  }
  return frames;
}

}  // namespace fuzz
