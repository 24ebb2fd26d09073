// Unit tests for texts, indexes, lookups, definition lists and comparisons.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "dutil.h"
#include "orvocli.h"
#include "store.h"
#include "strext.h"

namespace dbutil_test {

namespace {

// An open temporary file holding `contents`, positioned at its start.
struct TempFile {
  // The rewind lets the code under test read from offset 0, and C also requires a repositioning
  // between writing to a stream and reading from it.
  explicit TempFile(const std::string& contents) {
    f = std::tmpfile();
    std::fwrite(contents.data(), 1, contents.size(), f);
    std::rewind(f);
  }
  ~TempFile() { std::fclose(f); }
  // Gives the whole file whatever the current position, and leaves the stream at its end. The
  // flush and rewind come first because the last operation may have been a write.
  std::string all() {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    // An int, so that EOF stays distinct from a byte of value 255.
    int c;
    while ((c = std::fgetc(f)) != EOF) s.push_back(static_cast<char>(c));
    return s;
  }
  // Owned here and closed by the destructor, which also deletes the file. Tests lend it to the
  // readers and writers.
  FILE* f;
};

struct ReadCase {
  const char* file;
  Text want;
  long after;  // file position after reading
};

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
    TempFile t(c.file);
    EXPECT_EQ(fread_string(t.f), c.want) << c.file;
    EXPECT_EQ(std::ftell(t.f), c.after) << c.file;
  }
}

// The writer has to undo what the reader adds: the CR after each LF goes, and an absent text
// becomes a lone ~. A text that ends in a line break puts its ~ on a line of its own.
TEST(Text, WritesWhatItReads) {
  for (const char* file : {"two\nlines\n~\n", "one line~\n", "~\n", "a\n\nb~\n"}) {
    TempFile in(file);
    Text t = fread_string(in.f);
    TempFile out("");
    fwrite_string(out.f, t);
    EXPECT_EQ(out.all(), file);
  }
}

TEST(Text, LongestStringIsAccepted) {
  // Two lines: 2047 + LF, then 2045 + "~\n"; with the CR after the first line
  // the text comes to exactly 4096 characters as the reader counts them.
  std::string exact = std::string(2047, 'a') + "\n" + std::string(2045, 'b') + "~\n";
  TempFile t(exact);
  Text got = fread_string(t.f);
  ASSERT_TRUE(got);
  // The closing ~ and LF count towards the 4096 but are not kept, so the text itself is 4094 long.
  EXPECT_EQ(got->size(), 2047u + 2 + 2045);
}

TEST(Text, TakesFromMemoryWhatTheFileReaderReads) {
  // Whatever ends inside the bytes is read as fread_string reads it from a
  // file (the file tells the text and where it ends); whatever does not is left.
  const std::string longest = std::string(2047, 'a') + "\n" + std::string(2045, 'b') + "~\n";
  // One more b than the longest, so the count comes to 4097.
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
    // take_string moves this view past what it consumed, so the bytes taken are the difference in
    // size. A refusal must leave both the view and the text as they were, which lets a caller hand
    // the same bytes to the file reader.
    std::string_view in = c.bytes;
    Text got = Text("untouched");
    ASSERT_EQ(take_string(in, got), c.taken) << c.bytes.substr(0, 30);
    if (!c.taken) {
      EXPECT_EQ(in.size(), c.bytes.size());
      EXPECT_EQ(got, Text("untouched"));
      continue;
    }
    TempFile t(c.bytes);
    EXPECT_EQ(got, fread_string(t.f)) << c.bytes.substr(0, 30);
    // Blanks after the ~ and the line end count as consumed too, as they do for the file position.
    EXPECT_EQ(c.bytes.size() - in.size(), static_cast<size_t>(std::ftell(t.f)));
  }
}

// fread_string ends the program when a text has no proper end or is too long, so each read runs in
// a child process. The exit status is 0 even then, which leaves the message on standard error as
// the sign of failure.
TEST(TextDeathTest, FatalReads) {
  EXPECT_EXIT(
      {
        TempFile t("no end mark~");
        fread_string(t.f);
      },
      testing::ExitedWithCode(0), "fread_str: ");
  // The count is 2047 + LF + CR, then 2047 + ~ + LF: 4098, two over the limit.
  EXPECT_EXIT(
      {
        TempFile t(std::string(2047, 'a') + "\n" + std::string(2047, 'b') + "~\n");
        fread_string(t.f);
      },
      testing::ExitedWithCode(0), "");
}

