// The command table holds what the dispatcher, the completion and the
// handlers read from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "orvocli.h"

namespace command_table_test {

namespace {

// Typed in full, each name runs its own command: a name that began an
// earlier one of its letter could never be typed. Each entry has the
// handler the dispatcher calls and, for a record argument, the kind the
// completion takes the records from.
TEST(CommandTable, EveryEntryCanBeTypedRunAndCompleted) {
  for (const cmd_entry& c : command_table()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(find_command(c.name[0], c.name), &c);
    EXPECT_NE(c.handler, nullptr);
    if (std::find(c.args.begin(), c.args.end(), Arg::kOwnRecord) != c.args.end()) {
      EXPECT_TRUE(c.kind.has_value());
    }
    if (c.usage) {
      EXPECT_EQ(std::string(c.usage).back(), '\n');
    }
  }
}

// Only a word's first letter counts, in either case: two words of one
// argument that begin alike would leave the later one unreachable, and so
// would a word of LOOK's that begins like a direction (LOOK takes both).
TEST(CommandTable, ArgumentWordsAreToldApartByTheirFirstLetter) {
  for (Arg arg : {Arg::kMobOrObj, Arg::kMobObjOrAll, Arg::kDirection, Arg::kLookAt}) {
    std::vector<const char*> words(argument_words(arg).begin(), argument_words(arg).end());
    ASSERT_FALSE(words.empty());
    if (arg == Arg::kLookAt)
      for (const char* d : argument_words(Arg::kDirection)) words.push_back(d);
    std::set<char> firsts;
    for (const char* w : words) EXPECT_TRUE(firsts.insert(w[0]).second) << w;
    for (size_t i = 0; i < argument_words(arg).size(); ++i) {
      std::string typed = argument_words(arg)[i];
      typed[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(typed[0])));
      EXPECT_EQ(argument_word(arg, typed + "xyz"), static_cast<int>(i)) << typed;
    }
    EXPECT_EQ(argument_word(arg, "q"), -1);  // no argument word begins with q
    EXPECT_EQ(argument_word(arg, ""), -1);
  }
}

}  // namespace

}  // namespace command_table_test
