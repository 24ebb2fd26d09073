// Signals with standard input a pipe or a file, as when the tool is driven by
// another program: what an interrupt abandons, the rescue of the active zone
// when nobody can answer, and a save that a signal meets halfway.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>
#include <vector>

#include "item_files.h"
#include "live_run.h"
#include "session.h"

namespace interrupts_test {

namespace {

const char* const kLoaded = "Mobile loaded\n\n> ";

// Zone 30's record as the zone file holds it after `load mob 3000` is saved.
std::string saved_zone_record() {
  Session s;
  RunResult r = s.run("load mob 3000\nquit\ny\n\n");
  const std::string zones = s.file("tzon.zon").value_or("");
  size_t from = zones.find("#30\n");
  EXPECT_NE(from, std::string::npos) << zones;
  if (from == std::string::npos) return {};
  return zones.substr(from, zones.find("\n#", from) + 1 - from);
}

// The rescue files of a world file (the zone file unless named) in the
// session's directory.
std::vector<std::string> rescue_files(const Session& s, const std::string& world = "tzon.zon") {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(s.dir())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(world + ".rescue", 0) == 0) names.push_back(name);
  }
  return names;
}

// Item 3001 as the item file holds it once `answers` are typed into its
// editor and saved.
std::string saved_item(const std::string& answers) {
  Session s;
  s.run("iedit 3001\n" + answers + "quit\ny\n");
  EXPECT_NE(s.file("tobj.obj"), fixture_file("tobj.obj")) << answers;
  return record_of(s.file("tobj.obj").value_or(""), 3001);
}

TEST(Interrupts, SigintAtThePromptGivesANewPromptAndTheSessionGoesOn) {
  Session s;
  const std::string plain = s.run("ilist\nquit\ny\n").out;
  LiveRun run(s, LiveRun::Input::kPipe);
  ASSERT_TRUE(run.wait_for(startup() + "> ")) << run.output();
  run.signal(SIGINT);
  ASSERT_TRUE(run.wait_for("\n> ")) << run.output();
  run.type("ilist\nquit\ny\n");
  EXPECT_EQ(run.wait_exit(), 0);
  EXPECT_EQ(run.output(), replaced(plain, startup(), startup() + "> \n"));
}

TEST(Interrupts, InterruptsMoreThanASecondApartDoNotEndTheSession) {
  Session s;
  LiveRun run(s, LiveRun::Input::kPipe);
  run.type("load mob 3000\n");
  ASSERT_TRUE(run.wait_for(kLoaded)) << run.output();
  for (int i = 0; i < 2; ++i) {
    // The time between the two is what counts here, not a wait for output.
    if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    run.signal(SIGINT);
    ASSERT_TRUE(run.wait_for("\n> ")) << run.output();
  }
  run.type("quit\ny\n\n");
  EXPECT_TRUE(run.wait_for("Do you really want to SAVE the changes (YES/no)? ")) << run.output();
  EXPECT_EQ(run.wait_exit(), 0);
  EXPECT_NE(s.file("tzon.zon")->find("M 0 3000 99 3001\n"), std::string::npos);
  EXPECT_EQ(run.errors(), "");
}

TEST(Interrupts, SigintInAnEditorAbandonsItAndItsChanges) {
  Session s;
  LiveRun run(s, LiveRun::Input::kPipe);
  run.type("iedit 3001\n2\n");
  ASSERT_TRUE(run.wait_for("Enter New List :")) << run.output();
  run.signal(SIGINT);
  // The abandoned answer's line ends, then the command's.
  ASSERT_TRUE(run.wait_for("\n\n> ")) << run.output();
  run.type("ishow 3001\nquit\ny\n");
  EXPECT_TRUE(run.wait_for("2.)  Item-NameList : sword long\n")) << run.output();
  EXPECT_EQ(run.wait_exit(), 0);
  EXPECT_EQ(s.file("tobj.obj"), fixture_file("tobj.obj"));
  EXPECT_EQ(run.errors(), "");
}

