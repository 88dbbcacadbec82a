#include "bench/win32/unix_process_stat.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "bench/win32/bench_common.h"

namespace bench {
namespace {

// A /proc file says it is empty: read until the end, not its size.
std::string ReadUnixFile(const std::string &path) {
  std::string windowsPath = "Z:" + path;
  for (char &c : windowsPath)
    if (c == '/') c = '\\';
  const HANDLE file = CreateFileA(windowsPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string text;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) text.append(buffer, read);
  CloseHandle(file);
  return text;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The line "WINEPREFIX=..." of a process's environment; empty without one.
std::string PrefixOf(const std::string &pid) {
  std::istringstream environment(ReadUnixFile("/proc/" + pid + "/environ"));
  std::string entry;
  while (std::getline(environment, entry, '\0'))
    if (entry.rfind("WINEPREFIX=", 0) == 0) return entry;
  return {};
}

}  // namespace

std::string UnixPidOf(const std::string &exeName, const std::string &argument) {
  const std::string wanted = Lower(exeName), wantedArgument = Lower(argument);
  const std::string ws = WineserverPid();
  const std::string prefix = ws.empty() ? std::string() : PrefixOf(ws);
  WIN32_FIND_DATAA entry;
  const HANDLE search = FindFirstFileA("Z:\\proc\\*", &entry);
  if (search == INVALID_HANDLE_VALUE) return {};
  std::string found;
  do {
    const std::string pid = entry.cFileName;
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    // The program is the first argument: its path, Unix or Windows.
    const std::string command = Lower(ReadUnixFile("/proc/" + pid + "/cmdline"));
    const std::string program = command.substr(0, command.find('\0'));
    if (program.size() < wanted.size() || program.compare(program.size() - wanted.size(), wanted.size(), wanted) != 0)
      continue;
    const std::size_t before = program.size() - wanted.size();
    if (before > 0 && program[before - 1] != '/' && program[before - 1] != '\\') continue;
    if (!prefix.empty() && PrefixOf(pid) != prefix) continue;
    if (!wantedArgument.empty() && command.find('\0' + wantedArgument + '\0') == std::string::npos) continue;
    found = pid;
  } while (found.empty() && FindNextFileA(search, &entry));
  FindClose(search);
  return found;
}

double UnixCpuMs(const std::string &pid) {
  if (pid.empty()) return kNotMeasured;
  const std::string stat = ReadUnixFile("/proc/" + pid + "/stat");
  // The command name may hold blanks; the fields count from after it.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return kNotMeasured;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  double utime = kNotMeasured, stime = kNotMeasured;
  // State is field 3; utime and stime are fields 14 and 15.
  for (int index = 3; index <= 15 && fields >> field; ++index) {
    if (index == 14) utime = std::atof(field.c_str());
    if (index == 15) stime = std::atof(field.c_str());
  }
  // Linux reports clock ticks of 1/100 s to user space on every platform
  // Wine runs on.
  return (utime + stime) * 10.0;
}

double UnixPeakResidentMb(const std::string &pid) {
  if (pid.empty()) return kNotMeasured;
  std::istringstream status(ReadUnixFile("/proc/" + pid + "/status"));
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return kNotMeasured;
}

std::string WineserverPid() {
  const char *pid = std::getenv("BENCH_WINESERVER_PID");
  return pid ? pid : "";
}

}  // namespace bench
