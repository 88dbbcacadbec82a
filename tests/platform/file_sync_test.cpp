// A save must reach the disk before it replaces the old file: otherwise a
// power cut soon after can leave the target empty or short. This test
// program's own fsync stands in for the C library's (the product's code is
// linked into it), notes what each call syncs, and then syncs.
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "platform/temporary_files.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Sync {
  fs::path file;
  std::string content;        // of the file synced, then
  std::string targetContent;  // of the file the save replaces, then
};

struct SyncWatch {
  fs::path target;
  std::vector<Sync> syncs;
};

SyncWatch* watch = nullptr;

std::string ContentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int fsync(int fd) {
  if (watch) {
    std::array<char, 4096> link{};
    const std::string fdPath = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(fdPath.c_str(), link.data(), link.size() - 1);
    if (length > 0) {
      const fs::path file(std::string(link.data(), static_cast<std::size_t>(length)));
      watch->syncs.push_back({file, fs::is_regular_file(file) ? ContentOf(file) : "", ContentOf(watch->target)});
    }
  }
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

TEST(WriteFileReplacingSync, TheNewFileIsOnTheDiskBeforeItTakesTheOldOnesPlace) {
  const test_support::TempFolder folder;
  folder.Write("wave.faf", "old\r\n");
  SyncWatch seen{folder.Path() / "wave.faf", {}};
  watch = &seen;
  const platform::WriteResult result = platform::WriteFileReplacing(folder.Path() / "wave.faf", "new\r\n");
  watch = nullptr;
  ASSERT_EQ(result, platform::WriteResult::Written);

  bool syncedBeforeTheMove = false;
  for (const Sync& sync : seen.syncs)
    if (sync.file.parent_path() == folder.Path() && platform::IsTemporaryFileName(sync.file.filename().string()) &&
        sync.content == "new\r\n" && sync.targetContent == "old\r\n")
      syncedBeforeTheMove = true;
  EXPECT_TRUE(syncedBeforeTheMove) << seen.syncs.size() << " sync(s), none of the whole new file before the move";
  EXPECT_EQ(folder.Read("wave.faf"), "new\r\n");
}

}  // namespace
