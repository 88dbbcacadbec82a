#include "animation/frame_generators.h"

#include <algorithm>
#include <cstddef>

#include "text/ansi_text.h"

namespace animation {
namespace {

using text::Lower;
using text::Upper;

// The working name with the pieces the frames are made of. Counts are
// size_t throughout: a name of any length gives all its frames.
class WorkingName {
 public:
  explicit WorkingName(std::string_view boxText) : s_(text::RemoveSpaces(boxText)) {}

  std::size_t Size() const { return s_.size(); }
  const std::string& All() const { return s_; }
  // first(k) and last(k); k beyond the name takes the whole name, so that
  // first(n - 1) of an empty name is empty rather than an error.
  std::string First(std::size_t k) const { return s_.substr(0, k); }
  std::string Last(std::size_t k) const { return s_.substr(s_.size() - std::min(k, s_.size())); }
  // char(i), counting from 1.
  std::string Char(std::size_t i) const { return s_.substr(i - 1, 1); }
  // n - 1, and 0 for an empty name.
  std::size_t AllButOne() const { return s_.empty() ? 0 : s_.size() - 1; }

 private:
  std::string s_;
};

std::string Spaces(std::size_t k) { return std::string(k, ' '); }

std::vector<std::string> Frames(int number, const WorkingName& name) {
  const std::size_t n = name.Size();
  std::vector<std::string> frames;
  switch (number) {
    case 1:
      for (std::size_t i = 1; i <= n; ++i) frames.push_back(Upper(name.First(i)) + Lower(name.Last(n - i)));
      break;
    case 2:
      for (std::size_t i = 1; i <= n; ++i) frames.push_back(Lower(name.First(i)) + Upper(name.Last(n - i)));
      break;
    case 3:
      for (std::size_t i = 1; i < n; ++i)
        frames.push_back(Lower(name.First(i)) + Spaces(i) + Lower(name.Last(n - i)));
      break;
    case 4:
      frames.push_back(Lower(name.All()));
      frames.push_back(Upper(name.All()));
      break;
    case 5:
      for (std::size_t i = 1; i <= n; ++i)
        frames.push_back(Lower(name.First(i - 1)) + Upper(name.Char(i)) + Lower(name.Last(n - i)));
      break;
    case 6:
      for (std::size_t i = 1; i < n; ++i) frames.push_back(Lower(name.First(i)) + " " + Lower(name.Last(n - i)));
      break;
    case 7:
      for (std::size_t i = 1; i <= n; ++i)
        frames.push_back(Upper(name.First(1)) + Spaces(i) + Lower(name.Last(n - 1)));
      break;
    case 8:
      for (std::size_t i = 1; i < n; ++i)
        frames.push_back(Lower(name.First(n - i)) + Spaces(i) + Lower(name.Last(i)));
      break;
    case 9:
      for (std::size_t i = 1; i <= n; ++i)
        frames.push_back(Lower(name.First(n - 1)) + Spaces(i) + Lower(name.Last(1)));
      break;
    case 10: {
      // An empty name gives four empty frames, as 4 gives two.
      const std::string head = name.First(name.AllButOne());
      const std::string tail = name.Last(1);
      frames.push_back(Lower(head) + Upper(tail));
      frames.push_back(Lower(name.All()));
      frames.push_back(Upper(head) + Lower(tail));
      frames.push_back(Upper(name.All()));
      break;
    }
    default: break;
  }
  return frames;
}

}  // namespace

std::vector<std::string> BuiltInFrames(int number, std::string_view boxText) {
  return Frames(number, WorkingName(boxText));
}

bool PumpsAfterEachFrame(int number) { return number != 4 && number != 10; }

}  // namespace animation
