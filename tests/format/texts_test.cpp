// Unit tests for texts as the world files hold them, and definition lists.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "deflist.h"
#include "fatal_ending.h"
#include "temp_stream.h"
#include "text.h"

namespace texts_test {

namespace {

// Checks how tilde-ended texts pass between files, memory and screen, and how definition lists
// load and print. Reader cases pair the bytes with the wanted text and the stream position,
// because the next read goes on from there. In memory a line ends in LF CR while the file holds
// LF, and a lone tilde is read as std::nullopt. The definition-list tests write small files to a
// temporary directory and load them with GetADef before looking at them.
struct ReadCase {
  const char* file;
  Text want;
  long after;  // file position after reading
};

// A tilde ends the text when just blanks stand between it and the line end, so the one in "price
// ~5 gold" is plain text. The blanks and the line end are consumed too: 12 characters, the tilde,
// three blanks and LF put the position at 17.
TEST(Text, ReadsTildeStrings) {
  const ReadCase cases[] = {
      {"a dummy fake~\nnext", Text("a dummy fake"), 14},
      {"a dummy fake~   \nnext", Text("a dummy fake"), 17},
      {"line one\nline two\n~\n", Text("line one\n\rline two\n\r"), 20},
      {"~\n", std::nullopt, 2},
      {"price ~5 gold\nmore~\n", Text("price ~5 gold\n\rmore"), 20},
      {"\n~\n", Text("\n\r"), 3},
      // An empty line keeps both of its line ends, with LF and with CR LF.
      {"First line.\n\nabc~\n", Text("First line.\n\r\n\rabc"), 18},
      {"First line.\r\n\r\nabc~\r\n", Text("First line.\n\r\n\rabc"), 21},
      {"a\n\n\n~\n", Text("a\n\r\n\r\n\r"), 6},
  };
  for (const ReadCase& c : cases) {
    TempStream t(c.file);
    EXPECT_EQ(fread_string(t.f), c.want) << c.file;
    EXPECT_EQ(std::ftell(t.f), c.after) << c.file;
  }
}

TEST(Text, WritesWhatItReads) {
  for (const char* file : {"two\nlines\n~\n", "one line~\n", "~\n", "a\n\nb~\n"}) {
    TempStream in(file);
    Text t = fread_string(in.f);
    TempStream out("");
    fwrite_string(out.f, t);
    EXPECT_EQ(out.all(), file);
  }
}

TEST(Text, LongestStringIsAccepted) {
  // Two lines: 2047 + LF, then 2045 + "~\n"; with the CR after the first line
  // the text comes to exactly 4096 characters as the reader counts them.
  std::string exact = std::string(2047, 'a') + "\n" + std::string(2045, 'b') + "~\n";
  TempStream t(exact);
  Text got = fread_string(t.f);
  ASSERT_TRUE(got);
  // The tilde and the final line end count towards the limit but are not stored: 2047 + 2 + 2045 +
  // 2 is 4096 counted, 4094 kept.
  EXPECT_EQ(got->size(), 2047u + 2 + 2045);
}

TEST(Text, TakesFromMemoryWhatTheFileReaderReads) {
  // Whatever ends inside the bytes is read as fread_string reads it from a
  // file (the file tells the text and where it ends); whatever does not is left.
  const std::string longest = std::string(2047, 'a') + "\n" + std::string(2045, 'b') + "~\n";
  const std::string too_long = std::string(2047, 'a') + "\n" + std::string(2046, 'b') + "~\n";
  const struct {
    std::string bytes;
    bool taken;
  } cases[] = {
      {"a dummy fake~\nnext", true},
      {"a dummy fake~ \t\nnext", true},
      {"one\ntwo\n~\n#5\n", true},
      {"~\n", true},
      {"price ~5 gold\nmore~\n", true},
      {"\n~\n", true},
      {longest, true},
      {"no end mark\n", false},
      {"no line end~", false},
      {too_long, false},
      {"", false},
  };
  for (const auto& c : cases) {
    std::string_view in = c.bytes;
    Text got = Text("untouched");
    ASSERT_EQ(take_string(in, got), c.taken) << c.bytes.substr(0, 30);
    if (!c.taken) {
      EXPECT_EQ(in.size(), c.bytes.size());
      EXPECT_EQ(got, Text("untouched"));
      continue;
    }
    TempStream t(c.bytes);
    EXPECT_EQ(got, fread_string(t.f)) << c.bytes.substr(0, 30);
    // take_string moves the front of the view past what it read; the bytes gone must equal the
    // file position after the same read, blanks and line end included.
    EXPECT_EQ(c.bytes.size() - in.size(), static_cast<size_t>(std::ftell(t.f)));
  }
}

// Both endings give status 0, so the message tells them apart. The first text does have a tilde,
// but the file stops before the line end that would complete it.
TEST(Text, FatalReadsEndTheProgram) {
  TempStream unended("no end mark~");
  const FatalEnding unended_ends = fatal_ending_of([&] { fread_string(unended.f); });
  EXPECT_EQ(unended_ends.status, 0);
  EXPECT_EQ(unended_ends.said, "fread_str: unexpected end of file\n");

  TempStream too_long(std::string(2047, 'a') + "\n" + std::string(2047, 'b') + "~\n");
  // This message goes to standard output and not into said, so the capture has to start before the
  // call.
  testing::internal::CaptureStdout();
  const FatalEnding too_long_ends = fatal_ending_of([&] { fread_string(too_long.f); });
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "***ERROR: fread_string: string too large \n");
  EXPECT_EQ(too_long_ends.status, 0);
  EXPECT_EQ(too_long_ends.said, "");
}

// LF CR in the text becomes a line end plus the given number of blanks, even when nothing follows,
// and one more line end closes the output. The percent sign must come out as it stands, so the
// text may not serve as a printf format.
TEST(Text, DisplayIndentsContinuationLines) {
  struct Case {
    Text t;
    int16_t space;
    const char* want;
  } cases[] = {
      {Text("first\n\rsecond"), 5, "first\n     second\n"},
      {Text("ends\n\r"), 3, "ends\n   \n"},
      {std::nullopt, 4, "\n"},
      {Text("100% sure"), 0, "100% sure\n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    write_string(c.t, c.space);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.want);
  }
}

TEST(Text, RecordBoundaryLines) {
  EXPECT_TRUE(breaks_record_format("#3001"));
  EXPECT_TRUE(breaks_record_format("$"));
  EXPECT_TRUE(breaks_record_format("ok\n\r#no"));
  EXPECT_TRUE(breaks_record_format("ok\n$no"));
  EXPECT_FALSE(breaks_record_format("a #1 and $2"));
  EXPECT_TRUE(breaks_record_format(" #indented"));  // the blank is lost when read back
  // White space at the start is skipped across line ends, so the dollar counts as the first
  // character.
  EXPECT_TRUE(breaks_record_format("\n\r  $dollar"));
  // After other text the blank stays in the line, so the mark does not stand at its start.
  EXPECT_FALSE(breaks_record_format("ok\n\r #indented"));
}

class DefFiles : public testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/orvo-def-XXXXXX";
    dir = mkdtemp(tmpl);
    dir += "/";
  }
  void TearDown() override { std::system(("rm -rf " + dir).c_str()); }
  void write(const std::string& name, const std::string& contents) {
    FILE* f = std::fopen((dir + name).c_str(), "w");
    std::fputs(contents.c_str(), f);
    std::fclose(f);
  }
  DefSource from() { return {dir, taken_from_install}; }
  std::string dir;
  std::vector<std::string> taken_from_install;
};

