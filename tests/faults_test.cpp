// A failure of any file operation of a run that saves once, walked through the
// whole run: the n-th operation fails, for n = 1, 2, ... until the run gets
// through. Every failure ends the tool with its message and status 0; up to
// the rename every world file is byte for byte the old one, after it the
// saved file is the new one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "session.h"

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
};

// What a clean run of a case does.
struct CleanRun {
  std::string out;
  std::string asked;     // the output up to the store's question
  std::string new_file;  // the saved file afterwards
};

const std::string kInjected = "orvocli: injected failure of ";

// The world file's fresh copy that a failed save must not leave behind.
bool litter_left(const Session& s, const std::string& file) {
  for (const auto& e : std::filesystem::directory_iterator(s.dir()))
    if (e.path().filename().string().rfind(file + ".", 0) == 0) return true;
  return false;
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
       "Can't open temporary file!!!\n", ""},
      {"tmob.mob", "mcreate 3005\n\n", "Do you really want to CREATE/CLONE the mobile (YES/no)? ",
       "Can't open temporary file!!!\n", ""},
      {"twld.wld", "redit 3002\n2\nThe Wide Avenue\n0\n\n",
       "Do you really want to save the changes (YES/no)? ",
       "*** Can't open temporary room file!!!\n", "*** "},
      {"tzon.zon", "load mob 3010\nquit\ny\n\n",
       "Do you really want to SAVE the changes (YES/no)? ", "Can't open temporary file!!!\n", ""},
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
