// Unit tests for the index of a world file and its lookups.
#include "index.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fatal_ending.h"
#include "store.h"
#include "temp_stream.h"

namespace index_test {

namespace {

TEST(Index, BuildsEntriesForHashLines) {
  TempStream t("#0\nname~\nshort~\nlong~\n~\n13 0 1\n0 0 0 0\n1 1 1\n#19999\n$~\n");
  int16_t top = 99;
  std::vector<index_data> idx = generate_indices(t.f, &top);
  EXPECT_EQ(top, 0);
  ASSERT_EQ(idx.size(), 2u);
  EXPECT_EQ(idx[0].virtual_, 0);
  EXPECT_EQ(idx[0].pos, 0);
  EXPECT_EQ(idx[0].cpos, 0);
  EXPECT_EQ(idx[1].virtual_, 19999);
  EXPECT_EQ(idx[1].pos, 45);
  EXPECT_EQ(idx[1].cpos, 45);
}

TEST(Index, LongLinesNeverStartRecords) {
  // The 81st character of a long line is a '#': it must not become an entry.
  std::string longline = std::string(80, 'x') + "#77 not a record\n";
  TempStream t("head line\n#5\n" + longline + "#9\n$~\nafter\n");
  int16_t top;
  std::vector<index_data> idx = generate_indices(t.f, &top);
  ASSERT_EQ(idx.size(), 2u);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(idx[0].virtual_, 5);
  EXPECT_EQ(idx[0].pos, 10);
  EXPECT_EQ(idx[1].virtual_, 9);
  EXPECT_EQ(idx[1].pos, static_cast<int32_t>(13 + longline.size()));
}

// Lines that fill `n` characters, holding # and $ that do not start a line.
std::string filler(size_t n) {
  const std::string line = std::string("cost #2 or $5 ") + std::string(85, 'a') + "\n";
  std::string s;
  while (s.size() + line.size() <= n) s += line;
  if (s.size() < n) s += std::string(n - s.size() - 1, 'b') + "\n";
  return s;
}

TEST(Index, LinesAcrossTheScanBlocks) {
  // The scan reads 64 KiB blocks: every text below is put at each place
  // from well before a block end to just after it.
  struct Entry {
    int16_t virt;
    size_t offset;  // where its line begins in the text
  };
  struct Case {
    std::string text;
    std::vector<Entry> want;  // the entries after #1
  };
  const Case cases[] = {
      {"#123\n#9\n$~\n", {{123, 0}, {9, 5}}},
      {"#" + std::string(79, ' ') + "5\n#9\n$~\n",
       {{0, 0}, {9, 82}}},  // only the first piece counts
      {"$~\n#77\n", {}},
      {"#-4\n$~", {{-4, 0}}},
      {"x#8 y$\n#9\n$~\n", {{9, 7}}},  // inside a line, # and $ start nothing
  };
  const size_t block = 64 * 1024;
  for (const Case& c : cases) {
    for (size_t at = block - 90; at <= block + 2; ++at) {
      TempStream t("#1\n" + filler(at - 3) + c.text);
      int16_t top;
      std::vector<index_data> idx = generate_indices(t.f, &top);
      ASSERT_EQ(idx.size(), c.want.size() + 1) << c.text << " at " << at;
      EXPECT_EQ(top, static_cast<int16_t>(c.want.size()) - 1);
      EXPECT_EQ(idx[0].pos, 0);
      for (size_t i = 0; i < c.want.size(); ++i) {
        EXPECT_EQ(idx[i + 1].virtual_, c.want[i].virt) << c.text << " at " << at;
        EXPECT_EQ(idx[i + 1].pos, static_cast<int32_t>(at + c.want[i].offset))
            << c.text << " at " << at;
        EXPECT_EQ(idx[i + 1].cpos, idx[i + 1].pos);
      }
    }
  }
}

TEST(Index, EndOfFileBeforeDollarEndsTheProgram) {
  TempStream t("#1\nx~\n");
  int16_t top;
  const FatalEnding ending = fatal_ending_of([&] { generate_indices(t.f, &top); });
  EXPECT_EQ(ending.status, 0);
  EXPECT_EQ(ending.said,
            "Unexpected end of db-file while generating indices: unexpected end of file\n");
}

std::vector<index_data> make_index(std::initializer_list<int16_t> virts) {
  std::vector<index_data> idx;
  for (int16_t v : virts) idx.push_back({v, 0, 0});
  return idx;
}

TEST(Index, Lookup) {
  WorldFile wf{"", ""};
  EXPECT_EQ(wf.real_number(10), -1);        // not indexed yet
  wf.index = make_index({10, 20, 30, 99});  // 99 is the end marker
  wf.top = 2;
  EXPECT_EQ(wf.real_number(20), 1);
  EXPECT_EQ(wf.real_number(25), -1);
  EXPECT_EQ(wf.real_number(5), -1);
  EXPECT_EQ(wf.real_number(30), 2);
  EXPECT_EQ(wf.real_number(10), 0);
  EXPECT_EQ(wf.real_number(99), -1);
  wf.index = make_index({99});
  wf.top = -1;
  EXPECT_EQ(wf.real_number(99), -1);
}

TEST(Index, InsertionSearch) {
  auto idx = make_index({10, 20, 30, 19999});
  struct {
    int16_t v;
    int want;
  } cases[] = {{25, 2}, {5, 0}, {15, 1}, {35, 3}, {20, -1}, {10, -1}, {30, -1}, {19999, 3}};
  for (auto c : cases) EXPECT_EQ(insertion_position(idx, 2, c.v), c.want) << c.v;
  auto only_marker = make_index({19999});
  EXPECT_EQ(insertion_position(only_marker, -1, 12), 0);
  auto one = make_index({10, 19999});
  EXPECT_EQ(insertion_position(one, 0, 5), 0);
  EXPECT_EQ(insertion_position(one, 0, 50), 1);
}

}  // namespace

}  // namespace index_test
