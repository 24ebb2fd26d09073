// A failure of any file operation of a save, walked through the whole save:
// the n-th operation fails, for n = 1, 2, ... until the save gets through.
// Every failure ends the tool with its message and status 0; up to the
// rename the world file is byte for byte the old one, after it the new one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "session.h"

namespace {

// How a save ended, in the order a save passes its steps.
enum Outcome { kScratchFailed, kCopyingFailed, kSavingFailed, kSaved, kReadingFailed };

struct SaveCase {
  const char* file;
  const char* input;       // makes one save
  const char* question;    // the store's question
  const char* temp_fails;  // the message for a scratch file that fails
  const char* prefix;      // before the other messages
};

const std::string kInjected = "orvocli: injected failure of ";

// The world file's fresh copy that a failed save must not leave behind.
bool litter_left(const Session& s, const std::string& file) {
  for (const auto& e : std::filesystem::directory_iterator(s.dir()))
    if (e.path().filename().string().rfind(file + ".", 0) == 0) return true;
  return false;
}

// Runs the save with its n-th file operation failing; nothing when no
// operation n came.
std::optional<Outcome> run_failing(const SaveCase& c, int n, const std::string& before,
                                   const std::string& old_file, const RunResult& good,
                                   const std::string& new_file) {
  Session s;
  const std::string fail_at = "ORVO_FAIL_AT=" + std::to_string(n);
  RunResult r = s.run(c.input, 10, {ORVOCLI_FAULTS_BIN, {fail_at}});
  const size_t injected = r.err.find(kInjected);
  if (injected == std::string::npos) {
    EXPECT_EQ(r.out, good.out);
    EXPECT_EQ(s.file(c.file), new_file);
    return std::nullopt;
  }
  const std::string op = r.err.substr(injected + kInjected.size(),
                                      r.err.find(',', injected) - injected - kInjected.size());
  SCOPED_TRACE("operation " + std::to_string(n) + ": " + op);
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(litter_left(s, c.file));
  const std::string path = c.file;
  const std::pair<Outcome, std::string> failures[] = {
      {kScratchFailed, c.temp_fails},
      {kCopyingFailed, std::string(c.prefix) + "Can't reopen temporary file for copying!"},
      {kSavingFailed, std::string(c.prefix) + "Can't reopen " + path + "-file for saving!\n"},
      {kReadingFailed, std::string(c.prefix) + "Can't reopen " + path + "-file for reading!\n"},
  };
  for (const auto& [outcome, message] : failures) {
    if (r.out != before + message) continue;
    EXPECT_EQ(s.file(c.file), outcome == kReadingFailed ? new_file : old_file);
    return outcome;
  }
  // Only the directory's sync may fail without harm: the new file is in place.
  EXPECT_EQ(r.out, good.out) << "an unexpected end";
  EXPECT_EQ(s.file(c.file), new_file);
  EXPECT_NE(op.find("directory"), std::string::npos);
  return kSaved;
}

TEST(FailingFileOperations, EveryStepOfASaveEndsCleanly) {
  const SaveCase cases[] = {
      {"tobj.obj", "ipurge 3002\ny\n", "Do you really want to DELETE the item (yes/NO)? ",
       "Can't open temporary file!!!\n", ""},
      {"tmob.mob", "mcreate 3005\n\n", "Do you really want to CREATE/CLONE the mobile (YES/no)? ",
       "Can't open temporary file!!!\n", ""},
      {"twld.wld", "redit 3002\n2\nThe Wide Avenue\n0\n\n",
       "Do you really want to save the changes (YES/no)? ",
       "*** Can't open temporary room file!!!\n", "*** "},
  };
  int injected = 0;
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.input);
    const std::string old_file = fixture_file(c.file);
    Session clean;
    const RunResult good = clean.run(c.input);
    const std::string new_file = *clean.file(c.file);
    ASSERT_NE(new_file, old_file);
    const size_t asked = good.out.find(c.question);
    ASSERT_NE(asked, std::string::npos);
    const std::string before = good.out.substr(0, asked + std::string(c.question).size());

    std::vector<Outcome> seen;
    for (int n = 1;; ++n) {
      std::optional<Outcome> o = run_failing(c, n, before, old_file, good, new_file);
      if (!o) break;
      ++injected;
      // A save passes its steps in order, so failures end in that order too.
      if (!seen.empty()) {
        EXPECT_GE(*o, seen.back()) << "operation " << n;
      }
      seen.push_back(*o);
      ASSERT_LT(n, 100) << "the save never gets through";
    }
    for (Outcome o : {kScratchFailed, kCopyingFailed, kSavingFailed, kSaved, kReadingFailed}) {
      EXPECT_NE(std::find(seen.begin(), seen.end(), o), seen.end()) << "no failure ends as " << o;
    }
  }
  std::printf("faults injected: %d\n", injected);
}

}  // namespace
