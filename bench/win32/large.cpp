// animator-bench-large.exe [LOAD_SIZES [EDITOR_SIZES]]: the whole program on
// the Win32 backend with large animations, as the user waits for them:
// selecting custom animations of LOAD_SIZES lines, and opening the editor
// on EDITOR_SIZES frames and pressing its OK, each until the program is
// idle again with its windows up to date. Sizes are comma-separated;
// defaults 16000,32000,64000,100000 and 1000,2000,10000. The animation
// files are written beside the program and removed at the end.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "bench/large_animations.h"
#include "bench/win32/bench_common.h"
#include "toolkit/application.h"
#include "toolkit/win32/win32_backend.h"

int main(int argc, char** argv) {
  const std::vector<int> loads = bench::ParseSizes(argc > 1 ? argv[1] : "16000,32000,64000,100000");
  const std::vector<int> edits = bench::ParseSizes(argc > 2 ? argv[2] : "1000,2000,10000");
  int status = 0;
  bench::ProgramRun run("");
  toolkit::win32::Win32Backend backend;
  toolkit::Application app(backend);
  const std::filesystem::path folder(app.ProgramFolder().native());
  try {
    for (int lines : loads) bench::WriteLargeAnimation(folder, lines);
    for (int lines : edits) bench::WriteLargeAnimation(folder, lines);
    ui::Program program(app, run.windows);
    program.Start();
    app.RunFor(1000);  // start-up settles
    for (int lines : loads)
      bench::Result("large", "load_" + std::to_string(lines) + "_s", bench::TimeLoad(program, lines) / 1000);
    for (int lines : edits) {
      bench::TimeLoad(program, lines);
      const std::string size = std::to_string(lines);
      bench::Result("large", "editor_open_" + size + "_s", bench::TimeEditorOpen(program) / 1000);
      app.RunFor(200);  // the user looks before pressing OK
      bench::Result("large", "editor_ok_" + size + "_s", bench::TimeEditorOk(program) / 1000);
    }
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "animator-bench-large: %s\n", fault.what());
    status = 1;
  } catch (const toolkit::ProgramEnded&) {
    std::fprintf(stderr, "animator-bench-large: the program ended\n");
    status = 1;
  }
  for (int lines : loads) bench::RemoveLargeAnimation(folder, lines);
  for (int lines : edits) bench::RemoveLargeAnimation(folder, lines);
  return status;
}