// The first line is printed where the cursor stands and the later ones are indented by the given
// width. The CRs are dropped and a line end closes the output even for an absent text. A text
// ending in a line break still shows its empty last line, indent included. The % case checks that
// the text is not used as a format.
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

// A line that begins with # or $ would be taken for a record start or the end of the file. Blanks
// and line breaks ahead of the first visible character give no protection, but a blank at the
// start of a later line does.
TEST(Text, RecordBoundaryLines) {
  EXPECT_TRUE(breaks_record_format("#3001"));
  EXPECT_TRUE(breaks_record_format("$"));
  EXPECT_TRUE(breaks_record_format("ok\n\r#no"));
  EXPECT_TRUE(breaks_record_format("ok\n$no"));
  EXPECT_FALSE(breaks_record_format("a #1 and $2"));
  EXPECT_TRUE(breaks_record_format(" #indented"));  // the blank is lost when read back
  EXPECT_TRUE(breaks_record_format("\n\r  $dollar"));
  EXPECT_FALSE(breaks_record_format("ok\n\r #indented"));
}

// The last # line is the end marker: it gets an entry, but top is the position of the last real
// record before it. Here that gives two entries and top 0. The lines before #19999 take 3, 6, 7,
// 6, 2, 7, 8 and 6 bytes, which puts it at 45.
TEST(Index, BuildsEntriesForHashLines) {
  TempFile t("#0\nname~\nshort~\nlong~\n~\n13 0 1\n0 0 0 0\n1 1 1\n#19999\n$~\n");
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
  // "head line" and its LF take 10 bytes and "#5" with its LF 3 more, so the long line begins at
  // 13 and #9 directly after it. Text after the $ line is not scanned.
  TempFile t("head line\n#5\n" + longline + "#9\n$~\nafter\n");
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
  // One line is exactly 100 characters with its line end. For n = 250 the result is two of them,
  // then 49 b's and a line end. It always ends a line, so text appended to it starts a new one.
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
  // In the second case the 5 is the 81st character of its line, beyond the first piece of 80, so
  // the number reads as 0. That line is 82 bytes long with its line end, hence the offset of the
  // next entry.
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
    // Starting 90 bytes ahead lets even the 82-byte line lie wholly before the block end at first,
    // then move across it one byte at a time.
    for (size_t at = block - 90; at <= block + 2; ++at) {
      // "#1" and its line end take 3 bytes, so a filler of at - 3 puts the text at offset at.
      TempFile t("#1\n" + filler(at - 3) + c.text);
      int16_t top;
      std::vector<index_data> idx = generate_indices(t.f, &top);
      ASSERT_EQ(idx.size(), c.want.size() + 1) << c.text << " at " << at;
      // The entries are #1 plus the wanted ones, and the last is the marker. With #123 and #9
      // there are three entries and top is 1; with none wanted, #1 is itself the marker and top is
      // -1.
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

// Without a $ line the scan cannot tell where the records end, so it stops the program, again with
// status 0.
TEST(IndexDeathTest, EndOfFileBeforeDollar) {
  EXPECT_EXIT(
      {
        TempFile t("#1\nx~\n");
        int16_t top;
        generate_indices(t.f, &top);
      },
      testing::ExitedWithCode(0), "Unexpected end of db-file while generating indices: ");
}

// Builds an index for the lookups, which are tested on numbers alone, so the file positions stay
// 0. The numbers must be given in ascending order with the end marker last, and callers pass top
// as the size minus 2.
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

// Gives the position a new record would take, or -1 when the number is already in use. 25 goes
// between 20 and 30, at 2. The marker is not counted as a record, so 19999 gets position 3, in
// front of it.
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

// As with strcmp, 0 means a match. A ! makes the next character literal and is ignored at the very
// end of "a!". A ? needs exactly one character while a * also takes none. Inside brackets - and ^
// are ordinary characters, and a missing ] is tolerated. Case matters.
TEST(Pattern, Table) {
  struct {
    const char* pattern;
    const char* word;
    int want;
  } cases[] = {
      {"sw*", "sword", 0},
      {"sword", "swords", 1},
      {"*d", "sword", 0},
      {"s?ord", "sword", 0},
      {"s?ord", "sord", 1},
      {"[bs]word", "sword", 0},
      {"[bs]word", "word", 1},
      {"[ab]", "]", 1},
      {"a*c", "abc", 0},
      {"a*c", "a", 1},
      {"*", "", 0},
      {"", "", 0},
      {"", "a", 1},
      {"!*", "*", 0},
      {"!*", "x", 1},
      {"Sword", "sword", 1},
      {"*sword*", "longswords", 0},
      {"[-^]x", "^x", 0},
      {"[ab", "b", 0},
      {"a!", "a", 0},
      {"a!", "ab", 1},
      {"!!", "!", 0},
      {"?", "", 1},
      {"*x*", "abxcd", 0},
      {"a*!", "ab", 1},
      {"a*!", "a", 0},
      {"*?", "", 1},
      {"**b", "ab", 0},
  };
  for (auto c : cases)
    EXPECT_EQ(strpcmp(c.pattern, c.word), c.want) << c.pattern << " / " << c.word;
}

TEST(Pattern, ManyStarsFailAtOnce) {
  // Trying every start for every star again would take days here.
  std::string pattern;
  // Twenty-four starred a's against 48 a's can be placed in about 3.2e13 ways, and without a final
  // b each of them fails. The second check makes sure that giving up early does not lose a real
  // match.
  for (int i = 0; i < 24; ++i) pattern += "*a";
  EXPECT_EQ(strpcmp((pattern + "b").c_str(), std::string(48, 'a').c_str()), 1);
  EXPECT_EQ(strpcmp((pattern + "b").c_str(), (std::string(48, 'a') + "b").c_str()), 0);
}

// The pattern has to match one whole word of the list, so "sword" does not match "longsword". Runs
// of blanks between words produce no empty words.
TEST(Pattern, NameLists) {
  EXPECT_TRUE(name_list_matches("sword", "long  sword"));
  EXPECT_FALSE(name_list_matches("sword", "longsword shield"));
  EXPECT_EQ(split_words("  a  b c "), (std::vector<std::string>{"a", "b", "c"}));
}

// Compares at most n characters without regard to case, and gives 1 for a difference. A string
// that ends before n is compared with its end, so "ab" equals "ab" for 10 but not "abc". With n =
// 0 nothing is compared and the strings count as equal.
TEST(Prefix, Strnccmp) {
  EXPECT_EQ(strnccmp("Quit", "qu", 2), 0);
  EXPECT_EQ(strnccmp("Quit", "qx", 2), 1);
  EXPECT_EQ(strnccmp("ab", "ab", 10), 0);
  EXPECT_EQ(strnccmp("ab", "abc", 10), 1);
  EXPECT_EQ(strnccmp("x", "y", 0), 0);
  EXPECT_EQ(strnccmp("NO", "no", 2), 0);
}

// Runs `fn` in a child process whose standard input is `input`, and gives
// back what `fn` returned.
template <class Fn>
std::string with_stdin(const std::string& input, Fn fn) {
  // One pipe carries the input to the child, the other brings the result back. A child process
  // gives each call a fresh standard input and survives functions that end the program: then
  // nothing is sent and the result is "".
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return "pipe failed";
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    // While the child holds a write end of its own input it would never see the end of that input.
    close(in[1]);
    std::string r = fn();
    if (write(out[1], r.data(), r.size()) < 0) _exit(1);
    // _exit skips the exit handlers and the stdio buffers copied from the parent, which would
    // otherwise be written twice.
    _exit(0);
  }
  close(in[0]);
  // The read loop below ends only when no write end is left open, so the parent's copy has to go
  // first.
  close(out[1]);
  if (write(in[1], input.data(), input.size()) < 0) return "write failed";
  // Closing the pipe is what the child sees as the end of input.
  close(in[1]);
  std::string r;
  char buf[256];
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0) r.append(buf, static_cast<size_t>(n));
  close(out[0]);
  // Collects the child so that the many calls leave no zombies behind.
  waitpid(pid, nullptr, 0);
  return r;
}

