// The tips of one form's labels: a common-controls tooltip window with one
// tool per label that has a tip, placed over the label's area. Labels have
// no window of their own, so the form window relays its mouse messages.
#pragma once

#include <windows.h>

#include <map>
#include <string>

namespace toolkit::win32 {

class LabelTooltips {
 public:
  explicit LabelTooltips(HWND form);
  ~LabelTooltips();
  LabelTooltips(const LabelTooltips&) = delete;
  LabelTooltips& operator=(const LabelTooltips&) = delete;

  // The tip of tool `id` over `place` (client pixels); an empty text: none.
  void Set(UINT_PTR id, const RECT& place, const std::string& text);

  void Relay(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  HWND form_;
  HWND tip_;
  std::map<UINT_PTR, std::string> texts_;
};

}  // namespace toolkit::win32
