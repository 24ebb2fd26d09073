// The edit session: each prompt kind notes a change exactly when the field
// took a new answer, and says what it kept otherwise.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "deflist.h"
#include "editor.h"
#include "text.h"

namespace edit_session_test {

namespace {

// The starting values behind every expected summary: an untouched record reads "5 old old 0".
struct Fields {
  int16_t number = 5;
  Text line = Text("old");
  Text text = Text("old");
  uint32_t bits = 0;
};

// A field without a text prints as "-", so a cleared text differs from one that is merely empty.
std::string summary(const Fields& f) {
  return std::to_string(f.number) + " " + (f.line ? *f.line : "-") + " " +
         (f.text ? *f.text : "-") + " " + std::to_string(f.bits);
}

// "one" names bit 0, "two" bit 1.
const DefList kTwoBits{{Text("none"), Text("one"), Text("two")}, 2};
// How the bit-toggle loop lists them first, in columns 34 wide.
const std::string kTwoBitsListed =
    "01.) one                                02.) two                               \n";

// The three things a case checks: what was printed, whether the session noted a change, and the
// fields as a summary. They are kept apart because a noted change need not alter a field.
struct Answered {
  std::string printed;
  bool changed;
  std::string after;
};

// Runs `edit` on fresh fields with `answers` as the keyboard's lines.
Answered answer(const std::string& answers, void (*edit)(EditSession&, Fields&)) {
  // A writable array, because mkstemp puts the real name over the X's.
  char path[] = "/tmp/orvo-answers-XXXXXX";
  const int fd = mkstemp(path);
  EXPECT_EQ(write(fd, answers.data(), answers.size()), static_cast<ssize_t>(answers.size()));
  close(fd);
  // The prompts read standard input, so it is pointed at the file of answers. It stays so after
  // the return, until the next call reopens it.
  EXPECT_NE(std::freopen(path, "r", stdin), nullptr);
  Fields f;
  // Made anew for each run and only after stdin has been replaced, so no answer or noted change
  // carries over from one case to the next.
  Console console;
  EditSession s(console);
  // Capture begins once the session is set up, so `printed` holds what the edit itself writes.
  testing::internal::CaptureStdout();
  edit(s, f);
  // Pushes out what stdio still buffers before the capture is taken.
  std::fflush(stdout);
  Answered a{testing::internal::GetCapturedStdout(), s.changed(), summary(f)};
  // Removes only the name; the open stdin still holds the file.
  unlink(path);
  return a;
}

// Every case runs on fresh fields and pins the exact output, down to a missing newline at its end.
TEST(EditSession, NotesAChangeExactlyWhenAFieldTakesAnAnswer) {
  const struct {
    const char* what;
    const char* answers;  // every line the prompt reads, so that it never meets the end
    // A plain function pointer, so the lambdas capture nothing and can work only on the session
    // and fields handed to them.
    void (*edit)(EditSession&, Fields&);
    std::string printed;
    // Follows whether an answer was taken, not whether the value differs. `number` given 5 over 5
    // counts, and so do bits toggled on and off again, while `other_number` given 5 over 5 does
    // not. A refused text still counts although the old one is kept.
    bool changed;
    // The summary afterwards; a refused answer must leave the old value, as 10 does where the
    // range is 0 to 9.
    const char* after;
  } cases[] = {
      {"a number in range", "7\n",
       [](EditSession& s, Fields& f) { s.number(f.number, "N unchanged.", 0, 9); }, "", true,
       "7 old old 0"},
      {"the old number again still counts", "5\n",
       [](EditSession& s, Fields& f) { s.number(f.number, "N unchanged.", 0, 9); }, "", true,
       "5 old old 0"},
      {"a typed zero", "0\n",
       [](EditSession& s, Fields& f) { s.number(f.number, "N unchanged.", 0, 9); }, "", true,
       "0 old old 0"},
      {"a number out of range", "10\n",
       [](EditSession& s, Fields& f) { s.number(f.number, "N unchanged.", 0, 9); }, "N unchanged.",
       false, "5 old old 0"},
      {"no number", "x\n",
       [](EditSession& s, Fields& f) { s.number(f.number, "N unchanged.", 0, 9); }, "N unchanged.",
       false, "5 old old 0"},
      {"the plain number field", "-3\n",
       [](EditSession& s, Fields& f) { s.number_field("level", f.number, "Level unchanged."); },
       "Old level: 5\nEnter new level: ", true, "-3 old old 0"},
      {"a field shown unsigned", "\n",
       [](EditSession& s, Fields& f) {
         // As an unsigned 16-bit value -1 shows as 65535. Only the display changes: after an empty
         // answer the field is still -1.
         f.number = -1;
         s.number_field("gold", f.number, "Gold unchanged.", INT16_MIN, INT16_MAX,
                        Shown::as_unsigned);
       },
       "Old gold: 65535\nEnter new gold: Gold unchanged.", false, "-1 old old 0"},
      {"another record's number", "-1\n",
       [](EditSession& s, Fields& f) { s.other_number(f.number, "Exit Unchanged"); }, "", true,
       "-1 old old 0"},
      {"another record's old number", "5\n",
       [](EditSession& s, Fields& f) { s.other_number(f.number, "Exit Unchanged"); },
       "Exit Unchanged\n", false, "5 old old 0"},
      {"no other number", "\n",
       [](EditSession& s, Fields& f) { s.other_number(f.number, "Exit Unchanged"); },
       "Exit Unchanged", false, "5 old old 0"},
      {"another record's number out of range", "-2\n",
       [](EditSession& s, Fields& f) { s.other_number(f.number, "Exit Unchanged"); },
       "** Illegal input\n", false, "5 old old 0"},
      {"a new record number is for a clone", "9\n",
       [](EditSession& s, Fields& f) {
         // new_number hands back the number and neither stores it nor notes a change, so the
         // lambda does the storing: 9 arrives in the field while `changed` stays false. The
         // record's own number, 5, gives back nothing.
         if (auto v = s.new_number("Item", f.number)) f.number = *v;
       },
       "Current Item Number: #5\nNew Number (5):", false, "9 old old 0"},
      {"the record's own number", "5\n",
       [](EditSession& s, Fields& f) { EXPECT_FALSE(s.new_number("Item", f.number)); },
       "Current Item Number: #5\nNew Number (5):Item-Nr Unchanged\n", false, "5 old old 0"},
      {"a line", "new\n",
       [](EditSession& s, Fields& f) { s.line(f.line, "Name", "Name unchanged.\n"); }, "", true,
       "5 new old 0"},
      {"an empty line", "\n",
       [](EditSession& s, Fields& f) { s.line(f.line, "Name", "Name unchanged.\n"); },
       "Name unchanged.\n", false, "5 old old 0"},
      {"a line that breaks the file", "#1\n",
       [](EditSession& s, Fields& f) { s.line(f.line, "Name", "Name unchanged.\n"); },
       "*** Name: a line may not begin with '#' or '$'.\nName unchanged.\n", false, "5 old old 0"},
      {"a text cleared", "~\n",
       [](EditSession& s, Fields& f) { s.text(f.text, "Desc", "Desc unchanged.\n"); },
       "Description cleared.\n", true, "5 old - 0"},
      {"a refused text counts as read", "$\n~\n",
       [](EditSession& s, Fields& f) { s.text(f.text, "Desc", "Desc unchanged.\n"); },
       "*** Desc: a line may not begin with '#' or '$'.\nDesc unchanged.\n", true, "5 old old 0"},
      {"a required text", "new~\n",
       [](EditSession& s, Fields& f) { s.required_text(f.text, "Desc"); }, "", true, "5 old new 0"},
      {"a required text left empty", "~\n",
       [](EditSession& s, Fields& f) { s.required_text(f.text, "Desc"); },
       "Description unchanged.\n", false, "5 old old 0"},
      {"bits toggled there and back", "1\n1\n0\n",
       [](EditSession& s, Fields& f) { s.bits(kTwoBits, f.bits, "Old:", "Bad.\n"); },
       kTwoBitsListed + "Old:None\nEnter 0 to quit or the Number to toggle :"
                        "Old:one  \nEnter 0 to quit or the Number to toggle :"
                        "Old:None\nEnter 0 to quit or the Number to toggle :",
       true, "5 old old 0"},
      {"no bit toggled", "3\n0\n",
       [](EditSession& s, Fields& f) { s.bits(kTwoBits, f.bits, "Old:", "Bad.\n"); },
       kTwoBitsListed + "Old:None\nEnter 0 to quit or the Number to toggle :Bad.\n"
                        "Old:None\nEnter 0 to quit or the Number to toggle :",
       false, "5 old old 0"},
  };
  // Both tests name the running case in the trace, since the checks sit in one shared loop.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Answered a = answer(c.answers, c.edit);
    EXPECT_EQ(a.printed, c.printed);
    EXPECT_EQ(a.changed, c.changed);
    EXPECT_EQ(a.after, c.after);
  }
}

// Only the last tilde ends the line; earlier ones belong to the text. "a~~" gives "a~" and "a~ b~"
// gives "a~ b". Blanks after the last tilde are dropped, so "a~ \t" gives "a", but blanks before
// it stay: "a ~" gives "a ".
TEST(EditSession, ALineEndsAtItsLastTildeAsALineOfATextDoes) {
  const struct {
    const char* typed;
    const char* text;
  } cases[] = {
      {"a b~", "a b"}, {"a~ \t", "a"},    {"a~~", "a~"},
      {"~a~", "~a"},   {"a~ b~", "a~ b"}, {"a ~", "a "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The newline makes each entry one full line of input, and the tilde in it also ends the text,
    // so neither prompt needs a second line.
    const std::string typed = c.typed + std::string("\n");
    Answered line = answer(
        typed, [](EditSession& s, Fields& f) { s.line(f.line, "Name", "Name unchanged.\n"); });
    // The same typing goes through the text prompt in a run of its own, so the two readings can be
    // compared on equal fields.
    Answered text = answer(
        typed, [](EditSession& s, Fields& f) { s.text(f.text, "Desc", "Desc unchanged.\n"); });
    // Silence means the line was accepted; a refusal would print a message and "Name unchanged.".
    EXPECT_EQ(line.printed, "");
    EXPECT_EQ(line.after, "5 " + std::string(c.text) + " old 0");
    // The result now stands in the third place of the summary, and the line field keeps "old".
    EXPECT_EQ(text.after, "5 old " + std::string(c.text) + " 0");
  }
}

}  // namespace

}  // namespace edit_session_test
