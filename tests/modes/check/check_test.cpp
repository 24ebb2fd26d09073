// orvocli check: a world that plants one problem of every kind, the game's
// rules a case at a time on a small world, the sample world, and the mode's
// options and exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <tuple>

#include "session.h"
#include "text_scan.h"

namespace check_test {

namespace {

namespace fs = std::filesystem;

// ORVO_FIXTURES must expand to a string literal, since the path is joined to it at compile time.
const char kSampleWorld[] = ORVO_FIXTURES "/../../world";

// Runs the program over the files of `s`. "check" has to come first because it selects the mode;
// `args` follow in the order given. A test may call this several times on one Session and compare
// the runs, since the files stay in place between them.
RunResult check(const Session& s, std::vector<std::string> args = {}) {
  Launch l;
  l.args = {"check"};
  l.args.insert(l.args.end(), args.begin(), args.end());
  return s.run("", 20, l);
}

using Where = std::tuple<std::string, int, std::string, std::string>;  // file, line, severity, code

// Shared by the text and the JSON parser below. A code with a digit, a capital or an underscore in
// it would not scan, so its finding would go missing from the text list and fail the assertion in
// the JSON test.
constexpr std::string_view kCodeLetters = "abcdefghijklmnopqrstuvwxyz-";

// The findings among the lines of `out`: "<file>:<line>: <severity>: <message> [<code>]".
std::vector<Where> findings(const std::string& out) {
  // A line of any other shape, such as the closing summary, is dropped without a word, so tests
  // check the summary on its own. Order and repeats are kept, which lets a plain vector comparison
  // catch a finding that is missing, told twice or out of place.
  std::vector<Where> all;
  for (const std::string& l : lines_of(out)) {
    std::string file, line, severity, message, code;
    // Traced on "tzon.zon:7: error: zone 1: M line names mobile 555, which does not exist
    // [reset-target]": file takes "tzon.zon", line "7", severity "error" and code "reset-target".
    // The message only has to be there; its words are left to the tests that look for them in the
    // raw output.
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
  // Files of the same name in the session's directory are overwritten, and those the sample world
  // lacks stay as they were. The listing does not go down into subdirectories.
  for (const auto& e : fs::directory_iterator(kSampleWorld)) {
    std::ifstream in(e.path());
    std::stringstream text;
    text << in.rdbuf();
    s.write(e.path().filename().string(), text.str());
  }
}

// The empty overlay leaves the fixture as it stands, so the line numbers below are those of the
// fixture's own files. Adding or removing a line there shifts each expected line after it in the
// same file.
TEST(Check, ReportsEveryPlantedProblemOnceAtItsLine) {
  Session s({}, "checkworld");
  RunResult r = check(s);
  // Order is part of what is tested: items, mobiles, rooms, zones, then the definition file, with
  // lines rising within each. The list has 49 entries, 36 errors and 13 warnings, and must agree
  // with the summary checked below and with the one in the JSON test.
  const std::vector<Where> expected = {
      {"tobj.obj", 31, "error", "value-range"},     // liquid 99
      {"tobj.obj", 39, "error", "value-range"},     // weapon type 99
      {"tobj.obj", 47, "error", "value-range"},     // spell 999
      {"tobj.obj", 54, "error", "value-range"},     // type 40
      {"tobj.obj", 66, "error", "value-range"},     // apply location 99
      {"tobj.obj", 72, "warning", "unnamed-bit"},   // wear bit 30
      {"tobj.obj", 82, "error", "number-width"},    // weight 70000
      {"tobj.obj", 87, "error", "damaged-record"},  // action description without ~
      {"tobj.obj", 101, "error", "unread-lines"},   // E after A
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
      {"twld.wld", 28, "error", "key-missing"},    // a door's, on both of its sides
      {"twld.wld", 42, "warning", "key-not-key"},  // likewise
      {"twld.wld", 55, "error", "value-range"},    // sector 50
      {"twld.wld", 61, "warning", "unnamed-bit"},  // room flag bit 20
      {"twld.wld", 62, "error", "key-missing"},
      {"twld.wld", 71, "warning", "room-zone"},
      {"twld.wld", 72, "warning", "key-not-key"},
      {"twld.wld", 81, "warning", "room-range"},
      {"twld.wld", 86, "error", "text-dollar-line"},
      {"twld.wld", 94, "error", "damaged-record"},  // no S line
      {"twld.wld", 95, "error", "room-no-zone"},
      {"twld.wld", 100, "error", "exit-direction"},  // direction 7
      {"twld.wld", 104, "error", "exit-target"},     // the exit after it, to room 999
      {"tzon.zon", 4, "error", "lonely-command"},
      {"tzon.zon", 6, "error", "value-range"},   // wear position 77
      {"tzon.zon", 7, "error", "reset-target"},  // mobile 555
      {"tzon.zon", 11, "warning", "put-container"},
      {"tzon.zon", 12, "error", "reset-target"},     // item 556
      {"tzon.zon", 13, "error", "reset-target"},     // room 557
      {"tzon.zon", 14, "warning", "loads-nothing"},  // its if-flag follows an M to room 557
      {"tzon.zon", 15, "error", "door-no-exit"},
      {"tzon.zon", 16, "warning", "door-not-door"},
      {"tzon.zon", 18, "error", "incomplete-command"},
      {"tzon.zon", 23, "warning", "r-command"},
      {"tzon.zon", 24, "error", "unknown-command"},
      {"tzon.zon", 25, "error", "zone-line-too-long"},
      {"tzon.zon", 29, "error", "zone-range"},
      {"zdoors.def", 4, "error", "text-no-line-end"},
  };
  EXPECT_EQ(findings(r.out), expected) << r.out;
  // The summary must be the last thing written, after a line end of its own.
  EXPECT_TRUE(r.out.ends_with("\n36 errors, 13 warnings\n")) << r.out;
  EXPECT_EQ(r.status, 1);
}

// A small world that checks clean: a key, a chest and a rock, a guard, two
// rooms joined both ways, and one zone whose top room is the last room.
const char kItems[] =
    "#100\nbrass key~\na brass key~\nA brass key lies here.~\n~\n18 0 1\n0 0 0 0\n1 10 1\n"
    "#101\noak chest~\na oak chest~\nAn oak chest lies here.~\n~\n15 0 1\n10 0 -1 0\n1 10 1\n"
    "#102\ngrey rock~\na grey rock~\nA grey rock lies here.~\n~\n12 0 1\n0 0 0 0\n1 10 1\n"
    "#19999\n$~\n";
const char kMobiles[] =
    "#100\ngate guard~\nthe gate guard~\nThe gate guard stands here.\n~\nIt looks ordinary.\n~\n"
    "0 0 0 S\n5 15 5 2d8+10 1d6+1\n10 100\n8 8 1\n"  // lines 8 to 11
    "#19999\n$~\n";
// An exit's last line is door type, key, target room. As "0 -1 101" stands only in room 100 and "0
// -1 100" only in room 101, a case can edit one side of the pair by naming its target. Likewise "1
// 0 1\nD0" and "1 0 1\nD2" tell apart the two flag lines, whose first number is the zone field.
const char kRooms[] =
    "#100\nRoom 100~\nPlain walls.\n~\n1 0 1\nD0\n~\n~\n0 -1 101\nS\n"  // lines 1 to 10
    "#101\nRoom 101~\nPlain walls.\n~\n1 0 1\nD2\n~\n~\n0 -1 100\nS\n"  // lines 11 to 20
    "#9999\n$~\n";
const char kZones[] =
    "#1\nZone one~\n101 10 0\n"
    "M 0 100 1 100\nO 0 101 1 101\nP 1 102 99 101\n"  // lines 4 to 6
    "S\n#99\n$~\n";

// One replacement of `from` by `to`. `file` must be one of the five names small_world lays out,
// since its text is looked up there and taken as present.
struct Edit {
  const char* file;
  std::string from, to;
};

// One change to the clean world and everything the check should then say about it. An empty
// `expected` is a claim too: the game runs this happily and the check must stay silent.
struct GameRuleCase {
  const char* what;
  // Applied in order, each to the result of the one before, so two edits of one file add up.
  std::vector<Edit> edits;
  std::vector<Where> expected;
  // Used to pin figures the check works out. In the case ending in "Zq", the G line has a space,
  // 78 y and "Zq" after its numbers, 81 characters; the game takes 79 of them, the space and the
  // y, and goes on reading at "Zq".
  std::string says = "";  // a part of the output, when the words matter
};

// The later-reset cases count loads from boot on. With two M lines of max-exist 4 and 9, boot
// loads 2 mobiles and the first later reset brings 4. The first M is then full, and the second
// adds one per reset: 5 after the second, 9 after the sixth. On the seventh neither loads, so the
// G with if-flag 0 has no mobile. A max of 12 is out of reach: one at boot and ten later make 11.
// A pile grows the same way, 1 + 10 = 11 items, unless the P line's own max-exist stops it sooner,
// as at 4.
const GameRuleCase kGameRuleCases[] = {
    // Keys count only on doors (type 1 or 2), and only above 0.
    {"a missing key on an exit without a door", {{"twld.wld", "0 -1 101", "0 555 101"}}, {}},
    {"a key of no key type on an exit without a door", {{"twld.wld", "0 -1 101", "0 102 101"}}, {}},
    {"key 0 on exits without a door",
     {{"twld.wld", "0 -1 101", "0 0 101"}, {"twld.wld", "0 -1 100", "0 0 100"}},
     {}},
    {"door type 3, which the game takes for no door, with a missing key",
     {{"twld.wld", "0 -1 101", "3 555 101"}, {"twld.wld", "0 -1 100", "3 555 100"}},
     {}},
    {"a door with key 0 on one side and -1 on the other: no key on either",
     {{"twld.wld", "0 -1 101", "1 0 101"}, {"twld.wld", "0 -1 100", "1 -1 100"}},
     {}},
    {"a pick-proof door with keys -7 and 0",
     {{"twld.wld", "0 -1 101", "2 -7 101"}, {"twld.wld", "0 -1 100", "2 0 100"}},
     {}},
    {"a pick-proof door whose other side is no door",
     {{"twld.wld", "0 -1 101", "2 -1 101"}},
     {{"twld.wld", 6, "warning", "door-pair"}}},
    {"door type 3 on one side only: no door on either", {{"twld.wld", "0 -1 101", "3 -1 101"}}, {}},
    // An exit to -1 leads nowhere; an O line to -1 loads nowhere.
    {"an exit to room -1", {{"twld.wld", "0 -1 101\nS", "0 -1 101\nD4\n~\n~\n0 -1 -1\nS"}}, {}},
    {"a door to room -1 whose key is missing",
     {{"twld.wld", "0 -1 101\nS", "0 -1 101\nD4\n~\n~\n1 555 -1\nS"}},
     {{"twld.wld", 10, "error", "key-missing"}}},
    {"an O line to room -1 with a P line into its item",
     {{"tzon.zon", "O 0 101 1 101", "O 0 101 1 -1"}},
     {}},
    // The game goes by the zones' ranges, not by the rooms' zone fields.
    {"a zone field that names no zone",
     {{"twld.wld", "1 0 1\nD2", "7 0 1\nD2"}},
     {{"twld.wld", 15, "warning", "room-zone"}},
     "room 101: its zone number 7 names no zone, but its number lies in zone 1's range, which"
     " the game goes by"},
    {"a zone field that names another zone than the range's",
     {{"twld.wld", "1 0 1\nD2", "2 0 1\nD2"},
      {"tzon.zon", "S\n#99", "S\n#2\nZone two~\n199 10 0\nS\n#99"}},
     {{"twld.wld", 15, "warning", "room-range"}},
     "but its number lies in zone 1's range, which the game goes by"},
    {"a room above the last zone's top (the room at the top is in range)",
     {{"tzon.zon", "101 10 0", "100 10 0"}},
     {{"twld.wld", 11, "error", "room-no-zone"}},
     "\"Room 101 is outside of any zone.\""},
    // What the session keeps as it stands, or unread.
    {"an exit direction outside 0 to 5",
     {{"twld.wld", "0 -1 101\nS", "0 -1 101\nD7\n~\n~\n0 -1 100\nS"}},
     {{"twld.wld", 10, "error", "exit-direction"}}},
    {"an exit direction outside 0 to 5 before the room's exit, which the session reads on to",
     {{"twld.wld", "1 0 1\nD0", "1 0 1\nD9\n~\n~\n0 -1 100\nD0"}},
     {{"twld.wld", 6, "error", "exit-direction"}}},
    {"an exit direction outside 0 to 5 in a part that is not whole",
     {{"twld.wld", "0 -1 101\nS", "0 -1 101\nD7\n~\n~\n0 -1\nS"}},
     {{"twld.wld", 14, "error", "damaged-record"}}},
    {"words after a room's S line",
     {{"twld.wld", "S\n#9999", "S\nstray words\n#9999"}},
     {{"twld.wld", 21, "error", "unread-lines"}}},
    {"a number after a mobile's last value",
     {{"tmob.mob", "8 8 1\n", "8 8 1 4\n"}},
     {{"tmob.mob", 11, "error", "unread-lines"}}},
    // Zone lines as the game reads them: a letter, its numbers, 79 more characters.
    {"a line longer than the game reads after its numbers; one as long is read whole",
     {{"tzon.zon", "M 0 100 1 100\n",
       "M 0 100 1 100 " + std::string(78, 'x') + "   \nG 1 102 99 " + std::string(78, 'y') +
           "Zq\n"}},
     {{"tzon.zon", 5, "error", "zone-line-too-long"}},
     "the G line runs 81 characters past its numbers; the game reads 79 of them and the rest as"
     " further commands, reading \"Zq\" next"},
    {"a G line's fourth number is its comment's first character",
     {{"tzon.zon", "M 0 100 1 100\n",
       "M 0 100 1 100\nG 1 102 99 5 " + std::string(76, 'w') + "Z\n"}},
     {{"tzon.zon", 5, "error", "zone-line-too-long"}}},
    {"a * line the game reads whole, and one whose rest it reads as an M line",
     {{"tzon.zon", "S\n#99",
       "*" + std::string(79, 'a') + "\n*" + std::string(79, 'b') + "M 0 100 1 100\nS\n#99"}},
     {{"tzon.zon", 8, "error", "zone-line-too-long"}},
     "reading \"M 0 100 1 100\" next"},
    {"an R line",
     {{"tzon.zon", "S\n#99", "R 0 101 102\nS\n#99"}},
     {{"tzon.zon", 7, "warning", "r-command"}}},
    {"lines of other letters; blank lines are skipped",
     {{"tzon.zon", "S\n#99", "   \nm 0 100 1 100\n\t x 1\nS\n#99"}},
     {{"tzon.zon", 8, "error", "unknown-command"}, {"tzon.zon", 9, "error", "unknown-command"}},
     "a line that begins with 'm', which is no reset command: the game stops at boot on it"},
    // The game's boot-time reset: what it crashes or stops on, what loads nothing.
    {"an O onto an item of its number that lies there already loads nothing",
     {{"tzon.zon", "P 1 102 99 101\n", "P 1 102 99 101\nO 0 101 5 101\n"}},
     {{"tzon.zon", 7, "warning", "loads-nothing"}},
     "the game loads no second 101 here (one lies here already)"},
    {"a P into an item a mobile carries, or one loaded nowhere, is no finding",
     {{"tzon.zon", "O 0 101 1 101\nP 1 102 99 101\n",
       "G 1 101 99\nP 1 102 99 101\nO 0 101 5 -1\nP 1 100 99 101\n"}},
     {}},
    {"a P into an item never loaded crashes the game",
     {{"tzon.zon", "O 0 101 1 101\nP 1 102 99 101", "P 0 102 99 101"}},
     {{"tzon.zon", 5, "error", "put-not-loaded"}},
     "no item 101 has been loaded to put item 102 into"},
    {"an E into a position the mobile wears already stops the game",
     {{"tzon.zon", "M 0 100 1 100\n", "M 0 100 1 100\nE 1 100 99 5\nE 1 102 99 5\n"}},
     {{"tzon.zon", 6, "error", "worn-position"}},
     "the game stops at boot: mobile 100 already wears item 100 at position 5"},
    {"an item forbidden to the mobile's alignment drops to the floor",
     {{"tmob.mob", "0 0 0 S", "0 0 -500 S"},
      {"tobj.obj", "12 0 1", "12 1024 1"},
      {"tzon.zon", "M 0 100 1 100\n", "M 0 100 1 100\nE 1 102 99 5\n"}},
     {{"tzon.zon", 5, "warning", "alignment-drop"}},
     "mobile 100 is evil and may not wear it"},
    {"a G before any M line crashes the game",
     {{"tzon.zon", "M 0 100 1 100\n", "G 1 100 99\nM 0 100 1 100\n"}},
     {{"tzon.zon", 4, "error", "lonely-command"}}},
    {"max-exist counts the whole world: another zone's M finds the mobile loaded",
     {{"tzon.zon", "S\n#99", "S\n#2\nZone two~\n201 10 0\nM 0 100 1 101\nS\n#99"}},
     {{"tzon.zon", 11, "warning", "loads-nothing"}},
     "the game loads no further mobile 100 (1 exist, its max-exist is 1)"},
    // A zone whose reset mode is not 0 runs again on the world its boot-time reset left.
    {"later resets: the guard at its max, the chest in the room, the P with if-flag 1 skipped",
     {{"tzon.zon", "101 10 0", "101 10 2"}},
     {}},
    {"a mobile gathering up to its max is what the max is for: only the pile beside it is told",
     {{"tzon.zon", "101 10 0", "101 10 1"},
      {"tzon.zon", "M 0 100 1 100", "M 0 100 5 100"},
      {"tzon.zon", "P 1 102 99 101", "P 0 102 99 101"}},
     {{"tzon.zon", 6, "warning", "later-put-piles"}}},
    {"a G with if-flag 0 finds no mobile on a later reset: the guard is at its max",
     {{"tzon.zon", "101 10 0", "101 10 2"}, {"tzon.zon", "O 0 101 1 101", "G 0 101 99"}},
     {{"tzon.zon", 5, "error", "later-lonely-command"}},
     "tzon.zon:5: error: zone 1: G line: the game may crash on the first later reset: no M line of"
     " it has loaded a mobile by then, as line 4 loads none; give this line an if-flag of 1"
     " [later-lonely-command]\n"},
    {"a G with if-flag 0 after an M of max-exist 3 finds no mobile once there are 3",
     {{"tzon.zon", "101 10 0", "101 10 2"},
      {"tzon.zon", "M 0 100 1 100\nO 0 101 1 101", "M 0 100 3 100\nG 0 101 99"}},
     {{"tzon.zon", 5, "error", "later-lonely-command"}},
     "G line: the game may crash on the 3rd later reset: no M line of it has loaded a mobile by"
     " then, as line 4 loads none;"},
    {"a G with if-flag 0 after two M lines crashes once both are at their max",
     {{"tzon.zon", "101 10 0", "101 10 2"},
      {"tzon.zon", "M 0 100 1 100\nO 0 101 1 101", "M 0 100 4 100\nM 0 100 9 101\nG 0 101 99"}},
     {{"tzon.zon", 6, "error", "later-lonely-command"}},
     "on the 7th later reset: no M line of it has loaded a mobile by then, as line 5 loads"
     " none;"},
    {"a G with if-flag 0 after an M whose max is not reached within 10 later resets",
     {{"tzon.zon", "101 10 0", "101 10 2"},
      {"tzon.zon", "M 0 100 1 100\nO 0 101 1 101", "M 0 100 12 100\nG 0 101 99"}},
     {}},
    {"an E with if-flag 0 finds no mobile on a later reset",
     {{"tzon.zon", "101 10 0", "101 10 1"}, {"tzon.zon", "O 0 101 1 101", "E 0 101 99 5"}},
     {{"tzon.zon", 5, "error", "later-lonely-command"}},
     "zone 1: E line: the game may crash on the first later reset"},
    {"of two zones with a G of if-flag 0 after an M at its max, the one of reset mode 0 never"
     " runs it again",
     {{"tzon.zon", "101 10 0", "101 10 2"},
      {"tzon.zon", "O 0 101 1 101", "G 0 101 99"},
      {"tzon.zon", "S\n#99", "S\n#2\nZone two~\n201 10 0\nM 0 100 2 101\nG 0 101 99\nS\n#99"}},
     {{"tzon.zon", 5, "error", "later-lonely-command"}}},
    {"a P with if-flag 0 fills the chest its O line loads no second one of",
     {{"tzon.zon", "101 10 0", "101 10 2"}, {"tzon.zon", "P 1 102 99 101", "P 0 102 99 101"}},
     {{"tzon.zon", 6, "warning", "later-put-piles"}},
     "tzon.zon:6: warning: zone 1: P line: each later reset puts another item 102 into the same"
     " item 101 (of line 5, which loads none then): after 10 resets it holds 11; give this line"
     " an if-flag of 1 to follow its container's [later-put-piles]\n"},
    {"a pile stops at the P line's max-exist",
     {{"tzon.zon", "101 10 0", "101 10 2"}, {"tzon.zon", "P 1 102 99 101", "P 0 102 4 101"}},
     {{"tzon.zon", 6, "warning", "later-put-piles"}},
     "after 10 resets it holds 4;"},
    {"a zone of reset mode 0 is reset at boot only: its P with if-flag 0 is no finding",
     {{"tzon.zon", "P 1 102 99 101", "P 0 102 99 101"}},
     {}},
    {"a P with if-flag 0 into a chest the mobile carries, given anew each reset, piles nothing",
     {{"tzon.zon", "101 10 0", "101 10 2"},
      {"tzon.zon", "M 0 100 1 100\nO 0 101 1 101\nP 1 102 99 101",
       "M 0 100 9 100\nG 1 101 99\nP 0 102 99 101"}},
     {}},
};

// Replaces the four world files and the door states, so none of the problems planted in those
// files of the "checkworld" fixture is left over. Files not named here still come from the
// fixture.
Overlay small_world(const std::vector<Edit>& edits) {
  // The fixture's door states, with the line end its last one lacks there.
  Overlay files = {{"tobj.obj", kItems},
                   {"tmob.mob", kMobiles},
                   {"twld.wld", kRooms},
                   {"tzon.zon", kZones},
                   {"zdoors.def", "2\nopen~\nclosed~\nlocked~\n"}};
  // Works on the overlay in memory, before a Session exists, so each case starts again from the
  // unedited constants.
  for (const Edit& e : edits) files[e.file] = replaced(*files[e.file], e.from, e.to);
  return files;
}

// The ground the table of cases stands on: since the unedited world gives nothing, whatever a case
// reports comes from its edits.
TEST(Check, TheSmallWorldIsClean) {
  Session s(small_world({}), "checkworld");
  RunResult r = check(s);
  EXPECT_EQ(r.out, "0 errors, 0 warnings\n");
  EXPECT_EQ(r.status, 0);
}

TEST(Check, ReportsWhatTheGameTripsOverAndNothingItRunsHappily) {
  // Each case gets a Session of its own, so no edit carries over into the next. The EXPECT macros
  // let the loop go on after a failure, and `what` tells which case it was.
  for (const GameRuleCase& c : kGameRuleCases) {
    Session s(small_world(c.edits), "checkworld");
    RunResult r = check(s);
    EXPECT_EQ(findings(r.out), c.expected) << c.what << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.what << "\n" << r.out;
    // Warnings alone leave the exit status at 0; it takes one expected error to make it 1.
    const bool errors = std::any_of(c.expected.begin(), c.expected.end(),
                                    [](const Where& w) { return std::get<2>(w) == "error"; });
    EXPECT_EQ(r.status, errors ? 1 : 0) << c.what;
    // --ignore knows each of these codes.
    if (c.expected.empty()) continue;
    std::vector<std::string> ignore;
    // A code that occurs twice among the findings is passed twice, as in the case with two
    // unknown-command errors, so repeating a code has to be accepted as well. With all of a case's
    // codes ignored, nothing may be left to print or count.
    for (const Where& w : c.expected) ignore.insert(ignore.end(), {"--ignore", std::get<3>(w)});
    const RunResult ignored = check(s, ignore);
    EXPECT_EQ(ignored.out, "0 errors, 0 warnings\n") << c.what << "\n" << ignored.err;
    EXPECT_EQ(ignored.status, 0) << c.what;
  }
}

TEST(Check, FindingsNameTheRecordAndWhatToDo) {
  Session s({}, "checkworld");
  RunResult r = check(s);
  // The text is matched from the file name to the line end, so a change of wording, record number,
  // advice or code shows up here. The table of planted problems looks only at place, severity and
  // code.
  EXPECT_NE(r.out.find("twld.wld:18: error: room 100: its west exit leads to room 999, which does"
                       " not exist; remove the exit or create the room [exit-target]\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("tzon.zon:7: error: zone 1: M line names mobile 555, which does not exist"
                       " [reset-target]\n"),
            std::string::npos)
      << r.out;
}

// The planted world's files are overwritten by the sample's first. Standard error must be empty
// too, so the check may not print notes about a world that is in order.
TEST(Check, SampleWorldIsClean) {
  Session s({}, "checkworld");
  copy_sample_world(s);
  RunResult r = check(s);
  EXPECT_EQ(r.out, "0 errors, 0 warnings\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

TEST(Check, ExitsMayFollowExtraDescriptionsAsTheRoomReaderTakesThem) {
  Session s({}, "checkworld");
  copy_sample_world(s);
  // Room 3000's extra description moved in front of its exits.
  std::string rooms = *s.file("twld.wld");
  // Both searches start at room 3000's header, so the same text in an earlier room cannot match.
  // Adding 1 steps over the line end and leaves `first_exit` on the D itself.
  const size_t room = rooms.find("#3000\n"), first_exit = rooms.find("\nD", room) + 1;
  // The part runs from its E line up to the first "S\n" after it, which is taken for the room's
  // closing line. The extra description may therefore hold no line that ends in a capital S.
  const size_t extra = rooms.find("E\nmarker stone~", room), end = rooms.find("S\n", extra);
  const std::string part = rooms.substr(extra, end - extra);
  // Erasing has to come first. The exits stand before the description, so removing the later part
  // leaves `first_exit` valid, while inserting first would move the text that `extra` points at.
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
  // The S line and the next room's header belong to the pattern, so it matches only the exit that
  // closes the room before #3002.
  const std::string back = "D2\n~\n~\n0 -1 3000\nS\n#3002";
  // Stops the test here if the sample world has changed; the replace below would otherwise throw
  // on a position that was not found.
  ASSERT_NE(rooms.find(back), std::string::npos);
  rooms.replace(rooms.find(back), back.size(), "D2\n~\n~\n0 -1 3003\nS\n#3002");
  s.write("twld.wld", rooms);
  RunResult plain = check(s);
  // The one edit breaks two links: room 3000's exit to 3001 loses its way back, and the new exit
  // to 3003 never had one. Each is told as a warning of its own.
  EXPECT_EQ(findings(plain.out).size(), 2u) << plain.out;  // and 3003 has no way back to 3001
  EXPECT_TRUE(plain.out.ends_with("0 errors, 2 warnings\n")) << plain.out;
  EXPECT_EQ(plain.status, 0);
  // The same files are checked again, so only the option can account for the change: both warnings
  // move to the error count, and the status goes from 0 to 1.
  RunResult strict = check(s, {"--strict"});
  EXPECT_TRUE(strict.out.ends_with("2 errors, 0 warnings\n")) << strict.out;
  EXPECT_EQ(strict.status, 1);
}

// "N errors, M warnings" for the findings.
std::string summary_of(const std::vector<Where>& found) {
  // Rebuilds the summary's wording to compare with the real one. Only a count of exactly 1 takes
  // the singular, so no errors and one warning give "0 errors, 1 warning". The line end is left to
  // the caller.
  const auto errors = std::count_if(found.begin(), found.end(),
                                    [](const Where& w) { return std::get<2>(w) == "error"; });
  // count_if gives a signed number, so the size is cast before subtracting to keep signed and
  // unsigned apart.
  const auto warnings = static_cast<long>(found.size()) - errors;
  return std::to_string(errors) + (errors == 1 ? " error, " : " errors, ") +
         std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings");
}

TEST(Check, IgnoredCodesNeitherPrintNorCount) {
  Session s({}, "checkworld");
  // A run without options is the yardstick; every expected list below is filtered from it, so the
  // test needs no edit when a new problem is planted.
  const std::vector<Where> all = findings(check(s).out);
  std::set<std::string> codes, error_codes;
  for (const Where& w : all) {
    codes.insert(std::get<3>(w));
    if (std::get<2>(w) == "error") error_codes.insert(std::get<3>(w));
  }
  // The first case ignores every code that occurs as an error and so leaves warnings only. The
  // second mixes an error code with a warning code, and the loop below adds each code by itself.
  std::vector<std::set<std::string>> cases = {error_codes, {"value-range", "unnamed-bit"}};
  for (const std::string& code : codes) cases.push_back({code});
  for (const std::set<std::string>& ignored : cases) {
    // Only the first code in alphabetical order is shown on a failure, so the set of all error
    // codes carries the same label as the case of that one code alone.
    SCOPED_TRACE(*ignored.begin());
    std::vector<std::string> args;
    for (const std::string& code : ignored) args.insert(args.end(), {"--ignore", code});
    std::vector<Where> kept;
    // Copying keeps the order of the full run, which the comparison relies on.
    std::copy_if(all.begin(), all.end(), std::back_inserter(kept),
                 [&](const Where& w) { return !ignored.contains(std::get<3>(w)); });
    const RunResult r = check(s, args);
    EXPECT_EQ(findings(r.out), kept) << r.out;
    EXPECT_TRUE(r.out.ends_with(summary_of(kept) + "\n")) << r.out;
    // The planted errors are spread over many codes, so ignoring one or two of them leaves others
    // and the status stays 1. Only the case that drops all error codes ends with 0.
    EXPECT_EQ(r.status, ignored == error_codes ? 0 : 1);
  }
  // What is left of the warnings still counts as errors for a strict check.
  std::vector<std::string> strict = {"--strict"};
  for (const std::string& code : error_codes) strict.insert(strict.end(), {"--ignore", code});
  std::vector<Where> as_errors;
  // Taken by value because the severity is rewritten: under --strict a warning is expected to come
  // out as an error. With the planted world this gives 13 errors and 0 warnings, and therefore
  // status 1.
  for (Where w : all)
    if (!error_codes.contains(std::get<3>(w))) {
      std::get<2>(w) = "error";
      as_errors.push_back(w);
    }
  const RunResult r = check(s, strict);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.ends_with(summary_of(as_errors) + "\n")) << r.out;
}

TEST(Check, ZonesShowTheirRecordsAndRoomsByRangeAndWhatConcernsAWholeFile) {
  Session s({}, "checkworld");
  const std::vector<Where> all = findings(check(s).out);
  // What stops every zone from being read: a file's end marker or $ line, a
  // definition file.
  auto whole_file = [](const Where& w) {
    // In the planted world this picks three findings, the item file's end marker, the mobile
    // file's $ line and the unfinished definition file. They must show up whichever zone is asked
    // for.
    return std::get<3>(w) == "no-end-marker" || std::get<3>(w) == "no-dollar-line" ||
           std::get<0>(w) == "zdoors.def";
  };
  // Zone 1 holds rooms 100 to 120 (lines 1 to 94; room 900 is in no zone's
  // range) and lines 1 to 19 of the zone file, zone 2 lines 20 to 26, zone 3 (an
  // empty range) lines 27 to 30.
  auto in = [](const Where& w, const char* file, int first, int last) {
    // Both bounds count as inside.
    return std::get<0>(w) == file && std::get<1>(w) >= first && std::get<1>(w) <= last;
  };
  // Expected sizes with the three whole-file findings included: zone 1 has 13 in the room file and
  // 10 in the zone file, 26 in all; zone 2 has 3 of its own, 6 in all; zones 3 and 2 together give
  // 7. Naming 3 before 2 shows that the output keeps the file's order and not that of the
  // arguments. Problems inside single items and mobiles belong to no zone and are left out.
  const struct {
    std::vector<std::string> zones;
    std::function<bool(const Where&)> shown;
  } cases[] = {
      {{"1"}, [&](const Where& w) { return in(w, "twld.wld", 1, 94) || in(w, "tzon.zon", 1, 19); }},
      {{"2"}, [&](const Where& w) { return in(w, "tzon.zon", 20, 26); }},
      {{"3", "2"}, [&](const Where& w) { return in(w, "tzon.zon", 20, 30); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zones[0]);
    std::vector<Where> expected;
    std::copy_if(all.begin(), all.end(), std::back_inserter(expected),
                 [&](const Where& w) { return whole_file(w) || c.shown(w); });
    const RunResult r = check(s, c.zones);
    EXPECT_EQ(findings(r.out), expected) << r.out;
    EXPECT_TRUE(r.out.ends_with(summary_of(expected) + "\n")) << r.out;
    EXPECT_EQ(r.status, 1);
  }

  // A room goes by its number's range, whatever zone its zone field names;
  // a clean zone of a world with errors checks clean.
  Session two(
      small_world(
          {{"twld.wld", "#9999", "#200\nRoom 200~\nBare.\n~\n1 0 1\nD0\n~\n~\n0 -1 999\nS\n#9999"},
           {"tzon.zon", "S\n#99", "S\n#2\nZone two~\n299 10 0\nO 0 555 1 200\nS\n#99"}}),
      "checkworld");
  // Zone 2 of this world has an exit and a reset that lead nowhere, yet neither may reach the
  // output, the counts or the status of zone 1.
  const RunResult one = check(two, {"1"});
  EXPECT_EQ(one.out, "0 errors, 0 warnings\n");
  EXPECT_EQ(one.status, 0);
  const RunResult second = check(two, {"2"});
  EXPECT_EQ(findings(second.out), (std::vector<Where>{{"twld.wld", 25, "warning", "room-range"},
                                                      {"twld.wld", 26, "error", "exit-target"},
                                                      {"tzon.zon", 11, "error", "reset-target"}}))
      << second.out;
  EXPECT_EQ(second.status, 1);

  // One unknown zone turns down the whole request, even though zone 1 exists: status 2, nothing on
  // standard output, and the reason on standard error.
  const RunResult none = check(s, {"1", "7"});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.out, "");
  EXPECT_TRUE(none.err.ends_with("\norvocli check: there is no zone 7\n")) << none.err;
}

TEST(Check, JsonGivesTheSameFindingsOnePerLine) {
  Session s({}, "checkworld");
  RunResult text = check(s);
  RunResult json = check(s, {"--json"});
  std::vector<Where> from_json;
  // Every line of standard output has to be a finding, so unlike findings() this loop fails on a
  // line it cannot scan. The fields must come in just this order, with the line number unquoted.
  for (const std::string& l : lines_of(json.out)) {
    std::string file, line, severity, code, message;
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
  // Both lists come from the same files, so place, severity, code and order must agree.
  EXPECT_EQ(from_json, findings(text.out));
  // The summary goes to standard error in this mode, which keeps standard output to one object per
  // line.
  EXPECT_NE(json.err.find("36 errors, 13 warnings\n"), std::string::npos) << json.err;
  EXPECT_EQ(json.status, 1);
}

TEST(Check, JsonWritesEachByteThatIsNotUtf8AsItsHexDigits) {
  struct Named {
    std::string file;
    std::string in_json;
  };
  // The expected names are raw strings, so `\\` stands for two real backslashes: JSON's way of
  // writing one. A program that parses the output reads the byte 0x92 as the four characters \x92.
  // Well-formed UTF-8 goes through unchanged, even right after a bad byte, as the 0xff case shows.
  const Named names[] = {
      {"r\x92.wld", R"(r\\x92.wld)"},                             // a lone continuation byte
      {"r\xc0\xaf.wld", R"(r\\xc0\\xaf.wld)"},                    // an overlong '/'
      {"r\xed\xa0\x80.wld", R"(r\\xed\\xa0\\x80.wld)"},           // a surrogate
      {"r\xf4\x90\x80\x80.wld", R"(r\\xf4\\x90\\x80\\x80.wld)"},  // past U+10FFFF
      {"r\xe2\x82.wld", R"(r\\xe2\\x82.wld)"},                    // cut short
      {"r\xff\xc3\xa9.wld", "r\\\\xff\xc3\xa9.wld"},              // 0xff, then an e acute
      {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80.wld",
       "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80.wld"},  // kept
  };
  for (const Named& n : names) {
    SCOPED_TRACE(n.in_json);
    // The odd byte gets in by two routes: the configured name of the room file, which ends up in
    // the "file" field, and a zone line that begins with 0x92, which the message quotes. Both
    // fields must be escaped alike.
    Session s(
        {{"iconfig.def", "RoomFile " + n.file + "\n"},
         {n.file, fixture_file("twld.wld")},
         {"tzon.zon", replaced(fixture_file("tzon.zon"), "3199 10 1\n", "3199 10 1\n\x92 0 1\n")}});
    RunResult r = check(s, {"--json"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.out.find("{\"file\":\"" + n.in_json + "\",\"line\":"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(R"(a line that begins with '\\x92')"), std::string::npos) << r.out;
    // None of the names that are partly or wholly kept contains 0x92 in its valid characters, so a
    // raw one anywhere would be a byte that was let through.
    EXPECT_EQ(r.out.find('\x92'), std::string::npos) << r.out;
  }
}

// An item file of `records` items and its end marker.
std::string items(int records) {
  std::string file;
  for (int v = 0; v < records; ++v)
    file += "#" + std::to_string(v) +
            "\nthing~\na thing~\nA thing lies here.~\n~\n0 0 0\n0 0 0 0\n0 0 0\n";
  return file + "#19999\n$~\n";
}

TEST(Check, WhatTheSessionRefusesToStartOnIsAnError) {
  struct Refused {
    const char* what;
    Overlay files;
    Where finding;
  };
  const std::string help = fixture_file("orvocli.hlp", "../../world");
  const std::string weapons = fixture_file("iweapons.def", "../../world");
  const Refused cases[] = {
      {"a scratch path whose default names the item file",
       {{"iconfig.def", "ItemFile ietemp.obj\n"},
        {"ietemp.obj", fixture_file("tobj.obj", "../../world")}},
       {"iconfig.def", 1, "error", "scratch-path"}},
      {"fewer entries than the count",
       {{"itypes.def", "5\nA~\nB~\n"}},
       {"itypes.def", 3, "error", "definition-file"}},
      {"a numbered list without its -1",
       {{"iweapons.def", replaced(weapons, "-1\n", "")}},
       {"iweapons.def", 10, "error", "definition-file"}},
      {"a name too long",
       {{"zdoors.def", "0\n" + std::string(5000, 'x') + "~\n"}},
       {"zdoors.def", 2, "error", "definition-file"}},
      {"a help text without its ~",
       {{"orvocli.hlp", help + "LOOK\nLooks around.\n"}},
       {"orvocli.hlp", static_cast<int>(lines_of(help).size()) + 2, "error", "help-file"}},
      {"more records than an index counts",
       {{"tobj.obj", items(32768)}},
       {"tobj.obj", 1 + 8 * 32767, "error", "too-many-records"}},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    Session s({}, "checkworld");
    copy_sample_world(s);
    // Written after the sample world so that the case's files win. The text is dereferenced, so an
    // entry here has to hold content and cannot ask for a file to be removed.
    for (const auto& [name, text] : c.files) s.write(name, *text);
    const RunResult session = s.run("quit\ny\n");
    // Proves that the case belongs in this table: a session that had started would have answered
    // "quit" with this question. Being an ASSERT, it ends the whole test at once, as the check's
    // answer would mean nothing then.
    ASSERT_EQ(session.out.find("Are you sure"), std::string::npos) << "the session starts";
    const RunResult r = check(s);
    EXPECT_EQ(r.status, 1) << r.err;
    const std::vector<Where> found = findings(r.out);
    // Looks for the one finding and not for an exact list, since a file that cannot be read
    // through may bring other findings with it. The output shown on failure is cut to 2000
    // characters because the item file alone has over 260000 lines.
    EXPECT_NE(std::find(found.begin(), found.end(), c.finding), found.end())
        << r.out.substr(0, 2000);
    // Ignoring the code must not make the check give up with status 2. It may still end with 0 or
    // 1, depending on what else it finds.
    const RunResult ignored = check(s, {"--ignore", std::get<3>(c.finding)});
    EXPECT_NE(ignored.status, 2) << ignored.err.substr(0, 2000);
    const std::vector<Where> left = findings(ignored.out);
    EXPECT_EQ(std::find(left.begin(), left.end(), c.finding), left.end());
  }
}

TEST(Check, NeverChangesOrCreatesFiles) {
  Session s({}, "checkworld");
  // Names and contents are both compared, so a file that is changed, added or removed makes the
  // two maps differ. The planted world is used because it sends the check through its many kinds
  // of findings.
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
  // The nullopt entry takes the room file out of the fixture's set.
  Session s({{"twld.wld", std::nullopt}}, "checkworld");
  RunResult r = check(s);
  EXPECT_EQ(r.status, 2);
  // With status 2 there is no result, so not even a summary may appear on standard output; the
  // file at fault is named on standard error.
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("twld.wld"), std::string::npos) << r.err;
  // The check may not create the room file it could not find.
  EXPECT_FALSE(s.file("twld.wld"));
}

TEST(Check, UnknownArgumentGivesStatusTwoAndUsage) {
  Session s({}, "checkworld");
  RunResult r = check(s, {"--bogus"});
  // The same status as for a world that cannot be read: 2 means that no check took place, while 1
  // means that one did and found errors.
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("usage: orvocli"), std::string::npos) << r.err;
}

}  // namespace

}  // namespace check_test
