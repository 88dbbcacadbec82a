// Windows file names are UTF-16; the C++ library's own narrow conversions do
// not use the ANSI code page both ways, so the program converts explicitly.
#include <windows.h>

#include "platform/ansi_path.h"

namespace platform {

std::filesystem::path PathFromAnsi(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int wideSize = ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), wideSize);
  return std::filesystem::path(wide);
}

std::string AnsiFromPath(const std::filesystem::path& path) {
  const std::wstring& wide = path.native();
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int narrowSize = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(narrowSize), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, wide.data(), size, narrow.data(), narrowSize, nullptr, nullptr);
  return narrow;
}

}  // namespace platform
