// A record read from a damaged file is never written back when it would not
// index as the record it replaces: a string missing its ~ runs on into the
// next record and takes its # line along, and a # line whose number stands
// on the next line is indexed as 0 but read as that number.
#include <gtest/gtest.h>

#include "rescue_files.h"
#include "session.h"

namespace damaged_records_test {

namespace {

// The fixture file with its first `from` replaced by `to`.
std::string damaged(const char* file, const std::string& from, const std::string& to) {
  std::string text = fixture_file(file);
  return text.replace(text.find(from), from.size(), to);
}

const char* const kSplits =
    "*** Record #3001 holds a line beginning with '#' or '$': not written.\n";

TEST(DamagedRecords, AreNotWrittenBack) {
  const struct {
    const char* file;
    std::string contents;
    const char* input;  // edits a field of the damaged record and leaves the editor
    const char* message;
  } cases[] = {
      // The next record's text stands where the numbers should.
      {"tmob.mob", damaged("tmob.mob", "prays here.~\n~\n", "prays here.~\n"),
       "medit 3001\n8\n77\n0\n",
       "*** Mobile #3001, action flags: the file holds no number: not written.\n"},
      {"twld.wld", damaged("twld.wld", "clear and cold.\n~\n", "clear and cold.\n"),
       "redit 3001\n2\nNew\n0\n", kSplits},
      {"tmob.mob", damaged("tmob.mob", "#3000\n", "#\n3000\n"), "medit 0\n8\n77\n0\n",
       "*** The record is not in tmob.mob: not written.\n"},
      {"twld.wld", damaged("twld.wld", "#3001\n", "#\n3001\n"), "redit 0\n2\nNew\n0\n",
       "*** The record is not in twld.wld: not written.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    Session s(Overlay{{c.file, c.contents}});
    RunResult r = s.run(c.input);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Enter: 0 to quit"), std::string::npos);
    EXPECT_NE(r.out.find(c.message), std::string::npos);
    EXPECT_EQ(r.out.find("the changes (YES/no)? "), std::string::npos);
    EXPECT_EQ(s.file(c.file), c.contents);
    // The edit is kept in a rescue file all the same.
    std::optional<std::string> kept = rescued(s, r.err);
    ASSERT_TRUE(kept) << r.err;
    EXPECT_EQ(kept->front(), '#');
  }
}

}  // namespace

}  // namespace damaged_records_test
