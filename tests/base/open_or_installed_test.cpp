// Unit tests for opening a file of the world or else the one installed with
// the tool: what did not open says why.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "installed.h"

namespace open_or_installed_test {

namespace {

namespace fs = std::filesystem;

TEST(OpenOrInstalled, EachFileThatDidNotOpenKeepsItsOwnCause) {
  std::string dir = (fs::temp_directory_path() / "orvo-open-XXXXXX").string();
  ASSERT_TRUE(mkdtemp(dir.data()));
  const std::string plain = dir + "/plain.def";
  std::FILE* f = std::fopen(plain.c_str(), "w");
  ASSERT_TRUE(f);
  std::fclose(f);

  const OpenedFile missing = open_or_installed(dir + "/nothing-such.def", "nothing-such.def");
  const OpenedFile under_a_file =
      open_or_installed(plain + "/nothing-such.def", "nothing-such.def");
  const OpenedFile there = open_or_installed(plain, "plain.def");
  EXPECT_FALSE(missing.file);
  EXPECT_EQ(missing.error, ENOENT);
  EXPECT_FALSE(under_a_file.file);
  EXPECT_EQ(under_a_file.error, ENOTDIR);
  EXPECT_TRUE(there.file);
  EXPECT_EQ(there.error, 0);
  EXPECT_FALSE(there.from_install);
  fs::remove_all(dir);
}

}  // namespace

}  // namespace open_or_installed_test
