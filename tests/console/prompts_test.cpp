// Unit tests for the prompts: answers compared by prefix, yes/no questions
// and multi-line texts typed at the keyboard.
#include "prompts.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "console.h"
#include "temp_stream.h"
#include "text.h"
#include "textends.h"
#include "typedtext.h"

namespace prompts_test {

namespace {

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
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return "pipe failed";
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    close(in[1]);
    std::string r = fn();
    if (write(out[1], r.data(), r.size()) < 0) _exit(1);
    _exit(0);
  }
  close(in[0]);
  close(out[1]);
  if (write(in[1], input.data(), input.size()) < 0) return "write failed";
  close(in[1]);
  std::string r;
  char buf[256];
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0) r.append(buf, static_cast<size_t>(n));
  close(out[0]);
  waitpid(pid, nullptr, 0);
  return r;
}

TEST(Prompt, AskYesNo) {
  for (const char* yes : {"n\n", "N\n", "no\n", "nO\n", "NO\n", "no"})
    EXPECT_EQ(with_stdin(yes,
                         [] {
                           Console console;
                           return std::to_string(AskYesNo(console, "no"));
                         }),
              "1")
        << yes;
  for (const char* other : {"nope\n", "nob\n", " n\n", "yes\n", "x\n", "\n", ""})
    EXPECT_EQ(with_stdin(other,
                         [] {
                           Console console;
                           return std::to_string(AskYesNo(console, "no"));
                         }),
              "0")
        << other;
}

TEST(Prompt, MultiLineTexts) {
  auto shown = [](const Text& t) { return t ? "[" + *t + "]" : std::string("absent"); };
  auto read = [shown] {
    try {
      Console console;
      return shown(read_multi_string(console, std::nullopt));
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
    Console console;
    try {
      Text t = read_multi_string(console, std::nullopt);
      return std::to_string(t ? t->size() : 0);
    } catch (const TextRefused&) {
      std::string next;
      console.read_line(next, 80);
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
    TempStream f("");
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

}  // namespace

}  // namespace prompts_test
