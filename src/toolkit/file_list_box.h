// The hidden file list: the names of a folder's files that match a pattern
// of the form "*.ext", each with its extension and without the folder.
#pragma once

#include <string>
#include <vector>

#include "platform/path.h"
#include "toolkit/control.h"

namespace toolkit {

class FileListBox : public Control {
 public:
  FileListBox(std::string name, std::string pattern)
      : Control(std::move(name)), pattern_(std::move(pattern)) {}

  const platform::Path& Path() const { return path_; }

  // Points the list at a folder and fills it, sorted by name, with the names
  // that 8-bit text holds exactly; any other name is left out. A folder that
  // cannot be read leaves the list empty.
  void SetPath(platform::Path folder);

  int ListCount() const { return static_cast<int>(names_.size()); }
  // ToolkitError when there is no such entry.
  const std::string& List(int index) const;

 private:
  std::string pattern_;
  platform::Path path_;
  std::vector<std::string> names_;
};

}  // namespace toolkit
