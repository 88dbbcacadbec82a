// The custom animation editor's line handling with arbitrary text: Save,
// Add reverse and OK, clicked in the whole program on the headless toolkit
// beside the simulated messenger.
//
// Input: the text typed into the editor, 4 KB at most. When one of the first
// 41 bytes is a NUL, what comes before the first NUL is typed into the
// screen-name box first, and the editor's text is the rest.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "animation/animation_list.h"
#include "ui/main/animation_selection.h"
#include "ui/main/frames_list.h"
#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "sim/sim_desktop.h"
#include "sim/sim_messenger.h"
#include "text/ansi_text.h"
#include "toolkit/application.h"
#include "toolkit/headless/headless_backend.h"
#include "ui/dialogs/editor_window.h"
#include "ui/program.h"

namespace {

using fuzz::Check;
using fuzz::CheckEqual;
using fuzz::Shown;
using Lines = std::vector<std::string>;

constexpr std::size_t kMaxInput = 4096;
constexpr std::string_view kSaveName = "fz";
constexpr std::string_view kCrLf = "\r\n";

// One program folder for the whole run, emptied before each input.
const fuzz::TempFolder& Folder() {
  static const fuzz::TempFolder folder;
  return folder;
}

// The whole program, new for each input, as the program tests set it up.
struct Harness {
  Harness() {
    backend.SetProgramFolder(Folder().Path().string());
    backend.SetWorld(&desktop);
    desktop.SetClock([this] { return backend.NowMs(); });
    desktop.SetBlockedWait([this](std::int64_t ms) { backend.AdvanceClock(ms); });
    messenger.Start(desktop);
    program = std::make_unique<ui::Program>(app, desktop);
    Guard([&] { program->Start(); });
  }

  template <typename Action>
  void Guard(Action action) {
    try {
      action();
    } catch (const toolkit::ProgramEnded&) {
      fuzz::Fail("the program ended");
    }
  }

  ui::MainForm& Main() { return program->mainForm; }
  ui::EditorForm* Editor() { return program->editorWindow.Form(); }
  ui::EditorForm& OpenEditor() {
    Check(Editor() != nullptr, "the editor is not open");
    return *Editor();
  }
  void Click(toolkit::Label ui::EditorForm::*button) {
    Guard([&] { (OpenEditor().*button).UserClick(); });
  }

