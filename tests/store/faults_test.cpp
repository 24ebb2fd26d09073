// A failure of any file operation of a run that saves once, walked through the
// whole run: the n-th operation fails, for n = 1, 2, ... until the run gets
// through. Every failure ends the tool with its message and status 0; up to
// the rename every world file is byte for byte the old one, after it the
// saved file is the new one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "session.h"

namespace faults_test {

namespace {

// How a run ended, in the order a run passes its steps.
enum Outcome { kNotOpened, kScratchFailed, kCopyingFailed, kSavingFailed, kSaved, kReadingFailed };

const char* const kWorldFiles[] = {"tobj.obj", "tmob.mob", "twld.wld", "tzon.zon"};

struct SaveCase {
  const char* file;
  const char* input;       // makes one save
  const char* question;    // the store's question
  const char* temp_fails;  // the message for a scratch file that fails
  const char* prefix;      // before the other messages
  bool writes_record;      // not a deletion: a failed save keeps the record
};

// What a clean run of a case does.
struct CleanRun {
  std::string out;
  std::string asked;     // the output up to the store's question
  std::string new_file;  // the saved file afterwards
};

const std::string kInjected = "orvocli: injected failure of ";

// The world file's fresh copy that a failed save must not leave behind (a
// rescue file is no litter).
bool litter_left(const Session& s, const std::string& file) {
  for (const auto& e : std::filesystem::directory_iterator(s.dir())) {
    const std::string name = e.path().filename().string();
    if (name.rfind(file + ".", 0) == 0 && name.rfind(file + ".rescue-", 0) != 0) return true;
  }
  return false;
}

// The rescue file that a save failing after its question leaves, named on
// the error stream: it holds the record that was not written.
void expect_rescue(const Session& s, const RunResult& r, const std::string& file) {
  const std::string named = "orvocli: what was not saved is kept in ";
  const size_t at = r.err.find(named);
  ASSERT_NE(at, std::string::npos) << r.err;
  const size_t from = at + named.size();
  const std::string name = r.err.substr(from, r.err.find('\n', from) - from);
  EXPECT_EQ(name.rfind(file + ".rescue-", 0), 0u) << name;
  const std::optional<std::string> kept = s.file(name);
  ASSERT_TRUE(kept) << name;
  EXPECT_EQ(kept->front(), '#');
}

// Every world file but the saved one is the fixture's; the saved one is
// `saved`.
void expect_world(const Session& s, const char* saved_name, const std::string& saved) {
  for (const char* name : kWorldFiles)
    EXPECT_EQ(s.file(name), name == std::string(saved_name) ? saved : fixture_file(name)) << name;
}

// The message of a world file that cannot be opened at start-up: the offer to
// create it meets the next input line, and the file is not replaced.
std::optional<Outcome> not_opened(const std::string& out) {
  for (const char* name : kWorldFiles) {
    const std::string f = name;
    if (out == "*** Can't open " + f +
                   "-file!\nWant to create a new one (YES/no)? *** Can't create " + f + "-file!\n")
      return kNotOpened;
  }
  return std::nullopt;
}

// Runs the case with its n-th file operation failing; nothing when no
// operation n came.
std::optional<Outcome> run_failing(const SaveCase& c, int n, const CleanRun& clean) {
  Session s;
  const std::string fail_at = "ORVO_FAIL_AT=" + std::to_string(n);
  RunResult r = s.run(c.input, 10, {ORVOCLI_FAULTS_BIN, {fail_at}, {}});
  const size_t injected = r.err.find(kInjected);
  if (injected == std::string::npos) {
    EXPECT_EQ(r.out, clean.out);
    expect_world(s, c.file, clean.new_file);
    return std::nullopt;
  }
  const std::string op = r.err.substr(injected + kInjected.size(),
                                      r.err.find(',', injected) - injected - kInjected.size());
  SCOPED_TRACE("operation " + std::to_string(n) + ": " + op);
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(litter_left(s, c.file));
  const std::string old_file = fixture_file(c.file);
  if (std::optional<Outcome> o = not_opened(r.out)) {
    expect_world(s, c.file, old_file);
    return o;
  }
  const std::string path = c.file;
  const std::pair<Outcome, std::string> failures[] = {
      {kScratchFailed, c.temp_fails},
      {kCopyingFailed, std::string(c.prefix) + "Can't reopen temporary file for copying!"},
      {kSavingFailed, std::string(c.prefix) + "Can't reopen " + path + "-file for saving!\n"},
      {kReadingFailed, std::string(c.prefix) + "Can't reopen " + path + "-file for reading!\n"},
  };
  for (const auto& [outcome, message] : failures) {
    if (r.out != clean.asked + message) continue;
    expect_world(s, c.file, outcome == kReadingFailed ? clean.new_file : old_file);
    // The cause follows the message, naming a file.
    EXPECT_NE(r.err.find("orvocli: ", injected), std::string::npos) << r.err;
    if (c.writes_record && outcome != kReadingFailed) expect_rescue(s, r, c.file);
    return outcome;
  }
  // Only the directory's sync may fail without harm: the new file is in place.
  EXPECT_EQ(r.out, clean.out) << "an unexpected end";
  expect_world(s, c.file, clean.new_file);
  EXPECT_NE(op.find("directory"), std::string::npos);
  return kSaved;
}

TEST(FailingFileOperations, EveryStepOfARunThatSavesEndsCleanly) {
  const SaveCase cases[] = {
      {"tobj.obj", "ipurge 3002\ny\n", "Do you really want to DELETE the item (yes/NO)? ",
       "Can't open temporary file!!!\n", "", false},
      {"tmob.mob", "mcreate 3005\n\n", "Do you really want to CREATE/CLONE the mobile (YES/no)? ",
       "Can't open temporary file!!!\n", "", true},
      {"twld.wld", "redit 3002\n2\nThe Wide Avenue\n0\n\n",
       "Do you really want to save the changes (YES/no)? ",
       "*** Can't open temporary room file!!!\n", "*** ", true},
      {"tzon.zon", "load mob 3010\nquit\ny\n\n",
       "Do you really want to SAVE the changes (YES/no)? ", "Can't open temporary file!!!\n", "",
       true},
  };
  int injected = 0;
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.input);
    Session s;
    const RunResult good = s.run(c.input);
    const size_t asked = good.out.find(c.question);
    ASSERT_NE(asked, std::string::npos);
    const CleanRun clean{good.out, good.out.substr(0, asked + std::string(c.question).size()),
                         *s.file(c.file)};
    ASSERT_NE(clean.new_file, fixture_file(c.file));

