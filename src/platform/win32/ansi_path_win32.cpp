// Windows file names are UTF-16; the C++ library's own narrow conversions do
// not use the ANSI code page both ways, so the program converts explicitly.
#include <windows.h>

#include "platform/ansi_path.h"

namespace platform {
namespace {

std::wstring WideFromAnsi(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int wideSize = ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  if (wideSize <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), wideSize);
  return wide;
}

}  // namespace

Path PathFromAnsi(std::string_view text) { return Path(WideFromAnsi(text)); }

std::optional<std::string> AnsiFromPath(const Path& path) {
  const std::wstring& wide = path.native();
  if (wide.empty()) return std::string();
  // Best fit would turn a character the code page lacks into a look-alike
  // (a fullwidth backslash into "\"). The used-default flag is refused for
  // UTF-8, where the round trip alone tells.
  const bool utf8 = ::GetACP() == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* usedDefaultFlag = utf8 ? nullptr : &usedDefault;
  const int size = static_cast<int>(wide.size());
  const int narrowSize = ::WideCharToMultiByte(CP_ACP, flags, wide.data(), size, nullptr, 0, nullptr, usedDefaultFlag);
  if (narrowSize <= 0 || usedDefault) return std::nullopt;
  std::string narrow(static_cast<std::size_t>(narrowSize), '\0');
  ::WideCharToMultiByte(CP_ACP, flags, wide.data(), size, narrow.data(), narrowSize, nullptr, usedDefaultFlag);
  if (usedDefault || WideFromAnsi(narrow) != wide) return std::nullopt;
  return narrow;
}

}  // namespace platform