// The argument is the word being looked for, so 1 here means that "no" was answered. A shortened
// answer counts, in either case and without a line end, but extra letters, a leading blank or an
// empty answer do not.
TEST(Prompt, AskYesNo) {
  for (const char* yes : {"n\n", "N\n", "no\n", "nO\n", "NO\n", "no"})
    EXPECT_EQ(with_stdin(yes, [] { return std::to_string(AskYesNo("no")); }), "1") << yes;
  for (const char* other : {"nope\n", "nob\n", " n\n", "yes\n", "x\n", "\n", ""})
    EXPECT_EQ(with_stdin(other, [] { return std::to_string(AskYesNo("no")); }), "0") << other;
}

TEST(Prompt, MultiLineTexts) {
  auto shown = [](const Text& t) { return t ? "[" + *t + "]" : std::string("absent"); };
  auto read = [shown] {
    try {
      return shown(read_multi_string(std::nullopt));
    } catch (const TextCutOff& cut) {
      return "cut off: " + shown(cut.typed);
    }
  };
  EXPECT_EQ(with_stdin("~\n", read), "absent");
  EXPECT_EQ(with_stdin("one\ntwo\n~\n", read), "[one\n\rtwo\n\r]");
  EXPECT_EQ(with_stdin("one\ntwo~\n", read), "[one\n\rtwo]");
  EXPECT_EQ(with_stdin("one\n\ntwo~\n", read), "[one\n\r\n\rtwo]");
  EXPECT_EQ(with_stdin("ends ~  \n", read), "[ends ]");
  // The input ends before the text does: it is unfinished, with what was typed.
  EXPECT_EQ(with_stdin("one\ncut off", read), "cut off: [one\n\rcut off\n\r]");
  EXPECT_EQ(with_stdin("", read), "cut off: absent");
}

