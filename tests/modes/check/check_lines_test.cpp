// The line of a character, as the check names it in a finding: counted in
// blocks, it must be what counting every line end before it gives.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "worldload.h"

namespace check_lines_test {

namespace {

namespace fs = std::filesystem;

// The line of `offset` counted the plain way: one more than the line ends
// before it, a line end that closes the text beginning no line.
int counted_line(const std::string& text, size_t offset) {
  const size_t before = std::min(offset, text.empty() ? 0 : text.size() - 1);
  int line = 1;
  for (size_t i = 0; i < before; ++i) line += text[i] == '\n';
  return line;
}

void expect_lines(const std::string& text, const std::string& name) {
  const fs::path path = fs::temp_directory_path() / ("orvo-lines-" + name);
  std::ofstream(path, std::ios::binary) << text;
  WorldText t;
  ASSERT_TRUE(t.read(path.string()));
  for (size_t at = 0; at <= text.size() + 1; ++at)
    ASSERT_EQ(t.line_of(at), counted_line(text, at)) << name << " at " << at;
  EXPECT_EQ(t.line_count(), counted_line(text, text.size())) << name;
  fs::remove(path);
}

TEST(CheckLines, EveryCharacterIsOnTheLineItsLineEndsGive) {
  // Lines of every length from 0 to 99, across many blocks and their edges.
  std::string text;
  for (int n = 0; n < 100; ++n) text += std::string(static_cast<size_t>(n), 'x') + "\n";
  expect_lines(text, "ends-with-line-end");
  expect_lines(text + "$~", "ends-without");
  expect_lines(std::string(512, '\n'), "only-line-ends");
  expect_lines(std::string(511, 'y') + "\n" + std::string(256, 'z'), "block-edges");
  expect_lines("", "empty");
}

}  // namespace

}  // namespace check_lines_test
