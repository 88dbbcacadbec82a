/*
 * Writes the large-animation files and times three user steps on a ui::Program. Each step starts a
 * steady clock, drives a control as the user would, lets the application go idle through Settle,
 * stops the clock and only then checks the model, so the checks are not timed. Frame links the
 * writer to the checks: TimeLoad and TimeEditorOpen compare against the last frame that
 * WriteLargeAnimation wrote. TimeEditorOk needs the editor that TimeEditorOpen left open.
 */
#include "bench/large_animations.h"

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "text/lines.h"

namespace bench {
namespace {

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Frame `i`: "ab cd" with its letters' case from the bits of i and the
// space in one of three places.
std::string Frame(int i) {
  std::string letters = "abcd";
  // Only bits 0 to 3 of i pick the case, so the case pattern repeats every 16 frames; for example,
  // i = 5 has bits 0 and 2 set, giving "AbCd".
  for (std::size_t bit = 0; bit < letters.size(); ++bit)
    if (i & (1 << bit)) letters[bit] = static_cast<char>(letters[bit] - 'a' + 'A');
  // The space moves every 16 frames and the whole pattern repeats every 48; for example, i = 5
  // gives (0 % 3) + 1 = 1, so "A bCd", and i = 37 gives "AbC d".
  const std::size_t space = static_cast<std::size_t>((i / 16) % 3) + 1;
  return letters.substr(0, space) + " " + letters.substr(space);
}

void Expect(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

// The end of a step: the program goes idle, as the main loop would after
// the user's action.
void Settle(toolkit::Application& app) { app.WaitForEvents(0); }

}  // namespace

std::string LargeAnimationName(int lines) { return "large-" + std::to_string(lines); }

void WriteLargeAnimation(const std::filesystem::path& folder, int lines) {
  // The file is truncated, so an earlier file of the same name and size is replaced rather than
  // appended to.
  std::ofstream out(folder / (LargeAnimationName(lines) + ".faf"), std::ios::binary | std::ios::trunc);
  for (int i = 0; i < lines; ++i) out << Frame(i) << text::kLineEnd;
  // This is checked once after every line is written, since a failed write leaves the stream's
  // fail state set.
  Expect(static_cast<bool>(out), "could not write " + LargeAnimationName(lines));
}

void RemoveLargeAnimation(const std::filesystem::path& folder, int lines) {
  std::error_code error;
  // The error_code overload means that a missing file or a failed removal is ignored rather than
  // thrown.
  std::filesystem::remove(folder / (LargeAnimationName(lines) + ".faf"), error);
}

double TimeLoad(ui::Program& program, int lines) {
  toolkit::ComboBox& list = program.mainForm.animationList;
  const std::string name = LargeAnimationName(lines);
  int position = -1;
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.List(i) == name) position = i;
  Expect(position >= 0, name + " is not in the animation list");
  const auto start = std::chrono::steady_clock::now();
  list.UserSelect(position);
  Settle(program.app);
  const double ms = MsSince(start);
  const toolkit::ComboBox& frames = program.mainForm.framesList;
  // The count and the last frame together show that the whole file arrived in order.
  Expect(frames.ListCount() == lines && frames.List(lines - 1) == Frame(lines - 1),
         name + ": the frames list has " + std::to_string(frames.ListCount()) + " frames");
  return ms;
}

double TimeEditorOpen(ui::Program& program) {
  const int frames = program.mainForm.framesList.ListCount();
  const auto start = std::chrono::steady_clock::now();
  program.mainForm.customAnimationButton.UserClick();
  Settle(program.app);
  const double ms = MsSince(start);
  const ui::EditorForm* editor = program.editorWindow.Form();
  Expect(editor && editor->Visible(), "the editor did not open");
  const std::string& text = editor->framesText.Text();
  // Every frame is five letters and a space plus "\r\n", exactly 7 bytes, so frames * 7 is the
  // smallest text that can hold them all.
  Expect(text.size() >= static_cast<std::size_t>(frames) * 7 && text.ends_with(Frame(frames - 1) + "\r\n"),
         "the editor does not hold the frames");
  return ms;
}

double TimeEditorOk(ui::Program& program) {
  ui::EditorForm* editor = program.editorWindow.Form();
  Expect(editor != nullptr, "the editor is not open");
  // The lines are counted before the click, because OK closes the editor and Form() is null
  // afterwards.
  const std::size_t lines = text::SplitLines(editor->framesText.Text(), text::LineEnds::CrLf).size();
  const auto start = std::chrono::steady_clock::now();
  editor->okButton.UserClick();
  Settle(program.app);
  const double ms = MsSince(start);
  Expect(program.editorWindow.Form() == nullptr, "the editor is still open");
  Expect(program.mainForm.framesList.ListCount() == static_cast<int>(lines),
         "OK gave " + std::to_string(program.mainForm.framesList.ListCount()) + " frames of " +
             std::to_string(lines) + " lines");
  return ms;
}

std::vector<int> ParseSizes(const std::string& list) {
  std::vector<int> sizes;
  std::size_t at = 0;
  while (at < list.size()) {
    std::size_t end = list.find(',', at);
    if (end == std::string::npos) end = list.size();
    // Empty pieces are skipped, so "16000,,32000," gives {16000, 32000}; a piece that is not a
    // number makes std::stoi throw.
    if (end > at) sizes.push_back(std::stoi(list.substr(at, end - at)));
    at = end + 1;
  }
  return sizes;
}

}  // namespace bench
