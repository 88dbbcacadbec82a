/*
 * Fills the file list from a folder listing filtered by a suffix pattern, sorts it without regard
 * to case, and serves entries by index with a range check.
 */
#include "toolkit/file_list_box.h"

#include <algorithm>

#include "text/ansi_text.h"
#include "platform/file_listing.h"

namespace toolkit {
namespace {

// "*.faf" matches every name ending in ".faf", in any letter case, as the
// Windows file system compares names.
bool Matches(const std::string& name, const std::string& pattern) {
  // A leading '*' is dropped, so "*.faf" gives ".faf" and "Map.FAF" matches; a pattern without '*'
  // is used whole as the suffix.
  const std::string suffix = pattern.rfind('*', 0) == 0 ? pattern.substr(1) : pattern;
  // Without this, the size difference below would wrap around and substr would throw.
  if (name.size() < suffix.size()) return false;
  return text::Lower(name.substr(name.size() - suffix.size())) == text::Lower(suffix);
}

}  // namespace

void FileListBox::SetPath(platform::Path folder) {
  path_ = std::move(folder);
  names_.clear();
  for (std::string& name : platform::ListFileNames(path_))
    if (Matches(name, pattern_)) names_.push_back(std::move(name));
  // std::sort is not stable, so names that differ only in case have no set order.
  std::sort(names_.begin(), names_.end(),
            [](const std::string& a, const std::string& b) { return text::Lower(a) < text::Lower(b); });
  Changed(Property::Path);
}

const std::string& FileListBox::List(int index) const {
  if (index < 0 || index >= ListCount())
    throw ToolkitError("file list index " + std::to_string(index) + " is out of range");
  return names_[static_cast<std::size_t>(index)];
}

}  // namespace toolkit
