// Unit tests for the mobile file: reading both record forms, writing them
// back, and the two name lookups the zones and the simulator use.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "index.h"
#include "kinds.h"
#include "medit.h"
#include "session.h"
#include "text.h"
#include "world_file_fixture.h"

namespace mobiles_file_test {

namespace {

// The world files a mobile file is opened among.
struct MobileWorld {
  // Held in a base listed ahead of OpenWorldFile, because bases are constructed in that order:
  // `files` must exist before the constructor below hands `files.mobiles` on.
  WorldFiles files;
};

// `contents` opened as the mobile database's file.
class MobFile : private MobileWorld, public OpenWorldFile {
 public:
  // `contents` stands in for the mobile file on disk; the lambda opens it through OpenMobFile, so
  // the tests index records the way that function does.
  explicit MobFile(const std::string& contents)
      : OpenWorldFile(files.mobiles, "tmob.mob", "metemp.mob", contents,
                      [](Console& console, WorldFile& wf) { OpenMobFile(console, wf); }) {}
  WorldFile& file() { return files.mobiles; }
};

// Record `nr` of `wf` as the record writer writes what the reader read.
std::string rewritten(const WorldFile& wf, int nr) {
  // `nr` is a position in the index, counted from 0, not the number behind the `#`.
  MobPtr m = read_mobile(wf, nr, RecordNumber::kReal);
  return written_by([&](FILE* f) { write_mobile(f, *m); });
}

// Appended to hand-written records so that the file ends in the marker record and the `$~` line.
// The lookups must not take 19999 for a mobile.
const char kEnd[] = "#19999\n$~\n";

// `top` is the highest valid index, hence the `<=`. Requiring at least 2 keeps the loop from
// passing on a file in which next to nothing was indexed.
TEST(MobFile, EveryRecordInTheWritersLayoutIsWrittenBackAsItStands) {
  for (const char* world : {"world", "../../world"}) {
    MobFile mf(fixture_file("tmob.mob", world));
    ASSERT_GE(mf.file().top, 2) << world;
    for (int nr = 0; nr <= mf.file().top; ++nr)
      EXPECT_EQ(rewritten(mf.file(), nr), mf.stored(nr)) << world;
  }
}

struct LayoutCase {
  const char* name;
  const char* record;   // as found in a file
  const char* written;  // what the writer makes of it
};

// Line breaks carry no meaning to the reader, while the writer has one fixed layout. In the second
// case unsigned fields wrap: -1 becomes 4294967295, 70000 becomes 70000 - 65536 = 4464, 300
// becomes 300 - 256 = 44 and 265 becomes 9. In the third, the letter Q selects the detailed form
// just as X does below, and is itself written back.
TEST(MobFile, ReadsWhateverWhiteSpaceSeparatesTheNumbers) {
  const LayoutCase cases[] = {
      {"numbers on other lines, blanks before the first string",
       "#7\n\n   a b~\nan a~\nAn a.~\n~\n1\n2 -3\nS 4 5\n6 2d8+-3\n1d3+0 7 8 9\n8 1\n",
       "#7\na b~\nan a~\nAn a.~\n~\n1 2 -3 S\n4 5 6 2d8+-3 1d3+0\n7 8\n9 8 1\n"},
      {"values cut to their fields",
       "#8\nb~\nb~\nB.~\n~\n-1 0 70000 S\n300 0 0 1d1+1 1d1+1\n-1 -1\n265 9 0\n",
       "#8\nb~\nb~\nB.~\n~\n4294967295 0 4464 S\n44 0 0 1d1+1 1d1+1\n4294967295 -1\n9 9 0\n"},
      {"a detailed record spread over other lines",
       "#9\nc~\nc~\nC.~\n~\n0 0 0 Q 1 2 3 4 5 5\n12 6 7 8 9 10 0 0 0 2 3 4 77 5\n-1 -2 -3 1 2 3 4 "
       "5\n",
       "#9\nc~\nc~\nC.~\n~\n0 0 0 Q\n1 2 3 4 5\n5 12\n6 7 8 9 10\n0 0 0 2 3 4 77 5\n-1 -2 -3\n1 2 "
       "3 4 5\n"},
  };
  for (const LayoutCase& c : cases) {
    // The record under test is the first in the file, so it has index 0; the marker follows it.
    MobFile mf(std::string(c.record) + kEnd);
    EXPECT_EQ(rewritten(mf.file(), 0), c.written) << c.name;
  }
}

// The range 5 to 12 becomes 1d8+4: one die of 12 - 5 + 1 = 8 sides, plus 5 - 1 = 4, which again
// yields 5 at least and 12 at most. Mana and move fill their maximum as well, and the damage dice
// count stays 0.
TEST(MobFile, DetailedHitPointRangeBecomesDice) {
  MobFile mf(
      "#9\nc~\nc~\nC.~\n~\n0 0 0 X\n1 2 3 4 5\n5 12\n6 7 8 9 10\n8 8 1 3 7 0 150 170\n"
      "-1 -1 -1\n0 0 0 0 0\n" +
      std::string(kEnd));
  MobPtr m = read_mobile(mf.file(), 0, RecordNumber::kReal);
  EXPECT_FALSE(m->simple());
  EXPECT_EQ(m->hitnodice, 1);
  EXPECT_EQ(m->hitsizedice, 8);
  EXPECT_EQ(m->hitadd, 4);
  EXPECT_EQ(m->mana, m->max_mana);
  EXPECT_EQ(m->move, 8);
  EXPECT_EQ(m->max_move, 8);
  EXPECT_EQ(m->damnodice, 0);
}

// A number its field cannot hold is noted, never cut silently; what follows
// the form's last value is kept and written back.
TEST(MobFile, NumbersFieldsCannotHoldAndLinesAfterTheForm) {
  const std::string head = "#1\nrat~\na rat~\nA rat squeaks.~\n~\n";
  // The first row holds values at the edges of their fields, such as level 255 and experience
  // -2147483648, and must fit. The others each break one field; `1d1` without its `+1` counts as a
  // missing number, not as an add of 0.
  const struct {
    std::string body;
    const char* misfit;  // "" when every number fits
  } cases[] = {
      {"0 0 -350 S\n255 -32768 32767 2d8+-3 1d4+0\n4294967295 -2147483648\n8 8 2\n", ""},
      {"0 0 0 S\n256 1 1 1d1+1 1d1+1\n0 0\n8 8 0\n", "level: the file's 256 does not fit"},
      {"0 0 40000 S\n1 1 1 1d1+1 1d1+1\n0 0\n8 8 0\n", "alignment: the file's 40000 does not fit"},
      {"4294967296 0 0 S\n1 1 1 1d1+1 1d1+1\n0 0\n8 8 0\n",
       "action flags: the file's 4294967296 does not fit"},
      {"0 0 0 S\n1 1 1 1d1+1 1d1+1\n0 2147483648\n8 8 0\n",
       "experience: the file's 2147483648 does not fit"},
      {"0 0 0 S\n1 1 1 1d1 1d1+1\n0 0\n8 8 0\n", "hit dice: the file holds no number"},
      {"0 0 0 X\n13 12 11 14 128\n10 40\n5 7 60 100 300\n8 8 1 3 7 0 150 170\n-1 5 -1\n1 2 3 4 5\n",
       "abilities: the file's 128 does not fit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    MobFile mf(head + c.body + kEnd);
    EXPECT_EQ(read_mobile(mf.file(), 0, RecordNumber::kReal)->faults.misfit, c.misfit);
    // Only a record that fits can come back unchanged, so the round trip is checked for those rows
    // alone.
    if (!*c.misfit) {
      EXPECT_EQ(rewritten(mf.file(), 0), head + c.body);
    }
  }

  // The rest begins on the same line as the last value. It is kept without the blank before it,
  // and the writer starts it on a line of its own.
  MobFile kept(head + "0 0 0 S\n1 1 1 1d1+1 1d1+1\n0 0\n8 8 0 T 3004\nE\nmore~\n" + kEnd);
  EXPECT_EQ(read_mobile(kept.file(), 0, RecordNumber::kReal)->faults.unread, "T 3004\nE\nmore~\n");
  EXPECT_EQ(rewritten(kept.file(), 0),
            head + "0 0 0 S\n1 1 1 1d1+1 1d1+1\n0 0\n8 8 0\nT 3004\nE\nmore~\n");
}

TEST(MobFile, NamesAndLongDescriptionsByVirtualNumber) {
  MobFile mf(
      "#1\nrat~\na rat~\nA rat squeaks.\n~\n~\n0 0 0 S\n1 1 1 1d1+1 1d1+1\n0 0\n8 8 0\n"
      "a stray line that no reader looks at\n"
      "#2\n~\nnobody~\nNobody is here.~\n~\n0 0 0 S\n1 1 1 1d1+1 1d1+1\n0 0\n8 8 0\n" +
      std::string(kEnd));
  // The line end inside a description comes back as `\n\r`.
  EXPECT_EQ(me_ReadName(mf.file(), 1), Text("rat"));
  EXPECT_EQ(me_ReadLDesc(mf.file(), 1), Text("A rat squeaks.\n\r"));
  EXPECT_EQ(me_ReadName(mf.file(), 2), std::nullopt);  // an empty keyword list is none
  EXPECT_EQ(me_ReadLDesc(mf.file(), 2), Text("Nobody is here."));
  EXPECT_EQ(me_ReadName(mf.file(), 3), std::nullopt);
  EXPECT_EQ(me_ReadLDesc(mf.file(), 19999), std::nullopt);  // the end marker is no mobile
  EXPECT_EQ(read_mobile(mf.file(), 5, RecordNumber::kVirtual), nullptr);
  // The virtual number 2 is looked up, but `mob_number` holds the index position, which is 1 for
  // the second record.
  EXPECT_EQ(read_mobile(mf.file(), 2, RecordNumber::kVirtual)->mob_number, 1);
}

// `find_nth` answers with an index and `find_nth_virtual` with the record's number, so the second
// guard is 3 in one and 3010 in the other. Counting starts at 1: 0, like a count beyond the
// matches, gives -1. `matching_name` returns the whole keyword list even when only a later keyword
// matches.
TEST(MobFile, FindsTheNthMatchInIndexOrder) {
  MobFile mf(fixture_file("tmob.mob"));  // 3000 guard, 3001, 3002, 3010 guard
  const KindOf<mob_data> kind = make_mobile_kind(mf.file());
  EXPECT_EQ(kind.find_nth(2, "guard"), 3);
  EXPECT_EQ(kind.find_nth_virtual(2, "guard"), 3010);
  EXPECT_EQ(kind.find_nth_virtual(1, "j*"), 3002);
  EXPECT_EQ(kind.find_nth_virtual(3, "guard"), -1);
  EXPECT_EQ(kind.find_nth_virtual(0, "guard"), -1);
  EXPECT_EQ(mf.file().matching_name(0, "st*"), Text("guard sturdy"));
  EXPECT_EQ(mf.file().matching_name(1, "st*"), std::nullopt);
}

}  // namespace

}  // namespace mobiles_file_test
