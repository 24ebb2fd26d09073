// A record read from a damaged file (a string missing its ~ runs on into the
// next record) is never written back: its text holds the next record's #
// line, which would split the file's records when it is indexed again.
#include <gtest/gtest.h>

#include "session.h"

namespace {

// The fixture file with the ~ line after `before` taken out.
std::string damaged(const char* file, const std::string& before) {
  std::string text = fixture_file(file);
  return text.erase(text.find(before + "~\n") + before.size(), 2);
}

TEST(DamagedRecords, AreNotWrittenBack) {
  const struct {
    const char* file;
    std::string contents;
    const char* input;  // edits a field of the damaged record and leaves the editor
  } cases[] = {
      {"tmob.mob", damaged("tmob.mob", "prays here.~\n"), "medit 3001\n8\n77\n0\n"},
      {"twld.wld", damaged("twld.wld", "clear and cold.\n"), "redit 3001\n2\nNew\n0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Session s(Overlay{{c.file, c.contents}});
    RunResult r = s.run(c.input);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Enter: 0 to quit"), std::string::npos);
    EXPECT_NE(r.out.find("*** Record #3001 holds a line beginning with '#' or '$': not written.\n"),
              std::string::npos);
    EXPECT_EQ(r.out.find("the changes (YES/no)? "), std::string::npos);
    EXPECT_EQ(s.file(c.file), c.contents);
  }
}

}  // namespace
