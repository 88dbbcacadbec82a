// The paths the program names its files by: a folder joined with a name,
// and a file's folder taken back, as the POSIX side spells them.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/path.h"

namespace {

using platform::Path;

TEST(ProgramPath, JoinsAFolderAndANameAndTakesTheFolderBack) {
  const struct {
    const char* what;
    Path joined;
    Path expected;
    Path parent;
  } cases[] = {
      {"a folder", Path("/home/u/anim") / "wave.faf", "/home/u/anim/wave.faf", "/home/u/anim"},
      {"a folder ending in a slash", Path("/home/u/") / "wave.faf", "/home/u/wave.faf", "/home/u"},
      {"the root", Path("/") / "wave.faf", "/wave.faf", "/"},
      {"a relative folder", Path::Current() / "wave.faf", "./wave.faf", "."},
      {"no folder", Path() / "wave.faf", "wave.faf", Path()},
      {"doubled slashes before the name", Path("/a//b//") / "wave.faf", "/a//b//wave.faf", "/a//b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.joined, c.expected);
    EXPECT_EQ(c.joined.Parent(), c.parent);
    // The same as the C++ library's paths make of it.
    EXPECT_EQ(Path(std::filesystem::path(c.expected.native()).parent_path()), c.parent);
  }
}

TEST(ProgramPath, TakesTheLibrarysPathsAsTheyAre) {
  const std::filesystem::path folder = std::filesystem::path("/tmp") / "x y";
  const Path path = folder;
  EXPECT_EQ(path.native(), folder.native());
  EXPECT_STREQ(path.c_str(), "/tmp/x y");
}

}  // namespace