// The keyboard takes a text only when the file reader will take it back:
// each line counted with its line end, as the file holds it. A longer one is
// refused, and the rest of it, up to its ~ line, read and dropped.
TEST(Prompt, MultiLineTextsAtTheLimit) {
  auto typed_length = [] {
    try {
      Text t = read_multi_string(std::nullopt);
      return std::to_string(t ? t->size() : 0);
    } catch (const TextRefused&) {
      std::string next;
      read_line(next, 80);
      return "refused, then " + next;
    }
  };
  const std::string a4092(4092, 'a'), a4094(4094, 'a');
  const struct {
    std::string typed;
    const char* length;  // or what is read after a refused text
  } cases[] = {
      {a4094 + "~\n", "4094"},                       // the file line "a...a~\n" is 4096 long
      {a4094 + "a~\nnext\n", "refused, then next"},  // 4097
      {a4092 + "\n~\n", "4094"},                     // 4093, a CR, then "~\n": 4096
      {a4092 + "a\nmore\n~\nnext\n", "refused, then next"},  // 4097
      {a4092 + "\nb~\nnext\n", "refused, then next"},        // 4093 + 1 + "b~\n"
  };
  for (const auto& c : cases)
    EXPECT_EQ(with_stdin(c.typed, typed_length), c.length) << c.typed.size();

  for (const Text& t : {Text(a4094), Text(a4092 + "\n\r")}) {
    TempFile f("");
    fwrite_string(f.f, t);
    std::rewind(f.f);
    EXPECT_EQ(fread_string(f.f), t);
  }
}

// What an editor saved becomes the text as though its lines were typed and a
// ~ added; what the world file could not hold as it stands is refused, with
// the line that stops it. A taken text goes back to the same lines.
TEST(Prompt, TextsFromAnEditorsFile) {
  const std::string a4092(4092, 'a');
  const std::string record_start = "', which the file would take for a record's start or its end";
  const struct {
    std::string saved;
    std::string text;  // as held, or why it is refused
  } cases[] = {
      {"one\ntwo\n", "one\n\rtwo\n\r"},
      {"one\ntwo", "one\n\rtwo"},
      {"one\r\n\r\ntwo\r\n", "one\n\r\n\rtwo\n\r"},
      {"\n", "\n\r"},
      {"a lone\rCR\n", "a lone\rCR\n\r"},
      {a4092 + "\n", a4092 + "\n\r"},  // with its CR and the "~\n" after it: 4096
      {a4092 + "a\n", "it holds more than the 4096 characters a text may hold"},
      {"one\n~\n", "line 2 ends with ~, which would end the text there"},
      {"ends ~ \nthere\n", "line 1 ends with ~, which would end the text there"},
      {"fine\n#3002\n", "line 2 begins with '#" + record_start},
      {"fine\r\n$\r\n", "line 2 begins with '$" + record_start},
      {"\n  #3002\n", "it begins with '#" + record_start},
      {"  $ sign\n", "it begins with '$" + record_start},
      {"fine ~v ~ok\n", "fine ~v ~ok\n\r"},
  };
  for (const auto& c : cases) {
    const TextFromLines t = text_from_file_lines(c.saved);
    EXPECT_EQ(t.text ? *t.text : t.unfit, c.text) << c.saved;
    EXPECT_EQ(t.unfit.empty(), t.text.has_value()) << c.saved;
    if (t.text && c.saved.find("\r\n") == std::string::npos) {
      EXPECT_EQ(text_as_file_lines(t.text), c.saved);
    }
  }
  EXPECT_EQ(text_as_file_lines(std::nullopt), "");
}

