// How long output measures against the screen, and how PAGER is run.
#include "pager.h"

#include <gtest/gtest.h>

namespace pager_test {

namespace {

TEST(Pager, RowsATextFills) {
  struct Case {
    std::string text;
    bool utf8;
    size_t rows;  // on a screen ten columns wide
  };
  const Case cases[] = {
      {"", false, 0},
      {"\n", false, 1},             // an empty line takes a row
      {"abc", false, 1},            // the last line needs no line end
      {"0123456789\n", false, 1},   // exactly the width
      {"0123456789a\n", false, 2},  // one more wraps
      {std::string(25, 'x') + "\n", false, 3},
      {"a\tb\n", false, 1},            // the tab goes to column 8
      {"a\t\tb\n", false, 2},          // and the next to 16
      {"0123456789\rab\n", false, 1},  // a carriage return starts the row again
      {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\n", true, 1},   // six characters
      {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\n", false, 2},  // twelve
      {"one\ntwo\nthree\n", false, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rows_needed(c.text, 10, c.utf8), c.rows) << testing::PrintToString(c.text);
}

TEST(Pager, TheCommandPagerNames) {
  using Words = std::vector<std::string>;
  struct Case {
    const char* setting;
    Words command;
  };
  const Case cases[] = {
      {nullptr, {"less", "-FRX"}},
      {"", {}},
      {"   ", {}},
      {"more", {"more"}},
      {"  less  -R -S ", {"less", "-R", "-S"}},
      {"/usr/bin/less --prompt=x:y,z+@%", {"/usr/bin/less", "--prompt=x:y,z+@%"}},
      {"less 'a b'", {"/bin/sh", "-c", "less 'a b'"}},
      {"$HOME/bin/p", {"/bin/sh", "-c", "$HOME/bin/p"}},
      {"less\t-R", {"/bin/sh", "-c", "less\t-R"}},
      {"~/p", {"/bin/sh", "-c", "~/p"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pager_command(c.setting), c.command) << (c.setting ? c.setting : "(not set)");
}

}  // namespace

}  // namespace pager_test
