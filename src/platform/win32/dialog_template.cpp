#include "platform/win32/dialog_template.h"

#include <string>

namespace wsys {
namespace {

// Where DLGTEMPLATE keeps its item count, in WORDs from the start.
constexpr std::size_t kItemCountAt = 4;

}  // namespace

DialogTemplate::DialogTemplate(std::string_view title, DWORD style, DialogRect rect) {
  PutDword(style | DS_SETFONT);
  PutDword(0);  // extended style
  words_.push_back(0);  // items, counted as they come
  PutRect(rect);
  words_.push_back(0);  // no menu
  words_.push_back(0);  // the dialog class
  PutText(title);
  words_.push_back(8);
  PutText("MS Shell Dlg");
}

void DialogTemplate::Add(ControlClass kind, std::string_view text, WORD id, DWORD style, DialogRect rect) {
  AlignToDword();
  PutDword(style | WS_CHILD | WS_VISIBLE);
  PutDword(0);
  PutRect(rect);
  words_.push_back(id);
  words_.push_back(0xFFFF);
  words_.push_back(static_cast<WORD>(kind));
  PutText(text);
  words_.push_back(0);  // no creation data
  ++words_[kItemCountAt];
}

void DialogTemplate::PutDword(DWORD value) {
  words_.push_back(LOWORD(value));
  words_.push_back(HIWORD(value));
}

void DialogTemplate::PutRect(DialogRect rect) {
  for (const short value : {rect.x, rect.y, rect.cx, rect.cy}) words_.push_back(static_cast<WORD>(value));
}

// The template holds UTF-16; the texts given are 8-bit.
void DialogTemplate::PutText(std::string_view text) {
  const int length = static_cast<int>(text.size());
  const int size = length > 0 ? ::MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0) : 0;
  std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
  if (size > 0) ::MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), size);
  for (const wchar_t c : wide) words_.push_back(static_cast<WORD>(c));
  words_.push_back(0);
}

// Items start on DWORD boundaries of the template; the vector's storage
// itself is at least DWORD-aligned.
void DialogTemplate::AlignToDword() {
  if (words_.size() % 2 != 0) words_.push_back(0);
}

}  // namespace wsys
