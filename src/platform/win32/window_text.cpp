#include "platform/win32/window_text.h"

#include <vector>

namespace wsys {

std::string WindowText(HWND window) {
  const int length = ::GetWindowTextLengthA(window);
  if (length <= 0) return {};
  // The length may overstate the text (double-byte characters): what was
  // copied counts.
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  const int copied = ::GetWindowTextA(window, buffer.data(), length + 1);
  return std::string(buffer.data(), static_cast<std::size_t>(copied > 0 ? copied : 0));
}

std::string StoredWindowText(HWND window) {
  std::vector<wchar_t> wide(256);
  for (;;) {
    const int copied = ::InternalGetWindowText(window, wide.data(), static_cast<int>(wide.size()));
    if (copied <= 0) return {};
    if (static_cast<std::size_t>(copied) + 1 < wide.size()) {
      const int size = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), copied, nullptr, 0, nullptr, nullptr);
      std::string narrow(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
      ::WideCharToMultiByte(CP_ACP, 0, wide.data(), copied, narrow.data(), size, nullptr, nullptr);
      return narrow;
    }
    // Filled to the brim: the title may go on.
    wide.resize(wide.size() * 2);
  }
}

}  // namespace wsys
