// animator-bench-large [LOAD_SIZES [EDITOR_SIZES]]: the model's own cost of
// large animations on the headless toolkit (no screen, virtual clock):
// loading custom animations of LOAD_SIZES lines, and opening the editor on
// EDITOR_SIZES frames and pressing its OK. Sizes are comma-separated;
// defaults 16000,32000,64000,100000 and 1000,2000,10000. Prints
// "RESULT native_large.<step>_<lines>_s <seconds>" lines.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/large_animations.h"
#include "sim/sim_desktop.h"
#include "sim/sim_messenger.h"
#include "toolkit/application.h"
#include "toolkit/headless/headless_backend.h"

namespace {

void Result(const std::string& name, double ms) {
  // Milliseconds are printed as seconds; 1234.5 ms prints as "1.2345".
  std::printf("RESULT native_large.%s_s %.4f\n", name.c_str(), ms / 1000);
  // Each result is flushed as soon as it is made, so a reader of the pipe keeps the earlier
  // figures even if a later step throws.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<int> loads = bench::ParseSizes(argc > 1 ? argv[1] : "16000,32000,64000,100000");
  const std::vector<int> edits = bench::ParseSizes(argc > 2 ? argv[2] : "1000,2000,10000");
  namespace fs = std::filesystem;
  // The process id keeps the folders of concurrent runs apart.
  const fs::path folder = fs::temp_directory_path() / ("animator-bench-large-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  int status = 0;
  try {
    // The files are written before the Program is built, because the animation list is filled when
    // the program starts.
    for (int lines : loads) bench::WriteLargeAnimation(folder, lines);
    for (int lines : edits) bench::WriteLargeAnimation(folder, lines);

    toolkit::HeadlessBackend backend;
    toolkit::Application app(backend);
    sim::SimDesktop desktop;
    sim::SimMessenger messenger;
    backend.SetProgramFolder(folder.string());
    backend.SetWorld(&desktop);
    // The desktop's clock and its blocking waits run on the headless backend's virtual clock, so a
    // wait advances time instead of sleeping.
    desktop.SetClock([&backend] { return backend.NowMs(); });
    desktop.SetBlockedWait([&backend](std::int64_t ms) { backend.AdvanceClock(ms); });
    messenger.Start(desktop);
    ui::Program program(app, desktop);
    program.Start();
    // Start-up is given 500 ms to settle before the first timed step.
    app.RunFor(500);

    for (int lines : loads) Result("load_" + std::to_string(lines), bench::TimeLoad(program, lines));
    for (int lines : edits) {
      // This untimed load fills the frames list that the editor then opens on.
      bench::TimeLoad(program, lines);
      Result("editor_open_" + std::to_string(lines), bench::TimeEditorOpen(program));
      Result("editor_ok_" + std::to_string(lines), bench::TimeEditorOk(program));
    }
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "animator-bench-large: %s\n", fault.what());
    status = 1;
  } catch (const toolkit::ProgramEnded&) {
    std::fprintf(stderr, "animator-bench-large: the program ended\n");
    status = 1;
  }
  // Cleanup uses the error_code overload, so it cannot throw, and it runs after success and
  // failure alike.
  std::error_code error;
  fs::remove_all(folder, error);
  return status;
}