TEST_F(DefFiles, LoadsListsUnderThePath) {
  write("x.def", "3\n  first~\n  second~\n~\nfourth~\n");
  DefList l;
  ASSERT_EQ(GetADef("x.def", from(), l), 0);
  // The count in the file is the highest index, not the number of entries: 3 means entries 0 to 3.
  EXPECT_EQ(l.max, 3);
  ASSERT_EQ(l.str.size(), 4u);
  EXPECT_EQ(l.str[0], Text("first"));     // the first entry loses its indentation
  EXPECT_EQ(l.str[1], Text("  second"));  // later ones keep it
  EXPECT_FALSE(l.str[2]);
  EXPECT_STREQ(l.name(2), "(null)");
  EXPECT_STREQ(l.name(7), "(null)");
}

TEST_F(DefFiles, MissingFileLeavesTheList) {
  DefList l;
  l.max = 1;
  l.str = {Text("a"), Text("b")};
  EXPECT_EQ(GetADef("none.def", from(), l), 5);
  EXPECT_EQ(l.max, 1);
  EXPECT_EQ(l.str.size(), 2u);
}

TEST_F(DefFiles, FlagNamesAndColumns) {
  // Entry 0 belongs to no bit: bit n is named by entry n + 1, so 5 gives GLOW and DARK.
  write("f.def", "3\nunused~\nGLOW~\nHUM~\nDARK~\n");
  DefList l;
  GetADef("f.def", from(), l);
  testing::internal::CaptureStdout();
  print_flag_names(l, 5);  // bits 0 and 2
  print_flag_names(l, 0);
  print_flag_names(l, 0x80000000u);  // a bit the list does not name
  print_flag_names_open(l, 0);
  print_two_columns(l, 1);
  print_two_columns(l, 0);
  // The last argument shifts the printed number, not the entry: entry 1 is printed as 00.
  print_two_columns(l, 1, -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "GLOW  DARK  \nNone\nNone\nNone"
            "01.) GLOW                               02.) HUM                               \n"
            "03.) DARK\n"
            "00.) unused                             01.) GLOW                              \n"
            "02.) HUM                                03.) DARK                              \n"
            "00.) GLOW                               01.) HUM                               \n"
            "02.) DARK\n");
}

}  // namespace

}  // namespace texts_test
