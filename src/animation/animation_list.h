// The entries of the animation list: the ten built-in animations, then one
// per custom animation file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace animation {

// From this position on an entry is a custom animation named by its text,
// whatever the text says.
inline constexpr int kFirstCustomPosition = 10;

// Frames of this many characters or more are too long for the messenger.
inline constexpr std::size_t kTooLongFrameLength = 16;

// "Animation 1" to "Animation 10", then each custom file's name without its
// extension, in the order given.
std::vector<std::string> AnimationListEntries(const std::vector<std::string>& customFileNames);

}  // namespace animation
