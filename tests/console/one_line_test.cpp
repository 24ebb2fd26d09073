// One-line answers with a ~ in them, for fields of each kind written as
// ~-terminated strings: what the file holds afterwards, and what the editor
// reads back from it.
#include <gtest/gtest.h>

#include "session.h"

namespace one_line_test {

namespace {

// A one-line field of the fixture world and the dialogue that reaches it.
struct Field {
  const char* name;
  const char* file;
  std::string old;          // the text the file holds, on a line of its own with its ~
  std::string open;         // the input that opens the field's prompt
  std::string leave;        // the input after the answer that leaves the editor
  std::string prompt;       // what the prompt prints before the answer, % for the old text
  std::string refusal;      // how a refused answer is told
  std::string unchanged;    // what a kept field prints
  std::string shown_after;  // how the record's display begins after the answer
};

const Field kFields[] = {
    {"item name list", "tobj.obj", "bread loaf", "iedit 3002\n2\n", "0\n",
     "Old Name List: %\nEnter New List :", "*** Name List: ", "Description unchanged.\n",
     "\nItem-Values:"},
    {"door name", "twld.wld", "door oak", "redit 3001\n9\n3\n", "0\n0\n",
     "Old Door-Name : %\nEnter new name :", "*** Door-Name: ", "Door-Name unchanged.\n",
     " 1.) Exit-South to  : ["},
    {"zone name", "tzon.zon", "The Annex", "zedit 31\n2\n", "0\n",
     "Old Name List: %\nEnter New List :", "*** Zone-Name: ", "Description unchanged.\n",
     "\nZone-Values:"},
};

// The prompt showing `text` as the field's old text.
std::string prompt(const Field& f, const std::string& text) {
  return replaced(f.prompt, "%", text);
}

TEST(OneLineAnswer, EndsAtItsLastTildeAsATextLineDoes) {
  const std::string refused = "a line may not begin with '#' or '$'.\n";
  const struct {
    const char* what;
    std::string answer;
    std::string text;  // the field's new text, as written before its ~; empty: field kept
    bool format_refused = false;
  } cases[] = {
      {"no ~", "door armoury", "door armoury"},
      {"a last ~ ends the answer", "door armoury~", "door armoury"},
      {"blanks after the last ~ go with it", "door armoury~ \t ", "door armoury"},
      {"only the last ~ ends it", "door armoury~~", "door armoury~"},
      {"a ~ before other text stays", "door ~armoury", "door ~armoury"},
      {"a ~ before a blank and a word stays", "door~ armoury", "door~ armoury"},
      {"blanks before the last ~ stay", "door armoury  ~", "door armoury  "},
      {"a lone ~ is an empty answer", "~", ""},
      {"what stands before the ~ is still checked", "#3001 x~", "", true},
  };
  for (const Field& f : kFields) {
    const std::string world = fixture_file(f.file);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(f.name) + ": " + c.what);
      const bool taken = !c.text.empty();
      Session s;
      // Answer, save when asked, then open the field again on the record
      // read back from the file and keep it.
      RunResult r = s.run(f.open + c.answer + "\n" + f.leave + (taken ? "y\n" : "") + f.open +
                          "\n" + f.leave + "quit\ny\n");
      const std::string told =
          taken ? "" : (c.format_refused ? f.refusal + refused : "") + f.unchanged;
      const std::string first = prompt(f, f.old) + told + f.shown_after;
      const size_t at = r.out.find(first);
      ASSERT_NE(at, std::string::npos) << r.out;
      const std::string again = prompt(f, taken ? c.text : f.old) + f.unchanged;
      EXPECT_NE(r.out.find(again, at + first.size()), std::string::npos) << r.out;
      EXPECT_EQ(s.file(f.file),
                taken ? replaced(world, "\n" + f.old + "~\n", "\n" + c.text + "~\n") : world);
    }
  }
}

}  // namespace

}  // namespace one_line_test
