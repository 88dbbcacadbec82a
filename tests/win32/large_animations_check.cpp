// Large animations in the whole program on the Win32 backend: 100,000
// frames load, and an editor of 10,000 lines opens and takes its lines with
// OK, each well within a generous bound, and the native controls show the
// model once the program is idle again.
#include <windows.h>

#include <exception>
#include <filesystem>
#include <string>

#include "bench/large_animations.h"
#include "bench/win32/bench_common.h"
#include "check.h"
#include "toolkit/application.h"
#include "toolkit/win32/win32_backend.h"

namespace {

using check::Check;

constexpr int kLoadLines = 100000;
constexpr int kEditorLines = 10000;
// Far above what the work takes, far below what it took when each step
// cost time in proportion to the size already there.
constexpr double kBoundMs = 10000;

std::string Seconds(double ms) { return std::to_string(ms / 1000) + " s"; }

HWND Native(const toolkit::win32::Win32Backend& backend, const toolkit::Control& control) {
  return reinterpret_cast<HWND>(backend.NativeHandleOf(control));
}

void Run(toolkit::win32::Win32Backend& backend, toolkit::Application& app, ui::Program& program) {
  HWND frames = Native(backend, program.mainForm.framesList);

  const double load = bench::TimeLoad(program, kLoadLines);
  Check(load < kBoundMs, "100,000 frames load in " + Seconds(load));
  Check(::SendMessageA(frames, CB_GETCOUNT, 0, 0) == kLoadLines, "and the frames list shows them all");
  Check(::SendMessageA(frames, CB_GETCURSEL, 0, 0) == 0, "with the first selected");

  bench::TimeLoad(program, kEditorLines);
  const double open = bench::TimeEditorOpen(program);
  Check(open < kBoundMs, "an editor of 10,000 lines opens in " + Seconds(open));
  const ui::EditorForm& editor = *program.editorWindow.Form();
  HWND edit = Native(backend, editor.framesText);
  Check(::GetWindowTextLengthA(edit) == static_cast<int>(editor.framesText.Text().size()),
        "and its box shows the whole text");

  app.RunFor(200);
  const double ok = bench::TimeEditorOk(program);
  Check(ok < kBoundMs, "its OK takes the 10,000 lines in " + Seconds(ok));
  Check(::SendMessageA(frames, CB_GETCOUNT, 0, 0) == kEditorLines, "and the frames list shows them");
}

}  // namespace

int main() {
  bench::ProgramRun run("");
  toolkit::win32::Win32Backend backend;
  toolkit::Application app(backend);
  const std::filesystem::path folder(app.ProgramFolder().native());
  try {
    bench::WriteLargeAnimation(folder, kLoadLines);
    bench::WriteLargeAnimation(folder, kEditorLines);
    ui::Program program(app, run.windows);
    program.Start();
    app.RunFor(500);
    Run(backend, app, program);
  } catch (const std::exception& fault) {
    Check(false, std::string("no step fails: ") + fault.what());
  } catch (const toolkit::ProgramEnded&) {
    Check(false, "the program does not end");
  }
  bench::RemoveLargeAnimation(folder, kLoadLines);
  bench::RemoveLargeAnimation(folder, kEditorLines);
  return check::Summary();
}
