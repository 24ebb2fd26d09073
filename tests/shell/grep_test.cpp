// grep: the lines of every kind's texts that hold a word matching a name
// pattern.
#include <gtest/gtest.h>

#include "session.h"

namespace grep_test {

namespace {

TEST(Grep, ListsTheLinesWhoseWordsMatch) {
  struct Case {
    const char* command;
    std::string output;
  };
  const Case cases[] = {
      // A set in the pattern; the full stop after a word does not count.
      {"grep [Tt]emple",
       "room [3001] The Temple Square (name): The Temple Square\n"
       "room [3001] The Temple Square (description): You stand in a wide square before the old "
       "temple.\n"
       "room [3003] The Temple Vault (name): The Temple Vault\n"
       "room [3003] The Temple Vault (description): A cold vault beneath the temple.\n"},
      // Door names and exit texts.
      {"grep oak",
       "room [3001] The Temple Square (south door): door oak\n"
       "room [3003] The Temple Vault (north door): door oak\n"},
      {"grep broad",
       "room [3001] The Temple Square (north exit): A broad avenue leads north.\n"
       "room [3002] The North Avenue (description): A broad avenue runs north and south.\n"},
      // Each line of a text on its own: extra and action texts, a mobile's description.
      {"grep true", "item [3001] sword long (extra description): The runes read: strike true.\n"},
      {"grep ai*", "item [3001] sword long (action description): It sings through the air.\n"},
      {"grep muddy", "mobile [3000] guard sturdy (description): His boots are muddy.\n"},
      {"grep fountain", "room [3001] The Temple Square (extra keywords): fountain\n"},
      // Case counts, as in every name pattern; a zone's name is searched too.
      {"grep Annex",
       "room [3100] The Annex Hall (name): The Annex Hall\n"
       "zone [31] The Annex (name): The Annex\n"},
      {"grep annex", "*** Nothing found, matching the parameter!\n"},
      // Whole words only.
      {"grep temp", "*** Nothing found, matching the parameter!\n"},
      {"gr loaf",
       "item [3002] bread loaf (names): bread loaf\n"
       "item [3002] bread loaf (description): A loaf of bread lies here.\n"
       "item [3002] bread loaf (short description): a loaf of bread\n"},
      {"grep", "*** Syntax: GREP <Pattern>\n"},
  };
  for (const Case& c : cases) {
    Session s;
    EXPECT_EQ(s.run(std::string(c.command) + "\nquit\ny\n").out, session_out({c.output}))
        << c.command;
  }
}

}  // namespace

}  // namespace grep_test