TEST(Interrupts, SigintAtTheQuestionOfAWalkIntoAnotherZoneStaysWhereItBegan) {
  Session s;
  LiveRun run(s, LiveRun::Input::kPipe);
  run.type("load mob 3000\neast\n");
  ASSERT_TRUE(run.wait_for("Do you really want to SAVE the changes (YES/no)? ")) << run.output();
  run.signal(SIGINT);
  ASSERT_TRUE(run.wait_for("\n\n> ")) << run.output();
  run.type("look\n");
  ASSERT_TRUE(run.wait_for("\n> ")) << run.output();
  // Still in the square, with the guard loaded twice and the zone not asked about again.
  EXPECT_EQ(run.output().substr(run.output().rfind("Do you really")),
            std::string("Do you really want to SAVE the changes (YES/no)? \n\n> ") +
                replaced(startup_look(), kGuardLook, std::string(kGuardLook) + kGuardLook) +
                "\n> ");
  run.type("quit\ny\nn\n");
  EXPECT_EQ(run.wait_exit(), 0);
  EXPECT_EQ(s.file("tzon.zon"), fixture_file("tzon.zon"));
}

TEST(Interrupts, AnEndWithNobodyToAnswerRescuesTheChangedZone) {
  struct Case {
    const char* name;
    std::vector<int> signals;  // sent one after the other, each once the last one was seen
  };
  const Case cases[] = {
      {"SIGTERM", {SIGTERM}},
      {"SIGHUP", {SIGHUP}},
      {"two SIGINT within a second", {SIGINT, SIGINT}},
  };
  const std::string record = saved_zone_record();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    LiveRun run(s, LiveRun::Input::kPipe);
    run.type("load mob 3000\n");
    ASSERT_TRUE(run.wait_for(kLoaded)) << run.output();
    for (size_t i = 0; i < c.signals.size(); ++i) {
      run.signal(c.signals[i]);
      if (i + 1 < c.signals.size()) {
        ASSERT_TRUE(run.wait_for("\n> ")) << run.output();
      }
    }
    EXPECT_EQ(run.wait_exit(), 0);
    // Shut-down as after quit, without its question: nobody is there to answer it.
    EXPECT_EQ(run.output().find("SAVE"), std::string::npos) << run.output();
    EXPECT_EQ(s.file("tzon.zon"), fixture_file("tzon.zon"));
    const std::vector<std::string> rescues = rescue_files(s);
    ASSERT_EQ(rescues.size(), 1u);
    EXPECT_EQ(s.file(rescues[0]), record);
    EXPECT_NE(run.errors().find(rescues[0]), std::string::npos) << run.errors();
  }
}

// A signal that ends the session while an editor is open: the changes made
// in it, up to the line being typed, are kept in a rescue file and not saved.
TEST(Interrupts, AnEndInsideAnEditorRescuesTheChangedRecord) {
  struct Case {
    const char* moment;
    const char* typed;   // into the item editor before the signal
    const char* shown;   // what the editor prints once it has read them
    const char* finish;  // what a builder would type on to save the record; null: unchanged
  };
  const Case cases[] = {
      {"at the menu", "2\nsword long changed\n", "Item-NameList : sword long changed\n", "0\n\n"},
      {"inside a text", "5\nIt swings.\nIt sings.\n", "Enter New ActionDesc (End with ~):\n",
       "~\n0\n\n"},
      {"at the save question", "2\nsword long changed\n0\n",
       "Do you really want to SAVE the changes (YES/no)? ", "\n"},
      {"with nothing changed", "", "Enter: 0 to quit, 1-16 to edit.\n", nullptr},
  };
  for (int sig : {SIGTERM, SIGHUP}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.moment) + ", signal " + std::to_string(sig));
      Session s;
      LiveRun run(s, LiveRun::Input::kPipe);
      run.type(std::string("iedit 3001\n") + c.typed);
      ASSERT_TRUE(run.wait_until_read());
      ASSERT_TRUE(run.wait_for(c.shown)) << run.output();
      run.signal(sig);
      EXPECT_EQ(run.wait_exit(), 0);
      EXPECT_EQ(s.file("tobj.obj"), fixture_file("tobj.obj"));
      const std::vector<std::string> rescues = rescue_files(s, "tobj.obj");
      if (!c.finish) {
        EXPECT_TRUE(rescues.empty());
        EXPECT_EQ(run.errors(), "");
        continue;
      }
      ASSERT_EQ(rescues.size(), 1u) << run.errors();
      EXPECT_EQ(s.file(rescues[0]), saved_item(std::string(c.typed) + c.finish));
      EXPECT_EQ(run.errors(), "orvocli: what was not saved is kept in " + rescues[0] + "\n");
    }
  }
}