// Reading stops at the first character that is not a digit, and no digits give 0; a sign has to
// touch its number. Larger values keep only their low bits: 68537 - 65536 = 3001 in 16 bits, and
// 4294967297 is 2^32 + 1, so 1 remains.
TEST(Numbers, LeadingValue) {
  struct {
    const char* s;
    int32_t want32;
    int16_t want16;
  } cases[] = {{"42", 42, 42}, {"  -7x", -7, -7},     {"x", 0, 0},
               {"+5", 5, 5},   {"3001x", 3001, 3001}, {"68537", 68537, 3001},
               {"", 0, 0},     {"- 5", 0, 0},         {"4294967297", 1, 1}};
  for (auto c : cases) {
    EXPECT_EQ(leading_number(c.s), c.want32) << c.s;
    EXPECT_EQ(leading_number16(c.s), c.want16) << c.s;
  }
  // Without the cut, for the fields that refuse what they cannot hold.
  const struct {
    const char* s;
    int64_t want;
  } whole[] = {{"68537", 68537},
               {"4294967297", 4294967297},
               {"-99999999999x", -99999999999},
               {"99999999999999999999999", INT64_MAX},
               {"-99999999999999999999999", -INT64_MAX},
               {" +7", 7},
               {"x", 0}};
  for (auto c : whole) EXPECT_EQ(leading_value(c.s), c.want) << c.s;
  // Tells a typed 0 from input that merely reads as 0, such as an empty line.
  EXPECT_TRUE(zero_typed("0"));
  EXPECT_FALSE(zero_typed(" 0"));
  EXPECT_FALSE(zero_typed(""));
}

// Each test gets a new directory, so definition files from one cannot be seen by another.
class DefFiles : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/orvo-def-XXXXXX";
    dir = mkdtemp(tmpl);
    // File names are appended directly to dir, so it has to end in a slash.
    dir += "/";
  }
  void TearDown() override { std::system(("rm -rf " + dir).c_str()); }
  void write(const std::string& name, const std::string& contents) {
    FILE* f = std::fopen((dir + name).c_str(), "w");
    std::fputs(contents.c_str(), f);
    std::fclose(f);
  }
  std::string dir;
};

TEST_F(DefFiles, LoadsListsUnderThePath) {
  // The leading number is the highest index, not the count: 3 stands for the four entries 0 to 3.
  // The lone ~ makes entry 2 absent, and name() gives "(null)" for it just as for an index past
  // the end.
  write("x.def", "3\n  first~\n  second~\n~\nfourth~\n");
  DefList l;
  ASSERT_EQ(GetADef("x.def", dir, l), 0);
  EXPECT_EQ(l.max, 3);
  ASSERT_EQ(l.str.size(), 4u);
  EXPECT_EQ(l.str[0], Text("first"));     // the first entry loses its indentation
  EXPECT_EQ(l.str[1], Text("  second"));  // later ones keep it
  EXPECT_FALSE(l.str[2]);
  EXPECT_STREQ(l.name(2), "(null)");
  EXPECT_STREQ(l.name(7), "(null)");
  FreeADef(l);
  EXPECT_FALSE(l.has(0));
}

// A failed load returns a nonzero code and must not disturb the list that is already there.
TEST_F(DefFiles, MissingFileLeavesTheList) {
  DefList l;
  l.max = 1;
  l.str = {Text("a"), Text("b")};
  EXPECT_EQ(GetADef("none.def", dir, l), 5);
  EXPECT_EQ(l.max, 1);
  EXPECT_EQ(l.str.size(), 2u);
}

TEST_F(DefFiles, FlagNamesAndColumns) {
  // Entry 0 is not a flag: bit n is named by entry n + 1, so 5 prints GLOW and DARK.
  write("f.def", "3\nunused~\nGLOW~\nHUM~\nDARK~\n");
  DefList l;
  GetADef("f.def", dir, l);
  testing::internal::CaptureStdout();
  print_flag_names(l, 5);  // bits 0 and 2
  print_flag_names(l, 0);
  print_flag_names(l, 0x80000000u);  // a bit the list does not name
  // This variant leaves the line open, so the first column output follows directly after its
  // "None".
  print_flag_names_open(l, 0);
  print_two_columns(l, 1);
  print_two_columns(l, 0);
  // The third argument is added to the printed numbers only: the list still starts at entry 1, but
  // GLOW is shown as 00. With an odd number of entries the last one stands alone and is not
  // padded.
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

}  // namespace dbutil_test
