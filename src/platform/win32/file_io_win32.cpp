// Files on Windows, through the system's own calls (the C++ library's file
// streams and paths would more than double the program). Saving: the temporary file is made new (CREATE_NEW) and shared
// with no one while it is written, so a save in another instance cannot
// take it for a leftover; it reaches the disk before it is moved into place.
#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "platform/file_io.h"
#include "platform/temporary_files.h"

namespace platform {
namespace {

// Regular files only: a folder, or a link of that name, is not ours. A
// wildcard also matches short 8.3 names, so the long name is checked again.
void RemoveLeftoverTemporaryFiles(const Path& folder) {
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW((folder / L"~save-*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
    const Path name(found.cFileName);
    std::string ascii;
    for (const wchar_t c : name.native()) ascii += c < 0x80 ? static_cast<char>(c) : '\x7F';
    if (IsTemporaryFileName(ascii)) ::DeleteFileW((folder / name).c_str());
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

std::size_t FullPathLength(const Path& path) {
  const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  return size > 0 ? size - 1 : path.native().size();
}

// Without long-path support Windows answers a full path over MAX_PATH as a
// path not found or a bad name. Any other error (access denied, disk full)
// has another cause, whatever the length.
WriteResult FailureOf(DWORD error, const Path& target, const Path& temporary) {
  const bool pathError = error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND ||
                         error == ERROR_INVALID_NAME || error == ERROR_FILENAME_EXCED_RANGE;
  const bool longPath = std::max(FullPathLength(target), FullPathLength(temporary)) > kMaxPathLength;
  return pathError && longPath ? WriteResult::PathTooLong : WriteResult::Failed;
}

// The temporary names are ASCII.
Path Widened(const std::string& ascii) { return Path(std::wstring(ascii.begin(), ascii.end())); }

class OwnedHandle {
 public:
  explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
  ~OwnedHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
  }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

}  // namespace

std::uint64_t TemporaryNameSeed() {
  LARGE_INTEGER counter{};
  ::QueryPerformanceCounter(&counter);
  FILETIME now{};
  ::GetSystemTimeAsFileTime(&now);
  const std::uint64_t time = (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
  return static_cast<std::uint64_t>(counter.QuadPart) ^ time ^ (static_cast<std::uint64_t>(::GetCurrentProcessId()) << 40);
}

std::optional<std::string> ReadFileBytes(const Path& path, std::uintmax_t maxBytes) {
  // Shared as the C runtime shares a file it opens for reading.
  const OwnedHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) return std::nullopt;
  // A regular file only: not a device ("CON") nor a pipe.
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileType(file.get()) != FILE_TYPE_DISK || !::GetFileInformationByHandle(file.get(), &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return std::nullopt;
  // Refused before a byte is read: the file is not taken into memory.
  const std::uint64_t size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  if (size > maxBytes) return std::nullopt;
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(size));
  char buffer[4096];
  for (;;) {
    DWORD read = 0;
    if (!::ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr)) return std::nullopt;
    if (read == 0) break;
    bytes.append(buffer, read);
    if (bytes.size() > maxBytes) return std::nullopt;  // it grew while being read
  }
  return bytes;
}

WriteResult WriteFileReplacing(const Path& target, std::string_view bytes) {
  const Path folder = target.Parent();
  RemoveLeftoverTemporaryFiles(folder);
  Path temporary;
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 16 && file == INVALID_HANDLE_VALUE; ++attempt) {
    temporary = folder / Widened(NewTemporaryFileName());
    file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (file == INVALID_HANDLE_VALUE) return FailureOf(::GetLastError(), target, temporary);
  bool complete = WriteAll(file, bytes) && ::FlushFileBuffers(file);
  DWORD error = complete ? ERROR_SUCCESS : ::GetLastError();
  if (!::CloseHandle(file) && complete) {
    complete = false;
    error = ::GetLastError();
  }
  if (complete) {
    // Write-through: the move too is on the disk when it returns.
    if (::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return WriteResult::Written;
    error = ::GetLastError();
  }
  ::DeleteFileW(temporary.c_str());
  return FailureOf(error, target, temporary);
}

}  // namespace platform
