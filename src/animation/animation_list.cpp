/*
 * Builds the texts of the animation list: one entry per built-in animation, named "Animation" and
 * its number, then one per custom file in the order given, its name with the extension cut off.
 */
#include "animation/animation_list.h"

#include <algorithm>

#include "animation/custom_animation_file.h"
#include "animation/frame_generators.h"

namespace animation {

std::vector<std::string> AnimationListEntries(const std::vector<std::string>& customFileNames) {
  std::vector<std::string> entries;
  entries.reserve(kBuiltInAnimationCount + customFileNames.size());
  for (int k = 1; k <= kBuiltInAnimationCount; ++k) entries.push_back("Animation " + std::to_string(k));
  for (const std::string& fileName : customFileNames) {
    // The listing matches "*.faf", so the last four characters are the extension.
    const std::size_t extension = std::min(fileName.size(), kCustomAnimationExtension.size());
    // "wave.faf" loses four characters and becomes "wave"; a name shorter than the extension, such
    // as "faf", becomes empty instead of wrapping the size.
    entries.push_back(fileName.substr(0, fileName.size() - extension));
  }
  return entries;
}

}  // namespace animation
