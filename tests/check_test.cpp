// orvocli check: a world that plants one problem of every kind, the sample
// world, and the mode's options and exit statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "session.h"
#include "text_scan.h"

namespace check_test {

namespace {

namespace fs = std::filesystem;

// A directory, copied file by file into a session's scratch directory, so that tests can alter the
// copy.
const char kSampleWorld[] = ORVO_FIXTURES "/../../world";

// The mode's name must come first and the options after it. The session gets an empty input, so a
// check that waited for an answer would get none.
RunResult check(const Session& s, std::vector<std::string> args = {}) {
  Launch l;
  l.args = {"check"};
  l.args.insert(l.args.end(), args.begin(), args.end());
  return s.run("", 20, l);
}

using Where = std::tuple<std::string, int, std::string, std::string>;  // file, line, severity, code

// A code with a digit or a capital letter would not scan to its closing bracket, and its line
// would then be missing from the findings.
constexpr std::string_view kCodeLetters = "abcdefghijklmnopqrstuvwxyz-";

// The findings among the lines of `out`: "<file>:<line>: <severity>: <message> [<code>]".
std::vector<Where> findings(const std::string& out) {
  // The findings keep the order of the output, so comparing two lists compares their order as
  // well. A line of another form, such as the closing count, is passed over without an error.
  std::vector<Where> all;
  for (const std::string& l : lines_of(out)) {
    std::string file, line, severity, message, code;
    // For example "tobj.obj:31: error: some text [value-range]" gives tobj.obj, 31, error and
    // value-range. The message must be there but is not returned, so its wording has to be tested
    // elsewhere.
    if (Scan(l)
            .up_to(":", &file)
            .literal(":")
            .number(&line)
            .literal(": ")
            .one_of({"error", "warning"}, &severity)
            .literal(": ")
            .up_to(" [", &message, true)
            .literal(" [")
            .some_of(kCodeLetters, &code)
            .literal("]")
            .at_end() &&
        !file.empty() && !message.empty())
      all.emplace_back(file, std::stoi(line), severity, code);
  }
  return all;
}

// A scratch directory holding the sample world.
void copy_sample_world(const Session& s) {
  // A file of the same name is overwritten and one of another name stays, so what the session's
  // first world has beyond the sample's files is still there during the check.
  for (const auto& e : fs::directory_iterator(kSampleWorld)) {
    std::ifstream in(e.path());
    std::stringstream text;
    text << in.rdbuf();
    s.write(e.path().filename().string(), text.str());
  }
}

TEST(Check, ReportsEveryPlantedProblemOnceAtItsLine) {
  Session s({}, "checkworld");
  RunResult r = check(s);
  // The whole list is compared: a finding that is missing, extra, reported twice or out of order
  // fails the test. A line added to a fixture file moves the numbers of all the entries after it
  // in that file.
  const std::vector<Where> expected = {
      {"tobj.obj", 31, "error", "value-range"},      // liquid 99
      {"tobj.obj", 39, "error", "value-range"},      // weapon type 99
      {"tobj.obj", 47, "error", "value-range"},      // spell 999
      {"tobj.obj", 54, "error", "value-range"},      // type 40
      {"tobj.obj", 66, "error", "value-range"},      // apply location 99
      {"tobj.obj", 72, "warning", "unnamed-bit"},    // wear bit 30
      {"tobj.obj", 82, "error", "number-width"},     // weight 70000
      {"tobj.obj", 87, "error", "damaged-record"},   // action description without ~
      {"tobj.obj", 101, "warning", "unread-lines"},  // E after A
      {"tobj.obj", 114, "error", "text-too-long"},
      {"tobj.obj", 123, "error", "duplicate"},
      {"tobj.obj", 131, "error", "order"},
      {"tobj.obj", 139, "error", "no-end-marker"},
      {"tmob.mob", 22, "error", "value-range"},    // position 42
      {"tmob.mob", 33, "error", "value-range"},    // sex 7
      {"tmob.mob", 41, "warning", "unnamed-bit"},  // action bit 25
      {"tmob.mob", 51, "error", "text-hash-line"},
      {"tmob.mob", 57, "error", "no-dollar-line"},
      {"twld.wld", 10, "warning", "door-pair"},
      {"twld.wld", 14, "warning", "one-way-exit"},
      {"twld.wld", 18, "error", "exit-target"},
      {"twld.wld", 28, "error", "key-missing"},
      {"twld.wld", 42, "warning", "key-not-key"},
      {"twld.wld", 55, "error", "value-range"},    // sector 50
      {"twld.wld", 61, "warning", "unnamed-bit"},  // room flag bit 20
      {"twld.wld", 71, "error", "room-zone"},
      {"twld.wld", 81, "error", "room-range"},
      {"twld.wld", 86, "error", "text-dollar-line"},
      {"twld.wld", 94, "error", "damaged-record"},  // no S line
      {"twld.wld", 95, "warning", "room-no-zone"},
      {"tzon.zon", 4, "error", "lonely-command"},
      {"tzon.zon", 6, "error", "value-range"},   // wear position 77
      {"tzon.zon", 7, "error", "reset-target"},  // mobile 555
      {"tzon.zon", 11, "warning", "put-container"},
      {"tzon.zon", 12, "error", "reset-target"},  // item 556
      {"tzon.zon", 13, "error", "reset-target"},  // room 557
      {"tzon.zon", 14, "error", "put-not-loaded"},
      {"tzon.zon", 15, "error", "door-no-exit"},
      {"tzon.zon", 16, "warning", "door-not-door"},
      {"tzon.zon", 18, "error", "incomplete-command"},
      {"tzon.zon", 26, "error", "zone-range"},
      {"zdoors.def", 4, "error", "text-no-line-end"},
  };
  EXPECT_EQ(findings(r.out), expected) << r.out;
  // The leading line end makes the count a line of its own, so "132 errors" would not match. The
  // list above holds 42 entries: 2, 1, 5 and 2 warnings in the item, mobile, room and zone files,
  // and 32 errors.
  EXPECT_TRUE(r.out.ends_with("\n32 errors, 10 warnings\n")) << r.out;
  EXPECT_EQ(r.status, 1);
}

TEST(Check, FindingsNameTheRecordAndWhatToDo) {
  Session s({}, "checkworld");
  RunResult r = check(s);
  // The wording is tested here because findings() drops the message. This one also carries the
  // advice that follows the semicolon.
  EXPECT_NE(r.out.find("twld.wld:18: error: room 100: its west exit leads to room 999, which does"
                       " not exist; remove the exit or create the room [exit-target]\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("tzon.zon:7: error: zone 1: M line names mobile 555, which does not exist"
                       " [reset-target]\n"),
            std::string::npos)
      << r.out;
}

TEST(Check, SampleWorldIsClean) {
  Session s({}, "checkworld");
  copy_sample_world(s);
  RunResult r = check(s);
  // The output is compared whole, so that any other line fails, even one that findings() would
  // pass over.
  EXPECT_EQ(r.out, "0 errors, 0 warnings\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

TEST(Check, ExitsMayFollowExtraDescriptionsAsTheRoomReaderTakesThem) {
  Session s({}, "checkworld");
  copy_sample_world(s);
  // Room 3000's extra description moved in front of its exits.
  std::string rooms = *s.file("twld.wld");
  // The search finds the line end before the first D, and the 1 added steps over it, so the offset
  // is that of the D itself. It relies on no line of the room's description starting with D.
  const size_t room = rooms.find("#3000\n"), first_exit = rooms.find("\nD", room) + 1;
  // The part runs from the E up to, but not including, the room's S line, so the room keeps its
  // end marker.
  const size_t extra = rooms.find("E\nmarker stone~", room), end = rooms.find("S\n", extra);
  const std::string part = rooms.substr(extra, end - extra);
  // Erasing first is right only because the exits lie before the part: their offset does not move
  // when text after it goes.
  rooms.erase(extra, part.size());
  rooms.insert(first_exit, part);
  s.write("twld.wld", rooms);
  RunResult r = check(s);
  EXPECT_EQ(r.out, "0 errors, 0 warnings\n");
  EXPECT_EQ(r.status, 0);
}

TEST(Check, StrictCountsWarningsAsErrors) {
  Session s({}, "checkworld");
  copy_sample_world(s);
  // A one-way exit: room 3001's south exit leads on to 3003 instead of back.
  std::string rooms = *s.file("twld.wld");
  // The text runs on to "#3002" so that it can match only the last exit of the room just before
  // that one.
  const std::string back = "D2\n~\n~\n0 -1 3000\nS\n#3002";
  // An ASSERT, since replace() throws when it is given the position of a failed search.
  ASSERT_NE(rooms.find(back), std::string::npos);
  rooms.replace(rooms.find(back), back.size(), "D2\n~\n~\n0 -1 3003\nS\n#3002");
  s.write("twld.wld", rooms);
  RunResult plain = check(s);
  EXPECT_EQ(findings(plain.out).size(), 2u) << plain.out;  // and 3003 has no way back to 3001
  EXPECT_TRUE(plain.out.ends_with("0 errors, 2 warnings\n")) << plain.out;
  EXPECT_EQ(plain.status, 0);
  // The same world again: its two warnings now count as errors, so the totals change from 0 and 2
  // to 2 and 0, and the status from 0 to 1.
  RunResult strict = check(s, {"--strict"});
  EXPECT_TRUE(strict.out.ends_with("2 errors, 0 warnings\n")) << strict.out;
  EXPECT_EQ(strict.status, 1);
}

TEST(Check, JsonGivesTheSameFindingsOnePerLine) {
  Session s({}, "checkworld");
  RunResult text = check(s);
  RunResult json = check(s, {"--json"});
  std::vector<Where> from_json;
  for (const std::string& l : lines_of(json.out)) {
    std::string file, line, severity, code, message;
    // The line is matched as text, so the order of the members and the lack of spaces between them
    // are part of what is tested. One line that is not a finding ends the test.
    ASSERT_TRUE(Scan(l)
                    .literal(R"({"file":")")
                    .up_to("\"", &file)
                    .literal(R"(","line":)")
                    .number(&line)
                    .literal(R"(,"severity":")")
                    .one_of({"error", "warning"}, &severity)
                    .literal(R"(","code":")")
                    .some_of(kCodeLetters, &code)
                    .literal(R"(","message":")")
                    .up_to("\"}", &message, true)
                    .literal("\"}")
                    .at_end() &&
                !file.empty() && !message.empty())
        << l;
    from_json.emplace_back(file, std::stoi(line), severity, code);
  }
  // Both forms must agree in order as well as in content; the messages are not compared.
  EXPECT_EQ(from_json, findings(text.out));
  // The totals go to standard error in this form, which leaves standard output with findings
  // alone.
  EXPECT_NE(json.err.find("32 errors, 10 warnings\n"), std::string::npos) << json.err;
  EXPECT_EQ(json.status, 1);
}

TEST(Check, NeverChangesOrCreatesFiles) {
  Session s({}, "checkworld");
  // Names mapped to contents, taken before the check runs: a file that is created, removed or
  // altered makes the two maps differ, whatever order the directory is listed in.
  std::map<std::string, std::string> before;
  for (const auto& e : fs::directory_iterator(s.dir()))
    before[e.path().filename().string()] = *s.file(e.path().filename().string());
  check(s);
  std::map<std::string, std::string> after;
  for (const auto& e : fs::directory_iterator(s.dir()))
    after[e.path().filename().string()] = *s.file(e.path().filename().string());
  EXPECT_EQ(before, after);
}

TEST(Check, WorldThatCannotBeReadGivesStatusTwo) {
  Session s({{"twld.wld", std::nullopt}}, "checkworld");
  RunResult r = check(s);
  // Status 2 sets a check that could not be done apart from status 1, which means that it found
  // errors.
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("twld.wld"), std::string::npos) << r.err;
  // The missing file must still be missing: unlike a session, which offers to create it, the check
  // leaves the directory alone.
  EXPECT_FALSE(s.file("twld.wld"));
}

TEST(Check, UnknownArgumentGivesStatusTwoAndUsage) {
  Session s({}, "checkworld");
  RunResult r = check(s, {"--bogus"});
  EXPECT_EQ(r.status, 2);
  // The usage goes to standard error, so a caller that reads findings from standard output gets
  // nothing to mistake for one.
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("usage: orvocli"), std::string::npos) << r.err;
}

}  // namespace

}  // namespace check_test
