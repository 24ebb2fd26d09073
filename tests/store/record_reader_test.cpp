// The reader every kind reads its records with: the number rule, and the
// words, texts and letters between the numbers.
#include "record_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "index.h"
#include "readfaults.h"
#include "store.h"

namespace record_reader_test {

namespace {

// A world file in memory-backed temporary storage, indexed as at start-up.
struct TempWorld {
  explicit TempWorld(const std::string& text) : wf("unused.wld", "unused.tmp") {
    wf.f = std::tmpfile();
    std::fputs(text.c_str(), wf.f);
    std::rewind(wf.f);
    wf.index = generate_indices(wf.f, &wf.top);
  }
  ~TempWorld() { wf.close(); }
  WorldFile wf;
};

std::string rest_of(FILE* f) {
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
  return s;
}

struct NumberCase {
  const char* text;
  int64_t value;
  bool parsed;
  const char* rest;  // what is left after the number
};

// From a file and from a text alike: white space, a sign, digits; the value
// held at the 64-bit limits; without digits only the white space and the
// sign are used up.
TEST(RecordReader, ReadsANumberFromAFileAsFromAText) {
  const NumberCase cases[] = {
      {"42 x", 42, true, " x"},
      {" \t\n\v\f\r-17~", -17, true, "~"},
      {"+5", 5, true, ""},
      {"12d8", 12, true, "d8"},
      {"0x10", 0, true, "x10"},
      {"- 3", 0, false, " 3"},
      {"  abc", 0, false, "abc"},
      {"", 0, false, ""},
      {"9223372036854775807 ", INT64_MAX, true, " "},
      {"9223372036854775808", INT64_MAX, true, ""},
      {"-9223372036854775808", INT64_MIN, true, ""},
      {"-99999999999999999999", INT64_MIN, true, ""},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::string_view in = c.text;
    const FileNumber from_text = scan_number(in);
    EXPECT_EQ(from_text.value, c.value);
    EXPECT_EQ(from_text.parsed, c.parsed);
    EXPECT_EQ(in, c.rest);

    FILE* f = std::tmpfile();
    std::fputs(c.text, f);
    std::rewind(f);
    const FileNumber from_file = read_file_number(f);
    EXPECT_EQ(from_file.value, c.value);
    EXPECT_EQ(from_file.parsed, c.parsed);
    EXPECT_EQ(rest_of(f), c.rest);
    std::fclose(f);
  }
}

// A number its field cannot hold, or none where the writer would write one,
// is never cut silently: the first such field is the record's misfit.
TEST(RecordReader, NotesTheFirstNumberItsFieldCannotHold) {
  struct Case {
    const char* numbers;
    const char* misfit;
  } cases[] = {
      {"255 -128 65535", ""},
      {"256 -129 70000", "level: the file's 256 does not fit"},
      {"1 -129 70000", "armor: the file's -129 does not fit"},
      {"1 2 -1", "weight: the file's -1 does not fit"},
      {"1 2 x", "weight: the file holds no number"},
      {"1 2 -9223372036854775808", "weight: the file's -9223372036854775808 does not fit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.numbers);
    TempWorld w(std::string("#1\n") + c.numbers + "\n#99\n$~\n");
    ReadFaults faults;
    RecordReader in(w.wf, 0, faults);
    EXPECT_EQ(in.hash_number(), 1);
    in.number<uint8_t>("level");
    in.number<int8_t>("armor");
    in.number<uint16_t>("weight");
    EXPECT_EQ(faults.misfit, c.misfit);
  }
}

// The parts between the numbers, and the text kept from where the reader
// stops up to the next record.
TEST(RecordReader, ReadsTextsLettersAndWordsAndKeepsTheRest) {
  TempWorld w("#7 \n  name list~\nline one\nline two~\n3d4+-5 Extra\n k~\nd~\n  Q 1 2\n#8\n$~\n");
  ReadFaults faults;
  RecordReader in(w.wf, 0, faults);
  EXPECT_EQ(in.hash_number(), 7);
  EXPECT_EQ(in.text(), "name list");
  EXPECT_EQ(in.text(), "line one\n\rline two");
  EXPECT_EQ(in.number<int32_t>("dice"), 3);
  EXPECT_TRUE(in.joined('d'));
  EXPECT_EQ(in.number<int32_t>("dice"), 4);
  EXPECT_FALSE(in.joined('d'));
  EXPECT_TRUE(in.joined('+'));
  EXPECT_EQ(in.number<int32_t>("dice"), -5);
  EXPECT_EQ(in.word(), 'E');  // the whole word and the white space after it go
  EXPECT_EQ(in.text(), "k");
  EXPECT_EQ(in.text(), "d");
  in.skip_space();
  const long at = in.at();
  EXPECT_EQ(in.letter(), 'Q');
  in.keep_unread_from(at);
  EXPECT_EQ(faults.unread, "Q 1 2\n");
  EXPECT_EQ(faults.misfit, "");

  // The zone's # line is read whole; the end of the file reads as 0.
  TempWorld zone("#30 ignored words\nTesting~\n#99\n$~\n");
  ReadFaults zone_faults;
  RecordReader zin(zone.wf, 0, zone_faults);
  EXPECT_EQ(zin.hash_line_number(), 30);
  EXPECT_EQ(zin.text(), "Testing");
  zin.skip_space();
  EXPECT_EQ(zin.next(), '#');
  EXPECT_EQ(zin.number<int16_t>("end"), 99);
  EXPECT_EQ(zin.letter(), '$');
  EXPECT_EQ(zin.next(), '~');
  EXPECT_EQ(zin.letter(), '\0');
}

}  // namespace

}  // namespace record_reader_test
