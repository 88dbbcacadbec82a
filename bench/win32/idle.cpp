// animator-bench-idle.exe SECONDS OUT_PREFIX: the whole program signed on
// and not playing, for SECONDS: what it costs while it waits.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/win32/bench_common.h"
#include "toolkit/application.h"
#include "toolkit/win32/win32_backend.h"

namespace {

int Idle(int seconds, const std::string& out) {
  bench::ProgramRun run(out + "-sim.log");
  toolkit::win32::Win32Backend backend;
  toolkit::Application app(backend);
  ui::Program program(app, run.windows);
  try {
    program.Start();
    app.RunFor(1000);  // start-up settles
    bench::SetSpeed(program, 10);
    bench::CostMeter cost;
    app.RunFor(static_cast<std::int64_t>(seconds) * 1000);
    cost.Stop();
    app.RunFor(500);
    cost.Print("idle");
  } catch (const toolkit::ProgramEnded&) {
    std::fprintf(stderr, "the program ended early\n");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: animator-bench-idle SECONDS OUT_PREFIX\n", stderr);
    return 2;
  }
  return Idle(std::atoi(argv[1]), argv[2]);
}
