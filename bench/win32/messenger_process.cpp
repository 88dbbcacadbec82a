/*
 * Starts an executable as a child process, then polls the top-level windows until one owned by
 * that process has the buddy-list class, stopping after 10 s or once the process exits. Close
 * posts WM_CLOSE to that window and ends the process by force after 5 s; the destructor calls
 * Close and then releases both handles.
 */
#include "bench/win32/messenger_process.h"

#include "automation/messenger_windows.h"

namespace bench {
namespace {

struct Search {
  DWORD process;
  HWND found;
};

BOOL CALLBACK FindBuddyList(HWND window, LPARAM lParam) {
  auto *search = reinterpret_cast<Search *>(lParam);
  char className[64] = {};
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  GetClassNameA(window, className, sizeof className);
  // Returning TRUE keeps EnumWindows going; FALSE stops it at the first match.
  if (process != search->process || automation::kBuddyListClass != className) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

std::string WindowsPath(std::string path) {
  if (path.empty() || path[0] != '/') return path;
  for (char &c : path)
    if (c == '/') c = '\\';
  return "Z:" + path;
}

MessengerProcess::MessengerProcess(const std::string &exe, const std::string &arguments) {
  std::string commandLine = "\"" + WindowsPath(exe) + "\" " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // CreateProcessA may write into the command line, so it gets a writable buffer.
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_)) {
    process_ = {};
    return;
  }
  const DWORD start = GetTickCount();
  // Unsigned subtraction keeps the 10 s limit correct across a tick-count wraparound.
  while (GetTickCount() - start < 10000) {
    Search search{process_.dwProcessId, nullptr};
    EnumWindows(&FindBuddyList, reinterpret_cast<LPARAM>(&search));
    if ((buddyList_ = search.found) != nullptr) break;
    if (WaitForSingleObject(process_.hProcess, 10) == WAIT_OBJECT_0) break;
  }
}

MessengerProcess::~MessengerProcess() {
  Close();
  if (process_.hThread) CloseHandle(process_.hThread);
  if (process_.hProcess) CloseHandle(process_.hProcess);
}

void MessengerProcess::Close() {
  if (!process_.hProcess || WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0) return;
  if (buddyList_) PostMessageA(buddyList_, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
  buddyList_ = nullptr;
}

}  // namespace bench
