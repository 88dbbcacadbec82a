// The menu templates in another program's file: its process gives the
// file's name (psapi's GetModuleFileNameExW, which Windows XP has; the
// kernel32 K32 names came later), and the file is loaded as data, so that
// none of its code runs here.
#include <windows.h>

#include <psapi.h>

#include <string>
#include <vector>

#include "platform/win32/user32_window_system.h"

namespace wsys {
namespace {

// Bounds against a strange file: menus are a few, and small.
constexpr std::size_t kMostMenus = 64;
constexpr DWORD kLargestMenuBytes = 64 * 1024;

std::wstring ProgramFileOf(DWORD processId) {
  const HANDLE process = ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  if (!process) return {};
  std::vector<wchar_t> path(MAX_PATH);
  std::wstring file;
  for (int tries = 0; tries < 6; ++tries) {
    const DWORD length = ::GetModuleFileNameExW(process, nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) break;
    // XP neither ends a cut-off name with a null nor says so: a length that
    // fills the buffer may be cut off.
    if (length < path.size() - 1) {
      file.assign(path.data(), length);
      break;
    }
    path.resize(path.size() * 2);
  }
  ::CloseHandle(process);
  return file;
}

BOOL CALLBACK AddName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR param) {
  auto& names = *reinterpret_cast<std::vector<std::wstring>*>(param);
  // A numbered resource is kept as "#<number>", which FindResourceW reads back.
  names.push_back(IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : name);
  return names.size() < kMostMenus;
}

}  // namespace

std::vector<std::string> User32WindowSystem::GetMenuResources(Hwnd window) {
  DWORD processId = 0;
  ::GetWindowThreadProcessId(reinterpret_cast<HWND>(window), &processId);
  if (processId == 0) return {};
  const std::wstring file = ProgramFileOf(processId);
  if (file.empty()) return {};
  const HMODULE module = ::LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return {};
  std::vector<std::wstring> names;
  ::EnumResourceNamesW(module, MAKEINTRESOURCEW(4) /* RT_MENU */, &AddName, reinterpret_cast<LONG_PTR>(&names));
  std::vector<std::string> menus;
  for (const std::wstring& name : names) {
    const HRSRC found = ::FindResourceW(module, name.c_str(), MAKEINTRESOURCEW(4));
    const DWORD size = found ? ::SizeofResource(module, found) : 0;
    const HGLOBAL loaded = size > 0 && size <= kLargestMenuBytes ? ::LoadResource(module, found) : nullptr;
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    if (bytes) menus.emplace_back(static_cast<const char*>(bytes), size);
  }
  ::FreeLibrary(module);
  return menus;
}

}  // namespace wsys