    std::vector<Outcome> seen;
    for (int n = 1;; ++n) {
      std::optional<Outcome> o = run_failing(c, n, clean);
      if (!o) break;
      ++injected;
      // A run passes its steps in order, so failures end in that order too.
      if (!seen.empty()) {
        EXPECT_GE(*o, seen.back()) << "operation " << n;
      }
      seen.push_back(*o);
      ASSERT_LT(n, 100) << "the run never gets through";
    }
    for (Outcome o :
         {kNotOpened, kScratchFailed, kCopyingFailed, kSavingFailed, kSaved, kReadingFailed}) {
      EXPECT_NE(std::find(seen.begin(), seen.end(), o), seen.end()) << "no failure ends as " << o;
    }
  }
  std::printf("faults injected: %d\n", injected);
}

}  // namespace

namespace {

// A hard-linked world file is written in place, under a journal: whichever
// operation of that save fails, the next start-up leaves the old or the new
// contents under both names, and finishes the write from its journal
// whenever the failing save said it would.
TEST(FailingFileOperations, AWriteInPlaceCutShortIsFinishedAtTheNextStart) {
  // White space at the very start must survive the journal too.
  const Overlay world{{"tobj.obj", "\n  items of the test world\n" + fixture_file("tobj.obj")}};
  const std::string input = "icreate 3099\n\n";
  const std::string old_file = *world.at("tobj.obj");
  std::string new_file;
  {
    Session s(world);
    ASSERT_EQ(link((s.dir() + "/tobj.obj").c_str(), (s.dir() + "/linked").c_str()), 0);
    s.run(input);
    new_file = *s.file("tobj.obj");
    ASSERT_NE(new_file, old_file);
  }
  int finished = 0;
  for (int n = 1;; ++n) {
    SCOPED_TRACE("operation " + std::to_string(n));
    ASSERT_LT(n, 100) << "the run never gets through";
    Session s(world);
    ASSERT_EQ(link((s.dir() + "/tobj.obj").c_str(), (s.dir() + "/linked").c_str()), 0);
    const RunResult cut =
        s.run(input, 10, {ORVOCLI_FAULTS_BIN, {"ORVO_FAIL_AT=" + std::to_string(n)}});
    if (cut.err.find(kInjected) == std::string::npos) break;
    const RunResult next = s.run("quit\ny\n");
    const std::string after = *s.file("tobj.obj");
    EXPECT_TRUE(after == old_file || after == new_file) << after.size() << " bytes";
    EXPECT_EQ(s.file("linked"), after);
    if (cut.err.find("the next start of orvocli finishes this save") != std::string::npos) {
      EXPECT_NE(next.err.find("finished an interrupted save of tobj.obj"), std::string::npos)
          << next.err;
      EXPECT_EQ(after, new_file);
      ++finished;
    }
  }
  EXPECT_GT(finished, 0);
}

}  // namespace

}  // namespace faults_test
