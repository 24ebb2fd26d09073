// Sessions for the help file and the help command.
#include <gtest/gtest.h>

#include "session.h"

namespace help_test {

namespace {

const std::string kOverview =
    "There is HELP available about:\n\n"
    "Information:  HELP  CREDITS  VERSION  CMDS\n"
    "Item-Editor:  ICLONE  ICREATE  IEDIT  IFIND  ILIST  IPURGE  ISHOW\n"
    "Mob-Editor :  MCLONE  MCREATE  MEDIT  MFIND  MLIST  MPURGE  MSHOW\n"
    "Room-Editor:  RCLONE  RCREATE  REDIT  RFIND  RLIST  RPURGE  RSHOW\n"
    "Zone-Editor:  ZCLONE  ZCREATE  ZEDIT  ZFIND  ZLIST  ZPURGE  ZSHOW\n"
    "Simulator  :  EXITS  GIVE  GOTO  LOAD  LOOK  PURGE  PUT  WEAR\n"
    "              DOORSTATE  NORTH  EAST  SOUTH  WEST  UP  DOWN\n"
    "Other:        QUIT\n";

TEST(Help, Command) {
  Session s;
  // The fixture's help file gives "cr" (an abbreviation) to credits.
  EXPECT_EQ(
      s.run("help\nhelp version\nhelp CR\nh  help\nhelp 9\nhelp xyz\nhelp quit\nquit\ny\n").out,
      session_out({kOverview, "VERSION shows the versions.", "CREDITS\n\r",
                   "HELP [Command]\n\r  Shows help.\n\r", "", "No help for that!!!\n",
                   "No help for that!!!\n"}));
}

TEST(Help, MalformedEntriesCostOnlyThemselves) {
  const std::string file =
      "quit\n~\n"                    // empty text: format message
      "zzz\nnothing here~\n"         // a word that begins no command
      "help \ntrailing blank~\n"     // a blank after the name matches nothing
      "9lives\ndropped silently~\n"  // not a letter
      "version\nV1~\n"
      "version\nV2~\n";  // a later text replaces an earlier one
  Session s(Overlay{{"orvocli.hlp", file}});
  EXPECT_EQ(s.run("help version\nhelp help\nquit\ny\n").out,
            "*** ERROR IN FORMAT OF HELP-FILE IN ENTRY: quit\n - ignored\n"
            "*** HELP FOR UNKNOWN COMMAND: zzz\n- ignored\n"
            "*** HELP FOR UNKNOWN COMMAND: help \n- ignored\n" +
                session_out({"V2", "No help for that!!!\n"}));
}

TEST(Help, MissingFile) {
  Session s(Overlay{{"orvocli.hlp", std::nullopt}});
  EXPECT_EQ(s.run("help cmds\nquit\ny\n").out,
            "*** CAN'T OPEN HELP-FILE...\n" + session_out({"No help for that!!!\n"}));
}

TEST(Help, FileEndingInsideATextEndsTheProgram) {
  Session s(Overlay{{"orvocli.hlp", "help\nno end mark\n"}});
  RunResult r = s.run("quit\ny\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  // The report names the file and a real cause, not "Success".
  EXPECT_EQ(r.err, "fread_str: orvocli.hlp: unexpected end of file\n");
}

}  // namespace

}  // namespace help_test