  toolkit::HeadlessBackend backend;
  toolkit::Application app{backend};
  sim::SimDesktop desktop;
  sim::SimMessenger messenger;
  std::unique_ptr<ui::Program> program;
};

std::string EachEndedByCrLf(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + std::string(kCrLf);
  return text;
}

void CheckSave(Harness& h, const std::string& text, const Lines& lines) {
  const std::size_t listed = h.Main().animationList.Items().size();
  h.backend.QueueInputBoxAnswer(std::string(kSaveName));
  h.Click(&ui::EditorForm::saveButton);
  CheckEqual(Folder().Read(std::string(kSaveName) + ".faf"), EachEndedByCrLf(lines), "saved file");
  Check(h.backend.MessageBoxes().empty(), "a message box at Save");
  Check(h.Main().animationList.Items().size() == listed + 1 && h.Main().animationList.Items().back() == kSaveName,
        "the saved animation is not listed last");
  CheckEqual(h.OpenEditor().framesText.Text(), text, "editor text after Save");

  // Chosen from the animation list, the saved file gives the lines back as
  // frames; when one of them is too long for the messenger, every frame
  // loses its spaces, with one message. A lone LF in a line is a line end
  // to the file reader (files from other editors), so such a line cannot
  // come back as one frame.
  // A first line that starts with a UTF-8 byte-order mark loses it: the
  // reader skips one at the file's start.
  for (const std::string& line : lines)
    if (line.find('\n') != std::string::npos) return;
  if (!lines.empty() && lines.front().starts_with("\xEF\xBB\xBF")) return;
  const std::size_t index = h.Main().animationList.Items().size() - 1;
  h.Guard([&] { h.Main().animationList.UserSelect(static_cast<int>(index)); });
  // A NUL byte (which a Windows edit box cannot hold, but the model's can)
  // makes the file one the reader refuses: no frames, and one box.
  bool nul = false;
  for (const std::string& line : lines) nul = nul || line.find('\0') != std::string::npos;
  if (nul) {
    Check(h.Main().framesList.Items().empty(), "frames loaded from a saved animation with a NUL byte");
    const auto& boxes = h.backend.MessageBoxes();
    Check(boxes.size() == 1 && boxes[0].text == ui::UnreadableText(kSaveName),
          "not one unreadable box for a saved animation with a NUL byte");
    h.backend.ClearMessageBoxes();
    return;
  }
  Lines loaded = lines;
  bool tooLong = false;
  for (const std::string& line : lines) tooLong = tooLong || line.size() >= animation::kTooLongFrameLength;
  if (tooLong)
    for (std::string& frame : loaded) frame = text::RemoveSpaces(frame);
  CheckEqual(h.Main().framesList.Items(), loaded, "frames of the saved animation");
  Check(h.Main().framesList.ListIndex() == (lines.empty() ? -1 : 0), "selected frame of the saved animation");
  const auto& boxes = h.backend.MessageBoxes();
  Check(tooLong ? boxes.size() == 1 && boxes[0].text == ui::kTooLongText : boxes.empty(),
        "message boxes at choosing the saved animation");
  h.backend.ClearMessageBoxes();
}

void CheckAddReverse(Harness& h, const std::string& text, const Lines& lines) {
  h.OpenEditor().framesText.UserType(text);
  h.Click(&ui::EditorForm::addReverseButton);
  std::string expected = text;
  if (!lines.empty()) {
    if (!expected.ends_with(kCrLf)) expected += kCrLf;
    expected += EachEndedByCrLf(Lines(lines.rbegin(), lines.rend()));
  }
  CheckEqual(h.OpenEditor().framesText.Text(), expected, "text after Add reverse");
  Check(h.backend.MessageBoxes().empty(), "a message box at Add reverse");
}

void CheckOk(Harness& h, const std::string& text, const Lines& lines) {
  h.OpenEditor().framesText.UserType(text);
  const std::string box = text::Normalise(h.Main().screenNameBox.Text());
  bool warns = false;
  for (const std::string& line : lines) warns = warns || text::Normalise(line) != box;
  h.Click(&ui::EditorForm::okButton);

  Check(h.Editor() == nullptr, "the editor is still open after OK");
  CheckEqual(h.Main().framesList.Items(), lines, "frames after OK");
  Check(h.Main().framesList.ListIndex() == (lines.empty() ? -1 : 0), "selected frame after OK");
  const auto& boxes = h.backend.MessageBoxes();
  if (warns) {
    Check(boxes.size() == 1 && boxes[0].text == ui::kEditorWarningText, "not exactly one warning after OK");
  } else {
    Check(boxes.empty(), "a message box after OK with every line the screen name");
  }
  // Opened again, the editor shows the frames one a line.
  h.Guard([&] { h.Main().customAnimationButton.UserClick(); });
  CheckEqual(h.OpenEditor().framesText.Text(), EachEndedByCrLf(lines), "editor text when opened after OK");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return -1;  // not added to the corpus
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string box;
  bool typeBox = false;
  if (const std::size_t nul = text.find('\0'); nul != std::string::npos && nul <= 40) {
    box = text.substr(0, nul);
    text.erase(0, nul + 1);
    typeBox = true;
  }
  const Lines lines = fuzz::NonEmpty(fuzz::CrLfLines(text));

  Folder().Empty();
  Harness h;
  if (typeBox) h.Main().screenNameBox.UserType(box);
  h.Guard([&] { h.Main().customAnimationButton.UserClick(); });
  h.OpenEditor().framesText.UserType(text);

  CheckSave(h, text, lines);
  CheckAddReverse(h, text, lines);
  CheckOk(h, text, lines);
  return 0;
}
