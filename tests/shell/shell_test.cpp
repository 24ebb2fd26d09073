// Sessions for the shell: start-up, configuration, dispatching, repetition,
// the information commands and quit.
#include <gtest/gtest.h>

#include "session.h"

namespace shell_test {

namespace {

const std::string kBanner = " --- ORVO STYLE CLI V1.1 --- \n\n";
// What cmds prints: every command of the table, letter by letter in table order,
// and then the commands added after the first 49.
const std::string kCommandList =
    "cmds  commands  credits  down  doorstate  east  exits  give  goto  help  iclone  icreate  "
    "iedit  ifind  ilist  ipurge  ishow  look  load  mclone  mcreate  medit  mfind  mlist  mpurge  "
    "mshow  north  purge  put  quit  rclone  rcreate  redit  rfind  rlist  rpurge  rshow  south  "
    "up  version  west  wear  zclone  zcreate  zedit  zfind  zlist  zpurge  zshow  diff  grep  "
    "undo  zcmds  zreset  \n";

TEST(Shell, StartsAndQuits) {
  Session s;
  RunResult r = s.run("quit\ny\n");
  EXPECT_EQ(r.out, session_out({}));
  EXPECT_EQ(r.status, 0);
}

TEST(Shell, EndOfInputEndsLikeQuit) {
  Session s;
  RunResult r = s.run("version");  // no line end, then end of input
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, startup() +
                       "> IEDIT   Version 1.7\nMEDIT   Version 1.2\nREDIT   Version 1.2\n"
                       "ZEDIT   Version 1.1\nORVOSIM Version 1.1\nORVOCLI Version 1.1\n\n"
                       "DIRARO Project Version 1.0 pl4\n\n> ");
}

TEST(Shell, QuitAnswers) {
  // y, Y, ye and YES confirm; yess, no and an empty line do not.
  for (const char* yes : {"y", "Y", "ye", "YES"}) {
    Session s;
    EXPECT_EQ(s.run(std::string("quit\n") + yes + "\n").out, session_out({})) << yes;
  }
  {
    // A script written with CR LF line ends answers as it reads.
    Session s;
    EXPECT_EQ(s.run("quit\r\nno\r\nquit\r\ny\r\n").out, session_out({"Are you sure (yes/NO)? "}));
  }
  Session s;
  EXPECT_EQ(s.run("quit\nyess\nquit\nno\nquit\n\nquit\ny\n").out,
            session_out(
                {"Are you sure (yes/NO)? ", "Are you sure (yes/NO)? ", "Are you sure (yes/NO)? "}));
}

struct ConfigCase {
  const char* name;
  const char* config;
  std::string before_banner;
  std::string mud_line;
};

TEST(Shell, ConfigurationMessages) {
  const ConfigCase cases[] = {
      {"two words", "MudName Grey Stone\n", "", "Running with database for Grey.\n\n"},
      {"lower-case key", "mudname X\n", "*** Unknown ConfigVar 'mudname'... ignored\n", ""},
      {"hash line", "# a comment\n", "*** Unknown ConfigVar '#'... ignored\n", ""},
      {"missing value", "ItemFile\n", "*** Missing argument for ConfVar: ItemFile\n", ""},
      {"bad 0/1", "AffBitVector 01\nAffBitVector 2\nCompactRoomEdit x\n",
       "*** Argument for 'AffBitVector' must be 0 or 1!\n"
       "*** Argument for 'AffBitVector' must be 0 or 1!\n"
       "*** Argument for 'CompactRoomEdit' must be 0 or 1!\n",
       ""},
      {"blank lines and tabs", "\n   \n\tMudName\tTabbed  more\n", "",
       "Running with database for Tabbed.\n\n"},
      {"last one wins", "MudName A\nMudName B\n", "", "Running with database for B.\n\n"},
      {"long line in pieces",
       "MudName "
       "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890"
       "\n",
       "*** Unknown ConfigVar '2345678901234567890'... ignored\n",
       "Running with database for "
       "012345678901234567890123456789012345678901234567890123456789012345678901.\n\n"},
  };
  for (const ConfigCase& c : cases) {
    Session s(Overlay{{"iconfig.def", c.config}});
    EXPECT_EQ(s.run("quit\ny\n").out, c.before_banner + kBanner + c.mud_line + startup_look() +
                                          "\n> Are you sure (yes/NO)? \n")
        << c.name;
  }
}

TEST(Shell, MissingConfigurationUsesDefaults) {
  Session s(Overlay{{"iconfig.def", std::nullopt}});
  EXPECT_EQ(s.run("quit\ny\n").out,
            "*** Error opening the configuration-file... using defaults.\n" + kBanner +
                startup_look() + "\n> Are you sure (yes/NO)? \n");
}

TEST(Shell, Dispatching) {
  Session s;
  RunResult r = s.run("lookx\nxyz\n9\n?\n   \n  cmds\nCR\nversionx\nquit\ny\n");
  EXPECT_EQ(r.out,
            session_out({"Unknown command!!!\n", "Unknown command!!!\n", "Illegal input!!!\n",
                         "Illegal input!!!\n", "Illegal input!!!\n", kCommandList,
                         "------ CREDITS ------ \nThis Program was coded by:\n"
                         "Concept and Idea, OrvoCli, OrvoSim, IEdit, MEdit and ZEdit by:\n"
                         "  The ORVO team\n\nModifications and REdit by:\n"
                         "  The DIRARO builders\n",
                         "Unknown command!!!\n"}));
}

// A misspelt command keeps its message on standard output; standard error
// names the one command it is closest to, when one is.
TEST(Shell, UnknownCommandSaysWhatWasMeant) {
  struct Case {
    const char* typed;
    const char* meant;  // null: nothing is said
  };
  const Case cases[] = {
      {"lokk", "look"},       // a letter changed
      {"lookx", "look"},      // one added
      {"ishwo", "ishow"},     // two swapped
      {"xits", "exits"},      // one dropped, in a letter without commands
      {"dwn", "down"},        // an abbreviation with a slip
      {"qiut", "quit"},       //
      {"zlsit", "zlist"},     // a swap and a change in a longer word
      {"x", nullptr},         // one letter is a slip from every command
      {"xyz", nullptr},       // too far from all
      {"iclonee", "iclone"},  //
      {"mxyz", nullptr},      // a slip in a short word, but from seven commands at once
  };
  for (const Case& c : cases) {
    Session s;
    RunResult r = s.run(std::string(c.typed) + "\nquit\ny\n");
    EXPECT_EQ(r.out, session_out({"Unknown command!!!\n"})) << c.typed;
    EXPECT_EQ(r.err, c.meant ? "orvocli: did you mean " + std::string(c.meant) + "?\n" : "")
        << c.typed;
  }
}

TEST(Shell, EmptyLineGivesANewPrompt) {
  Session s;
  EXPECT_EQ(s.run("\n\nquit\ny\n").out, startup() + "> > > Are you sure (yes/NO)? \n");
}

TEST(Shell, RepeatsTheLastCommand) {
  Session s;
  // "!" first does nothing; after cmds, "!" and "  !x" repeat it; a repetition
  // is never remembered, so the last "!" repeats cmds again, not help.
  EXPECT_EQ(s.run("!\ncmds\n!\n  !x\n!\nquit\ny\n").out,
            session_out({"", kCommandList, kCommandList, kCommandList, kCommandList}));
}

TEST(Shell, LongLinesAreCutAndTheRestDropped) {
  Session s;
  // A 300-character line: only its first 254 characters are the command; the
  // rest must not run as a second command.
  std::string line = "cmds" + std::string(250, ' ') + "quit";
  line += std::string(50, 'x');
  EXPECT_EQ(s.run(line + "\nquit\ny\n").out, session_out({kCommandList}));
}

TEST(Shell, HostileInputDoesNotCrash) {
  Session s;
  std::string junk = std::string("\x01\x02\x7f\xff\xfe", 5) + "\n" + std::string(100000, 'q') +
                     "\n" + std::string("a\0b", 3) + "\n";
  RunResult r = s.run(junk);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.status, 0);
}

}  // namespace

}  // namespace shell_test
