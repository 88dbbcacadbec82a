// Custom animation names with characters of the 8-bit code page (é, ü, ß, €)
// become Windows file names as the user typed them, and come back from the
// file list the same: saved, listed and loaded through the Windows file
// system (run under Wine in CI).
#include <windows.h>

#include <cstdio>
#include <string>

#include "ui/custom_animation_store.h"
#include "ui/main/animation_selection.h"
#include "platform/file_io.h"
#include "toolkit/application.h"
#include "toolkit/headless/headless_backend.h"
#include "ui/main/main_form.h"
#include "check.h"

namespace {

using check::Check;



}  // namespace

int main() {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = std::string(temp) + "animator-names-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(folder.c_str(), nullptr);

  toolkit::HeadlessBackend backend;
  backend.SetProgramFolder(folder);
  toolkit::Application app(backend);
  ui::MainForm mainForm(app);

  const std::string name = "Caf\xE9 M\xFC\xDF" "e \x80";  // "Café Müße €" in Windows-1252
  try {
    const bool written =
        platform::WriteFileReplacing(ui::CustomAnimationPath(app, name), "ab\r\nAB\r\n");
    Check(written, "saved under an accented name");

    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA((folder + "\\*.faf").c_str(), &found);
    Check(search != INVALID_HANDLE_VALUE && std::string(found.cFileName) == name + ".faf",
          "the ANSI file name is the name as typed");
    if (search != INVALID_HANDLE_VALUE) FindClose(search);

    mainForm.customFiles.SetPath(folder);
    ui::FillAnimationList(mainForm);
    Check(mainForm.animationList.ListCount() == 11 && mainForm.animationList.List(10) == name, "listed under the same name");

    ui::WireAnimationList(mainForm);
    mainForm.animationList.SetListIndex(10);
    Check(mainForm.framesList.ListCount() == 2 && mainForm.framesList.List(1) == "AB", "its frames load back");
    Check(backend.MessageBoxes().empty(), "no message box");
  } catch (const std::exception& error) {
    Check(false, std::string("no exception: ") + error.what());
  }

  DeleteFileA((folder + "\\" + name + ".faf").c_str());
  RemoveDirectoryA(folder.c_str());
  return check::Summary();
}
