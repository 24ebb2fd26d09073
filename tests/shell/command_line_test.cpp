// The command line: --help, --version, -C DIR, and what a wrong command line
// does (the usage on standard error, status 2, and no file touched).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "session.h"
#include "version.h"

namespace command_line_test {

namespace fs = std::filesystem;

namespace {

// A scratch directory with nothing in it: a session started there would
// offer to create the four world files.
class EmptyDir : public Session {
 public:
  // The base constructor has already filled the scratch directory from the fixture world, so its
  // entries are taken out here one at a time. The directory itself stays, because the tool still
  // has to be started in it.
  EmptyDir() {
    for (const fs::directory_entry& e : fs::directory_iterator(dir())) fs::remove_all(e.path());
  }
};

// Gathers names, not contents: comparing two results shows a file that was added or removed, but
// not one that was rewritten. The set makes the order of the directory walk irrelevant.
std::set<std::string> names_in(const std::string& dir) {
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir))
    names.insert(e.path().filename().string());
  return names;
}

// Answers yes to every question: a session would create the world files.
const std::string kAllYes = "y\ny\ny\ny\nquit\ny\n";

Launch with_args(std::vector<std::string> args) {
  Launch launch;
  launch.args = std::move(args);
  return launch;
}

TEST(CommandLine, HelpPrintsTheUsageOnStandardOutput) {
  EmptyDir d;
  // The yes answers are a trap: if the tool began a session instead of printing the help, they
  // would let it create world files, and the check for an empty directory below would fail.
  RunResult r = d.run(kAllYes, 10, with_args({"--help"}));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // With position 0, `rfind` can match only at the very start, so this is a prefix test.
  EXPECT_EQ(r.out.rfind("Usage: orvocli [-C DIR] [MODE [ARG...]]\n", 0), 0u) << r.out;
  // The newline before and the blank after each option make it a whole word at the start of an
  // indented line, so a mention inside a sentence does not count.
  for (const char* option : {"\n  -C DIR ", "\n  --help ", "\n  --version "})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
  // How to put a rescue file's record back (the end of input tests do it).
  EXPECT_NE(r.out.find("\nRescue files:\n"), std::string::npos);
  EXPECT_TRUE(names_in(d.dir()).empty());
}

TEST(CommandLine, EachHelpIsOnStandardOutputAndAWrongModeLineOnStandardError) {
  const struct {
    std::vector<std::string> args;
    int status;
    const char* begins;  // standard output for a help, else standard error
  } cases[] = {
      {{"-h"}, 0, "Usage: orvocli [-C DIR] [MODE [ARG...]]\n"},
      {{"check", "--help"}, 0, "usage: orvocli [-C DIR] check [--strict] [--json] [--ignore"},
      {{"check", "--strict", "-h"}, 0, "usage: orvocli [-C DIR] check "},
      {{"map", "--help"}, 0, "usage: orvocli [-C DIR] map [-o FILE] [-T svg|png|pdf]"},
      {{"map", "-h"}, 0, "usage: orvocli [-C DIR] map "},
      {{"check", "--bogus"}, 2, "orvocli check: unknown argument '--bogus'\nusage: orvocli"},
      {{"check", "--ignore"}, 2, "orvocli check: missing code after '--ignore'\nusage: orvocli"},
      {{"check", "--ignore", "exit-targt"},
       2,
       "orvocli check: no finding has the code 'exit-targt'\nusage: orvocli"},
      {{"check", "30x"}, 2, "orvocli check: unknown argument '30x'\nusage: orvocli"},
      {{"map", "--bogus"}, 2, "orvocli map: unknown argument '--bogus'\nusage: orvocli"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    EmptyDir d;
    RunResult r = d.run(kAllYes, 10, with_args(c.args));
    EXPECT_EQ(r.status, c.status);
    // The expected status picks the stream: "check -h" style lines with 0 must speak on standard
    // output, "check 30x" with 2 on standard error, and the other stream must stay empty.
    const std::string& told = c.status == 0 ? r.out : r.err;
    EXPECT_TRUE(told.starts_with(c.begins)) << told;
    EXPECT_EQ(c.status == 0 ? r.err : r.out, "");
    EXPECT_TRUE(names_in(d.dir()).empty());
  }
}

// What counts is which of the four world files are there. The second case keeps three files, but
// only tobj.obj is one of the four, so the other three are listed as missing and the world is "not
// whole" rather than absent.
TEST(CommandLine, CheckAndMapWithoutAWorldSaySoInOneLine) {
  const struct {
    std::vector<std::string> kept;  // of the sample world's files
    const char* says;
  } cases[] = {
      {{}, "no world in DIR: tobj.obj, tmob.mob, twld.wld and tzon.zon are not there"},
      {{"iconfig.def", "tobj.obj", "rflags.def"},
       "the world in DIR is not whole: tmob.mob, twld.wld and tzon.zon are not there"},
      {{"tobj.obj", "tmob.mob", "tzon.zon"},
       "the world in DIR is not whole: twld.wld is not there"},
  };
  for (const auto& c : cases)
    for (const char* mode : {"check", "map"}) {
      SCOPED_TRACE(c.says);
      EmptyDir d;
      for (const std::string& name : c.kept) d.write(name, fixture_file(name));
      RunResult r = d.run("", 10, with_args({mode}));
      EXPECT_EQ(r.status, 2) << mode;
      EXPECT_EQ(r.out, "") << mode;
      // DIR in the table stands for the resolved path, since the scratch path may lead through a
      // symbolic link. Comparing the whole stream also proves that no usage text follows the line.
      EXPECT_EQ(r.err, std::string("orvocli ") + mode + ": " +
                           replaced(c.says, "DIR", fs::canonical(d.dir()).string()) + "\n");
      EXPECT_EQ(names_in(d.dir()).size(), c.kept.size());
    }
}

TEST(CommandLine, VersionIsTheOneTheSessionPrints) {
  EmptyDir d;
  RunResult r = d.run(kAllYes, 10, with_args({"--version"}));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string("orvocli ") + kOrvocliVersion + "\n");
  EXPECT_TRUE(names_in(d.dir()).empty());

  Session s;
  // The input ends without a quit, so the version line is only searched for, and neither the rest
  // of the output nor the status is checked.
  EXPECT_NE(s.run("version\n").out.find(std::string("ORVOCLI Version ") + kOrvocliVersion + "\n"),
            std::string::npos);
}

