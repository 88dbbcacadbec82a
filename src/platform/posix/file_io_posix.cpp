// Saving on POSIX: the temporary file is made with O_EXCL, so no other
// writer's file is ever taken over, and synced before the rename.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_io.h"
#include "platform/temporary_files.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// Regular files only: a folder or a link of that name is not ours.
void RemoveLeftoverTemporaryFiles(const fs::path& folder) {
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
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

WriteResult FailureOf(int error) { return error == ENAMETOOLONG ? WriteResult::PathTooLong : WriteResult::Failed; }

}  // namespace

WriteResult WriteFileReplacing(const fs::path& target, std::string_view bytes) {
  const fs::path folder = target.parent_path();
  RemoveLeftoverTemporaryFiles(folder);
  fs::path temporary;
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
