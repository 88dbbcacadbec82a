// The messenger's rule for a submitted display form, shared by the native
// simulator and the Win32 one so that both refuse exactly the same frames.
// Header-only: each simulator's build reaches it from the source root.
#pragma once

#include <cstddef>
#include <string_view>

#include "text/ansi_text.h"

namespace messenger_rule {

// The longest display form the messenger takes, spaces included.
inline constexpr std::size_t kMaxFormLength = 16;

// The same name once lower-cased and without spaces (a tab is not a space
// here), and not too long.
inline bool Accepts(std::string_view screenName, std::string_view form) {
  return form.size() <= kMaxFormLength && text::Normalise(form) == text::Normalise(screenName);
}

}  // namespace messenger_rule
