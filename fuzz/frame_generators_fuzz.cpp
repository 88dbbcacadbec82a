// The ten built-in animations for arbitrary screen-name boxes: how many
// frames, how long each, and that each is the working name (the box without
// its spaces) with only its case changed or only spaces put in.
//
// Input: the screen-name box, 256 bytes at most (the frames of some
// animations grow with the square of the name's length).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "animation/frame_generators.h"
#include "fuzz_check.h"
#include "text/ansi_text.h"
#include "toolkit/application.h"
#include "toolkit/headless/headless_backend.h"
#include "ui/main/frames_list.h"
#include "ui/main/main_form.h"

namespace {

using fuzz::Check;
using fuzz::CheckEqual;
using fuzz::Shown;

constexpr std::size_t kMaxInput = 256;

// How frame `i` (from 1) of a generator is made from the working name `w`:
// the characters before `split`, then `spaces` spaces, then the rest, each
// character in upper case where `upper` says so and in lower case elsewhere.
struct Shape {
  std::size_t split = 0;
  std::size_t spaces = 0;
  std::vector<bool> upper;
};

// For numbers 1 to 10; `n` is the length of the working name.
std::size_t FrameCount(int number, std::size_t n) {
  if (number == 4) return 2;
  if (number == 10) return 4;
  if (number == 3 || number == 6 || number == 8) return n == 0 ? 0 : n - 1;
  return n;  // 1, 2, 5, 7 and 9
}

Shape FrameShape(int number, std::size_t n, std::size_t i) {
  auto upperWhere = [n](auto holds) {
    std::vector<bool> upper(n);
    for (std::size_t j = 0; j < n; ++j) upper[j] = holds(j);
    return upper;
  };
  const std::vector<bool> lower(n, false);
  switch (number) {
    case 1: return {0, 0, upperWhere([&](std::size_t j) { return j < i; })};
    case 2: return {0, 0, upperWhere([&](std::size_t j) { return j >= i; })};
    case 3: return {i, i, lower};
    case 4: return {0, 0, std::vector<bool>(n, i == 2)};
    case 5: return {0, 0, upperWhere([&](std::size_t j) { return j + 1 == i; })};
    case 6: return {i, 1, lower};
    case 7: return {1, i, upperWhere([](std::size_t j) { return j == 0; })};
    case 8: return {n - i, i, lower};
    case 9: return {n - 1, i, lower};
    case 10:
      // lower with the last upper, lower, upper with the last lower, upper
      return {0, 0,
              upperWhere([&](std::size_t j) { return i == 4 || (i == 1 && j + 1 == n) || (i == 3 && j + 1 < n); })};
    default: return {0, 0, lower};
  }
}

bool AddsSpacesOnly(int number) { return number == 3 || number == 6 || number == 7 || number == 8 || number == 9; }

std::string Build(const std::string& w, const Shape& s) {
  std::string frame;
  for (std::size_t j = 0; j < w.size(); ++j) {
    if (j == s.split) frame.append(s.spaces, ' ');
    frame += s.upper[j] ? text::ToUpper(w[j]) : text::ToLower(w[j]);
  }
  if (s.split >= w.size()) frame.append(s.spaces, ' ');
  return frame;
}

void CheckGenerator(int number, std::string_view box, const std::string& w) {
  const std::size_t n = w.size();
  std::string lowered;
  for (char c : w) lowered += text::ToLower(c);
  const std::vector<std::string> frames = animation::BuiltInFrames(number, box);
  auto what = [&] { return "animation " + std::to_string(number) + " for the box " + Shown(box); };

  Check(frames.size() == FrameCount(number, n), [&] {
    return what() + ": " + std::to_string(frames.size()) + " frames for a working name of " + std::to_string(n);
  });
  for (std::size_t i = 1; i <= frames.size(); ++i) {
    const std::string& frame = frames[i - 1];
    auto at = [&] { return what() + ", frame " + std::to_string(i) + " " + Shown(frame); };
    const std::size_t length = number == 3 || number == 7 || number == 8 || number == 9 ? n + i
                               : number == 6                                            ? n + 1
                                                                                        : n;
    Check(frame.size() == length, [&] { return at() + ": length, expected " + std::to_string(length); });
    // Every frame is the screen name to the messenger.
    CheckEqual(text::Normalise(frame), lowered, [&] { return at() + ": normalised"; });
    if (!AddsSpacesOnly(number)) {
      for (std::size_t j = 0; j < n; ++j)
        Check(text::ToLower(frame[j]) == text::ToLower(w[j]), [&] { return at() + ": more than the case changed"; });
    } else {
      Check(text::RemoveSpaces(frame).size() == n, [&] { return at() + ": not the name with spaces put in"; });
    }
    CheckEqual(frame, Build(w, FrameShape(number, n, i)), at);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return -1;  // not added to the corpus
  const std::string box(reinterpret_cast<const char*>(data), size);
  std::string w;
  for (char c : box)
    if (c != ' ') w += c;

  for (int number = 1; number <= animation::kBuiltInAnimationCount; ++number) CheckGenerator(number, box, w);
  for (int number : {0, -1, 11, 1000})
    Check(animation::BuiltInFrames(number, box).empty(),
          [&] { return "frames for animation " + std::to_string(number); });

  // The main window's animations read the box and fill the frames list with
  // the same frames.
  toolkit::HeadlessBackend backend;
  toolkit::Application app{backend};
  ui::MainForm mainForm{app};
  mainForm.screenNameBox.SetText(box);
  const int number = size == 0 ? 1 : data[0] % animation::kBuiltInAnimationCount + 1;
  mainForm.framesList.AddItem("left over");
  ui::BuildAnimation(mainForm, number);
  CheckEqual(mainForm.framesList.Items(), animation::BuiltInFrames(number, box),
             [&] { return "frames list of animation " + std::to_string(number) + " for the box " + Shown(box); });
  return 0;
}