// The header of the active zone, edited and not saved, is kept with the
// zone's simulation in one record.
TEST(Interrupts, AnEndInTheZoneEditorKeepsItsHeaderWithTheSimulation) {
  Session s;
  LiveRun run(s, LiveRun::Input::kPipe);
  run.type("load mob 3000\nzedit 30\n2\nThe New Grounds\n");
  ASSERT_TRUE(run.wait_for("Zone-Name     : The New Grounds\n")) << run.output();
  run.signal(SIGTERM);
  EXPECT_EQ(run.wait_exit(), 0);
  EXPECT_EQ(s.file("tzon.zon"), fixture_file("tzon.zon"));
  const std::vector<std::string> rescues = rescue_files(s);
  ASSERT_EQ(rescues.size(), 1u) << run.errors();
  EXPECT_EQ(s.file(rescues[0]),
            replaced(saved_zone_record(), "Testing Grounds~", "The New Grounds~"));
}

TEST(Interrupts, AnUnchangedZoneNeedsNoRescue) {
  Session s;
  LiveRun run(s, LiveRun::Input::kPipe);
  ASSERT_TRUE(run.wait_for(startup() + "> ")) << run.output();
  run.signal(SIGTERM);
  EXPECT_EQ(run.wait_exit(), 0);
  EXPECT_EQ(run.output(), startup() + "> \n");
  EXPECT_EQ(run.errors(), "");
  EXPECT_TRUE(rescue_files(s).empty());
}

// A SIGTERM sent in the middle of a save, before each of its file operations
// in turn: the save is finished first, then the session ends.
TEST(Interrupts, ASignalDuringASaveLetsItFinish) {
  const std::string input = "iclone 3002 3003\n\n";
  const std::string question = "Do you really want to CREATE/CLONE the item (YES/no)? ";
  Session clean_session;
  const RunResult clean = clean_session.run(input);
  const std::string saved = clean_session.file("tobj.obj").value_or("");
  ASSERT_NE(saved, fixture_file("tobj.obj"));
  const std::string told = "orvocli: injected SIGTERM";
  int during_save = 0;
  for (int n = 1; n < 100; ++n) {
    Session s;
    RunResult r = s.run(input, 10, {ORVOCLI_FAULTS_BIN, {"ORVO_SIGNAL_AT=" + std::to_string(n)}});
    if (r.err.find(told) == std::string::npos) break;
    // The operations of start-up, before the session, keep the signal's
    // default: nothing has been typed there to lose.
    if (r.out.find(question) == std::string::npos) continue;
    SCOPED_TRACE("SIGTERM before operation " + std::to_string(n));
    ++during_save;
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(s.file("tobj.obj"), saved);
    // The session ends after the command, without another prompt.
    EXPECT_EQ(r.out + "> ", clean.out);
  }
  EXPECT_GT(during_save, 3) << "the save made fewer file operations than it should";
}

}  // namespace

}  // namespace interrupts_test
