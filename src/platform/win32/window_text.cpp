#include "platform/win32/window_text.h"

#include <vector>

#include "platform/window_text_limit.h"

namespace wsys {

std::string WindowText(HWND window) {
  const int length = ::GetWindowTextLengthA(window);
  if (length <= 0) return {};
  // The length may overstate the text (double-byte characters) and is
  // capped (another program's window answers for it): the text ends at its
  // terminating zero.
  std::vector<char> buffer(WindowTextBufferChars(static_cast<std::uint64_t>(length)), '\0');
  ::GetWindowTextA(window, buffer.data(), static_cast<int>(buffer.size()));
  buffer.back() = '\0';
  return std::string(buffer.data());
}

namespace {

std::string Narrow(const wchar_t* wide, int chars) {
  const int size = ::WideCharToMultiByte(CP_ACP, 0, wide, chars, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, wide, chars, narrow.data(), size, nullptr, nullptr);
  return narrow;
}

}  // namespace

std::wstring WideFromAnsi(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int wideSize = ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  if (wideSize <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), wideSize);
  return wide;
}

std::optional<std::string> ExactAnsiFromWide(std::wstring_view wide) {
  if (wide.empty()) return std::string();
  // The used-default flag is refused for UTF-8, where the round trip alone
  // tells.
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

TypedText TypedWindowText(HWND control) {
  const int length = ::GetWindowTextLengthW(control);
  if (length <= 0) return {};
  std::vector<wchar_t> buffer(WindowTextBufferChars(static_cast<std::uint64_t>(length)), L'\0');
  const int copied = ::GetWindowTextW(control, buffer.data(), static_cast<int>(buffer.size()));
  const std::wstring_view wide(buffer.data(), static_cast<std::size_t>(copied > 0 ? copied : 0));
  if (std::optional<std::string> exact = ExactAnsiFromWide(wide)) return {std::move(*exact), true};
  return {Narrow(wide.data(), static_cast<int>(wide.size())), false};
}

std::string StoredWindowText(HWND window) {
  std::vector<wchar_t> wide(256);
  for (;;) {
    const int copied = ::InternalGetWindowText(window, wide.data(), static_cast<int>(wide.size()));
    if (copied <= 0) return {};
    // Filled to the brim, the title may go on: read again with more room,
    // up to the cap, where what was read is all there is.
    const bool whole = static_cast<std::size_t>(copied) + 1 < wide.size();
    if (whole || wide.size() > kMostWindowTextChars) return Narrow(wide.data(), copied);
    wide.resize(wide.size() * 2);
  }
}

}  // namespace wsys
