// Files on POSIX; the size of this side does not matter, so it reads through
// the C++ library. Saving: the temporary file is made with O_EXCL, so no other
// writer's file is ever taken over, and synced before the rename.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "platform/file_io.h"
#include "platform/temporary_files.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// Regular files only: a folder or a link of that name is not ours.
void RemoveLeftoverTemporaryFiles(const Path& folder) {
  DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!listing) return;
  const int folderFd = ::dirfd(listing);
  while (const dirent* entry = ::readdir(listing)) {
    if (!IsTemporaryFileName(entry->d_name)) continue;
    struct stat status {};
    if (::fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)) continue;
    ::unlinkat(folderFd, entry->d_name, 0);
  }
  ::closedir(listing);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The rename itself reaches the disk only with its folder.
void SyncFolder(const Path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

WriteResult FailureOf(int error) { return error == ENAMETOOLONG ? WriteResult::PathTooLong : WriteResult::Failed; }

}  // namespace

std::uint64_t TemporaryNameSeed() { return std::random_device{}(); }

std::optional<std::string> ReadFileBytes(const Path& path, std::uintmax_t maxBytes) {
  const fs::path file(path.native());
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  // Refused before a byte is read: the file is not taken into memory.
  if (const std::uintmax_t size = fs::file_size(file, error); error || size > maxBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  std::array<char, 4096> buffer{};
  while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
    bytes.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > maxBytes) return std::nullopt;  // it grew while being read
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

WriteResult WriteFileReplacing(const Path& target, std::string_view bytes) {
  const Path folder = target.Parent();
  RemoveLeftoverTemporaryFiles(folder);
  Path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temporary = folder / NewTemporaryFileName();
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return FailureOf(errno);
  bool complete = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int error = complete ? 0 : errno;
  if (::close(fd) != 0 && complete) {
    complete = false;
    error = errno;
  }
  if (complete) {
    if (::rename(temporary.c_str(), target.c_str()) == 0) {
      SyncFolder(folder);
      return WriteResult::Written;
    }
    error = errno;
  }
  ::unlink(temporary.c_str());
  return FailureOf(error);
}

}  // namespace platform
