// animator-bench-limit KIND SIZE [FRAME_LENGTH]: the whole program on the
// Win32 backend choosing one custom animation from the list, as the user
// does, once, in a process of its own so that the peak memory printed is
// that choice's:
//   frames FRAMES LENGTH   an animation of FRAMES frames of LENGTH letters
//                          (at the frame limit with the most bytes a file
//                          may have: 200000 81; frames over 16 characters
//                          also take the length check's pass over every
//                          frame, a pump each, and its message box);
//   line-ends BYTES        a file of BYTES bytes of CR LF (16777216: 8.4
//                          million empty lines), which is refused, as an
//                          animation of more frames than the limit is.
// Prints ("RESULT limit_<file>.<figure>") the time until the program is idle again (for a refused file,
// until its message box is up); for frames, the frames drop-down opened,
// scrolled a page at a time, to its end and back, and paged through with
// the keyboard; and the peak working set and pagefile use of the process.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/win32/bench_common.h"
#include "toolkit/application.h"
#include "toolkit/win32/win32_backend.h"
#include "ui/main/animation_selection.h"
#include "ui/main/frames_list.h"

namespace {

constexpr char kName[] = "limit-bench";

void Expect(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

// Letters in changing case, as a person's frames are.
std::string Frame(std::size_t i, std::size_t length) {
  std::string frame(length, 'a');
  for (std::size_t at = 0; at < length; ++at)
    if ((i >> (at % 20)) & 1) frame[at] = 'A';
  return frame;
}

void WriteFile(const std::filesystem::path& file, const std::string& kind, std::size_t size, std::size_t length) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (kind == "frames") {
    for (std::size_t i = 0; i < size; ++i) out << Frame(i, length) << "\r\n";
  } else {
    std::string block;
    while (block.size() < (1u << 20)) block += "\r\n";
    for (std::size_t written = 0; written < size; written += block.size()) out << block;
  }
  Expect(static_cast<bool>(out), "the file could not be written");
}

double Since(double startMs) { return bench::PreciseMs() - startMs; }

// The program's idle turn after the user's action.
void Settle(toolkit::Application& app) { app.WaitForEvents(0); }

// One step in the open drop-down: ms until the list is drawn again and the
// program idle.
template <typename Step>
double Timed(toolkit::Application& app, HWND list, Step step) {
  const double start = bench::PreciseMs();
  step();
  ::RedrawWindow(list, nullptr, nullptr, RDW_UPDATENOW);
  Settle(app);
  return Since(start);
}

// Opens the frames drop-down and moves through it, each step until drawn.
void DropDown(const std::string& prefix, toolkit::win32::Win32Backend& backend, toolkit::Application& app,
              ui::Program& program) {
  HWND combo = reinterpret_cast<HWND>(backend.NativeHandleOf(program.mainForm.framesList));
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  Expect(::GetComboBoxInfo(combo, &info) && info.hwndList, "the frames drop-down has no list");
  HWND list = info.hwndList;

  bench::Result(prefix, "dropdown_open_ms", Timed(app, list, [&] { ::SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0); }));
  Expect(::SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) != 0, "the drop-down did not open");

  std::vector<double> pages;
  for (int i = 0; i < 50; ++i)
    pages.push_back(Timed(app, list, [&] { ::SendMessageA(list, WM_VSCROLL, SB_PAGEDOWN, 0); }));
  bench::Result(prefix, "dropdown_page_down_median_ms", bench::Percentile(pages, 50));
  bench::Result(prefix, "dropdown_page_down_max_ms", bench::Percentile(pages, 100));
  for (const auto& [what, code] : {std::pair{"bottom", SB_BOTTOM}, std::pair{"top", SB_TOP}}) {
    bench::Result(prefix, std::string("dropdown_scroll_to_") + what + "_ms",
                  Timed(app, list, [&] { ::SendMessageA(list, WM_VSCROLL, static_cast<WPARAM>(code), 0); }));
  }
  // A thumb dragged to the middle: the position is 16-bit in the message,
  // so the list's own scroll bar is set as a drag would.
  const auto middle = static_cast<WPARAM>(program.mainForm.framesList.ListCount() / 2);
  bench::Result(prefix, "dropdown_jump_to_middle_ms",
                Timed(app, list, [&] { ::SendMessageA(list, LB_SETTOPINDEX, middle, 0); }));

  // Page Down and End in the open drop-down move the selection: the
  // program's own handler runs for each.
  std::vector<double> keys;
  for (int i = 0; i < 20; ++i) keys.push_back(Timed(app, list, [&] { ::SendMessageA(combo, WM_KEYDOWN, VK_NEXT, 0); }));
  bench::Result(prefix, "dropdown_key_page_down_max_ms", bench::Percentile(keys, 100));
  bench::Result(prefix, "dropdown_key_end_ms", Timed(app, list, [&] { ::SendMessageA(combo, WM_KEYDOWN, VK_END, 0); }));

  bench::Result(prefix, "dropdown_close_ms", Timed(app, list, [&] { ::SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0); }));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: animator-bench-limit frames FRAMES LENGTH | line-ends BYTES\n");
    return 2;
  }
  const std::string kind = argv[1];
  const std::size_t size = static_cast<std::size_t>(std::stoul(argv[2]));
  const std::size_t length = argc > 3 ? static_cast<std::size_t>(std::stoul(argv[3])) : 4;
  // "limit_100000x165", "limit_line_ends_16777216": the figures' names.
  const std::string prefix = kind == "frames" ? "limit_" + std::to_string(size) + "x" + std::to_string(length)
                                              : "limit_line_ends_" + std::to_string(size);
  int status = 0;
  bench::ProgramRun run("");
  toolkit::win32::Win32Backend backend;
  toolkit::Application app(backend);
  const std::filesystem::path file =
      std::filesystem::path(app.ProgramFolder().native()) / (std::string(kName) + ".faf");

  // Closes the message box a refused file brings, noting when it was up,
  // and the one that says frames over 16 characters lost their spaces.
  std::atomic<bool> done{false};
  std::atomic<double> boxUpMs{-1};
  std::thread closer([&] {
    while (!done) {
      if (HWND box = ::FindWindowA("#32770", ui::kUnreadableTitle.data()); box && ::IsWindowVisible(box)) {
        if (boxUpMs < 0) boxUpMs = bench::PreciseMs();
        ::PostMessageA(box, WM_COMMAND, IDOK, 0);
      }
      if (HWND box = ::FindWindowA("#32770", ui::kTooLongTitle.data()); box && ::IsWindowVisible(box))
        ::PostMessageA(box, WM_COMMAND, IDOK, 0);
      ::Sleep(5);
    }
  });
  try {
    WriteFile(file, kind, size, length);
    ui::Program program(app, run.windows);
    program.Start();
    app.RunFor(1000);  // start-up settles
    const PROCESS_MEMORY_COUNTERS_EX before = bench::Memory();
    toolkit::ComboBox& animations = program.mainForm.animationList;
    int position = -1;
    for (int i = 0; i < animations.ListCount(); ++i)
      if (animations.List(i) == kName) position = i;
    Expect(position >= 0, "the animation is not in the list");

    const double start = bench::PreciseMs();
    animations.UserSelect(position);
    Settle(app);
    const double idleMs = Since(start);
    const int frames = program.mainForm.framesList.ListCount();
    if (kind == "frames" && boxUpMs < 0) {
      Expect(frames == static_cast<int>(size), "the frames list has " + std::to_string(frames) + " frames");
      bench::Result(prefix, "choose_s", idleMs / 1000);
      DropDown(prefix, backend, app, program);
    } else {
      Expect(frames == 0 && boxUpMs >= 0, "the file was not refused with a message");
      bench::Result(prefix, "refused_message_up_s", (boxUpMs - start) / 1000);
      bench::Result(prefix, "refused_idle_again_s", idleMs / 1000);
    }
    const PROCESS_MEMORY_COUNTERS_EX memory = bench::Memory();
    bench::Result(prefix, "working_set_before_mb", static_cast<double>(before.WorkingSetSize) / 1048576.0);
    bench::Result(prefix, "peak_working_set_mb", static_cast<double>(memory.PeakWorkingSetSize) / 1048576.0);
    // Wine's "peak" pagefile usage is its current one (it falls again as
    // memory is freed): no peak there.
    bench::Result(prefix, "peak_pagefile_mb",
                  bench::UnderWine() ? bench::kNotMeasured : static_cast<double>(memory.PeakPagefileUsage) / 1048576.0);
    bench::Result(prefix, "pagefile_mb", bench::PagefileMb(memory));
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "animator-bench-limit: %s\n", fault.what());
    status = 1;
  } catch (const toolkit::ProgramEnded&) {
    std::fprintf(stderr, "animator-bench-limit: the program ended\n");
    status = 1;
  }
  done = true;
  closer.join();
  std::error_code error;
  std::filesystem::remove(file, error);
  return status;
}