TEST(CommandLine, AWrongCommandLinePrintsTheUsageOnStandardErrorAndTouchesNothing) {
  const struct {
    std::vector<std::string> args;
    const char* complaint;
  } cases[] = {
      {{"-x"}, "orvocli: unknown option '-x'\n"},
      {{"--frobnicate"}, "orvocli: unknown option '--frobnicate'\n"},
      {{"--help=all"}, "orvocli: unknown option '--help=all'\n"},
      {{"bogus"}, "orvocli: unknown mode 'bogus'\n"},
      {{"-C", ".", "bogus", "--help"}, "orvocli: unknown mode 'bogus'\n"},
      {{"--", "-x"}, "orvocli: unknown mode '-x'\n"},
      {{"-C"}, "orvocli: missing directory after '-C'\n"},
  };
  for (const auto& c : cases) {
    EmptyDir d;
    RunResult r = d.run(kAllYes, 10, with_args(c.args));
    EXPECT_EQ(r.status, 2) << c.args[0];
    EXPECT_EQ(r.out, "") << c.args[0];
    EXPECT_EQ(r.err.rfind(c.complaint, 0), 0u) << r.err;
    // The capital letter and the newline before it set this general usage, on a line after the
    // complaint, apart from a mode's own "usage: orvocli".
    EXPECT_NE(r.err.find("\nUsage: orvocli "), std::string::npos) << r.err;
    EXPECT_TRUE(names_in(d.dir()).empty()) << c.args[0];
  }
}

TEST(CommandLine, DashCWorksInTheDirectoryAsTheWorld) {
  // A loaded item saves the active zone on quit: the world written is the
  // one in DIR, and the session there is the session run in DIR itself.
  const std::string input = "load obj 3012\nquit\ny\n\n";
  Session here;
  const RunResult plain = here.run(input);
  for (bool joined : {false, true}) {
    // A fresh world for each spelling, "-CDIR" as one word and "-C DIR" as two, because the run
    // rewrites tzon.zon.
    Session world;
    EmptyDir elsewhere;
    RunResult r = elsewhere.run(input, 10,
                                with_args(joined ? std::vector<std::string>{"-C" + world.dir()}
                                                 : std::vector<std::string>{"-C", world.dir()}));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, plain.out);
    EXPECT_EQ(world.file("tzon.zon"), here.file("tzon.zon"));
    // Without this, two sessions that both failed to save would still pass the comparison above.
    EXPECT_NE(world.file("tzon.zon"), fixture_file("tzon.zon"));
    EXPECT_TRUE(names_in(elsewhere.dir()).empty());
  }
}

TEST(CommandLine, DashCTakesADirectoryRelativeToTheOneBefore) {
  Session world;
  const fs::path dir(world.dir());
  EmptyDir d;
  // For a world in /a/b the words are "-C /a -C b". The emptied start directory holds no "b", so
  // the second name can be found only from the first.
  RunResult r = d.run("quit\ny\n", 10,
                      with_args({"-C", dir.parent_path().string(), "-C", dir.filename().string()}));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, session_out({}));
}

TEST(CommandLine, ADirectoryThatCannotBeEnteredEndsWithStatus2) {
  EmptyDir d;
  d.write("plain-file", "");
  for (const char* dir : {"no-such-dir", "plain-file"}) {
    RunResult r = d.run(kAllYes, 10, with_args({"-C", dir}));
    EXPECT_EQ(r.status, 2) << dir;
    EXPECT_EQ(r.out, "") << dir;
    // The reason after the colon is left out of the comparison.
    EXPECT_EQ(r.err.rfind(std::string("orvocli: cannot enter '") + dir + "': ", 0), 0u) << r.err;
    EXPECT_EQ(names_in(d.dir()), std::set<std::string>{"plain-file"});
  }
}

}  // namespace

}  // namespace command_line_test
