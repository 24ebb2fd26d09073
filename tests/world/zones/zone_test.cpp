// Unit tests of the zone database: the zone file, the model built from reset
// commands, the active zone and the store that writes the model back.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "activezone.h"
#include "console.h"
#include "fatal.h"
#include "index.h"
#include "kinds.h"
#include "orvocli.h"
#include "orvosim.h"
#include "program.h"
#include "redit.h"
#include "session.h"
#include "text.h"
#include "zedit.h"

namespace zone_test {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> slurp(const fs::path& p) {
  if (!fs::exists(p)) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void spit(const fs::path& p, const std::string& contents) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << contents;
}

// The zone file the tests work on and the zone kind over it, which reaches
// no active zone: each test points the file into its own directory (ZoneDir).
WorldFiles test_files;
WorldFile& zones_file = test_files.zones;
const KindOf<zone_data> zone_kind = make_zone_kind(zones_file, nullptr);

// Starts the zone database as the session does, with `active` its active
// zone; the definition lists it reads go with the session, which these tests
// do not keep.
void start_zones(Console& console, ActiveZone& active) {
  ZoneDefinitions defs;
  std::vector<std::string> taken_from_install;
  ze_InitZEdit(console, active, defs, taken_from_install);
}

// A scratch directory with a zone file (or none); the zone database's settings
// point into it, its definition files are the fixture world's.
class ZoneDir {
 public:
  explicit ZoneDir(const std::optional<std::string>& zonefile) {
    char tmpl[] = "/tmp/orvo-zone-XXXXXX";
    dir_ = mkdtemp(tmpl);
    if (zonefile) spit(zone_path(), *zonefile);
    zones_file.path = zone_path();
    zones_file.temp_path = dir_ / "zetemp.zon";
    zones_file.dbpath = ORVO_FIXTURES "/world/";
  }
  ~ZoneDir() { fs::remove_all(dir_); }
  fs::path zone_path() const { return dir_ / "tzon.zon"; }
  std::optional<std::string> zone_file() const { return slurp(zone_path()); }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_;
};

struct ChildRun {
  std::string out;    // what the child printed
  std::string probe;  // what `body` returned; empty when the program ended inside it
  int status = -1;    // exit status
};

// Runs `body` in a child process with `input` as its standard input, so that
// the questions can be answered and no run leaves module state to the next.
ChildRun in_child(const ZoneDir& d, const std::string& input,
                  const std::function<std::string()>& body) {
  const fs::path in = d.dir() / ".in", out = d.dir() / ".out", probe = d.dir() / ".probe";
  spit(in, input);
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen(in.c_str(), "r", stdin) || !std::freopen(out.c_str(), "w", stdout))
      _exit(127);
    std::string p;
    int status = 0;
    try {
      try {
        p = body();
      } catch (const SessionEnds& ended) {
        end_session(ended);  // as the session would
      }
    } catch (ProgramEnded& ended) {
      ended.tell();  // as the command line would
      status = ended.status;
    }
    std::fflush(stdout);
    spit(probe, p);
    _exit(status);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ChildRun r{slurp(out).value_or(""), slurp(probe).value_or(""),
             WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  fs::remove(in);
  fs::remove(out);
  fs::remove(probe);
  return r;
}

// The active zone as a probe: its number, or "none", and 1 while it holds
// pending changes.
std::string active_state(const ActiveZone& active) {
  const std::string pending = active.changes_pending() ? "1" : "0";
  if (!active) return "none " + pending;
  return std::to_string(active->virt_number) + " " + pending;
}

const char* const kSavePrompt = "Do you really want to SAVE the changes (YES/no)? ";
const char* const kDeletePrompt = "Do you really want to DELETE the zone (yes/NO)? ";
const std::string kHeader = "#30\nTesting Grounds~\n3099 15 2\n";
const std::string kEnd = "#99\n$~\n";
const std::string kFixture = fixture_file("tzon.zon");  // zones 30 and 31

// ---------------------------------------------------------------- model round trips

struct RoundTripCase {
  const char* name;
  std::string lines;     // zone 30's command lines as the file holds them
  std::string messages;  // what building the model prints
  std::string written;   // the command lines the store writes back
  std::string header = "3099 15 2\n";
  // What building the model from the saved lines prints: the lines kept
  // unattached are reported again.
  std::optional<std::string> messages_again = std::nullopt;
};

// Zone 30 is loaded from `lines` and saved again; then the saved file is
// loaded and saved once more, which must change nothing.
TEST(ZoneModel, BuildsFromLinesAndWritesBack) {
  const std::string comment = "   the crier, who rings his bell on the green every morning";
  const std::string doors =
      "D 0 3001 5 1\nD 0 3001 0 2\nD 0 3001 5 2\nD 0 3002 1 2\nD 0 3002 1 0\n";
  const std::string incomplete =
      "M 0 3000 5 3001\nM 0 3001 5\nG 1\nE 1 3010 99\nO 0 x 1 3001\nP 1 3021 99\nD 0 3001 2\n"
      "M\nG 1 3011 7\n";
  const RoundTripCase cases[] = {
      {"every letter keeps its if-flag and max-exist",
       "M 1 3000 5 3001\nE 0 3010 7 5\nG 0 3011 3\nO 1 3020 1 3001\nP 0 3021 4 3020\n"
       "D 1 3001 2 1\nS\n",
       "",
       "M 1 3000 5 3001\nE 0 3010 7 5\nG 0 3011 3\nO 1 3020 1 3001\nP 0 3021 4 3020\n"
       "D 1 3001 2 1\nS\n"},
      {"G and E before any M are kept before it",
       "G 1 3011 99\nE 1 3010 99 5\nM 0 3000 5 3001\nS\n",
       "*** Error in Zonefile, lonely G-command!! Ignoring.\n"
       "*** Error in Zonefile, lonely E-command!! Ignoring.\n",
       "G 1 3011 99\nE 1 3010 99 5\nM 0 3000 5 3001\nS\n"},
      {"G and E belong to the last M whatever stands between; lines stay in their order",
       "M 0 3000 5 3001\nO 0 3020 1 3002\nD 0 3003 1 1\nG 1 3011 99\nE 1 3010 99 5\n"
       "M 0 3001 2 3001\nG 1 3012 99\nS\n",
       "",
       "M 0 3000 5 3001\nO 0 3020 1 3002\nD 0 3003 1 1\nG 1 3011 99\nE 1 3010 99 5\n"
       "M 0 3001 2 3001\nG 1 3012 99\nS\n"},
      {"P goes into the last of two equal items",
       "O 0 3020 1 3001\nO 0 3020 2 3001\nP 1 3021 99 3020\nS\n", "",
       "O 0 3020 1 3001\nO 0 3020 2 3001\nP 1 3021 99 3020\nS\n"},
      {"P into an item that lies inside another, or before any M or O, is kept",
       "P 1 3021 99 3020\nO 0 3020 1 3001\nP 1 3021 99 3020\nP 1 3022 99 3021\nS\n",
       "*** Error in Zonefile, Put into nonexisting Object!! Ignoring.\n"
       "*** Error in Zonefile, Put into nonexisting Object!! Ignoring.\n",
       "P 1 3021 99 3020\nO 0 3020 1 3001\nP 1 3021 99 3020\nP 1 3022 99 3021\nS\n"},
      {"P looks only in the room of the last M or O",
       "O 0 3020 1 3001\nM 0 3000 5 3002\nP 1 3021 99 3020\nS\n",
       "*** Error in Zonefile, Put into nonexisting Object!! Ignoring.\n",
       "O 0 3020 1 3001\nM 0 3000 5 3002\nP 1 3021 99 3020\nS\n"},
      {"a D line making a new room between O and P",
       "O 0 3020 1 3001\nD 0 3005 0 2\nP 1 3021 99 3020\nS\n", "",
       "O 0 3020 1 3001\nD 0 3005 0 2\nP 1 3021 99 3020\nS\n"},
      {"doors: every D line stays, two for one door and those read with state 0 too", doors + "S\n",
       "", doors + "S\n"},
      {"a D line with a direction outside 0..5 makes no room and is kept",
       "D 0 3001 6 1\nD 0 3001 -1 1\nO 0 3020 1 3002\nD 0 3001 1 1\nS\n",
       "*** Error in Zonefile, D-command with invalid direction!! Ignoring.\n"
       "*** Error in Zonefile, D-command with invalid direction!! Ignoring.\n",
       "D 0 3001 6 1\nD 0 3001 -1 1\nO 0 3020 1 3002\nD 0 3001 1 1\nS\n"},
      {"R lines, comments, empty lines and lines of other letters are kept",
       "* guards of the square\n\nR 0 3001 2\nM 0 3000 5 3001\nx 1 2 3\nS\n",
       "*** R-command ignored.\n",
       "* guards of the square\n\nR 0 3001 2\nM 0 3000 5 3001\nx 1 2 3\nS\n"},
      {"lines with fewer integers than their command needs are kept", incomplete + "S\n",
       "*** Error in Zonefile, incomplete M-command!! Ignoring.\n"
       "*** Error in Zonefile, incomplete G-command!! Ignoring.\n"
       "*** Error in Zonefile, incomplete E-command!! Ignoring.\n"
       "*** Error in Zonefile, incomplete O-command!! Ignoring.\n"
       "*** Error in Zonefile, incomplete P-command!! Ignoring.\n"
       "*** Error in Zonefile, incomplete D-command!! Ignoring.\n"
       "*** Error in Zonefile, incomplete M-command!! Ignoring.\n",
       incomplete + "S\n"},
      {"a line of any length is one command: what follows its numbers is its comment",
       "M 0 3000 1 3000" + comment + "\nG 1 3011 99" + std::string(200, ' ') + "SODY) MASTER\n" +
           "O 0 3020 1 3001 " + std::string(4000, 'x') + "\nS\n",
       "",
       "M 0 3000 1 3000" + comment + "\nG 1 3011 99" + std::string(200, ' ') + "SODY) MASTER\n" +
           "O 0 3020 1 3001 " + std::string(4000, 'x') + "\nS\n"},
      {"lines kept after the last command, the S line's comment and what follows it",
       "O 0 3020 1 3001\n* the end\nS  end of the grounds\n\n* next: the annex\n", "",
       "O 0 3020 1 3001\n* the end\nS  end of the grounds\n\n* next: the annex\n"},
      {"only S", "S\n", "", "S\n"},
      {"the end of the file before S", "M 0 3000 5 3001\n",
       "*** Error in Zonefile, zone 30 has no S-command!! Using what was read.\n",
       "M 0 3000 5 3001\nS\n", "3099 15 2\n", ""},
      {"a header on three lines", "O 0 3020 1 3001\nS\n", "", "O 0 3020 1 3001\nS\n",
       "3099\n  15\n2\n"},
  };
  auto load_and_save = [] {
    Console console;
    ActiveZone zone(zone_kind);
    start_zones(console, zone);
    std::unique_ptr<zone_data> z =
        ze_read_zone(zones_file, 30, RecordNumber::kVirtual, zone.reading);
    zone_kind.save(console, 0, kStoreSave, z.get());
    return std::string();
  };
  for (const RoundTripCase& c : cases) {
    const std::string saved = kHeader + c.written + kEnd;
    ZoneDir d("#30\nTesting Grounds~\n" + c.header + c.lines + kEnd);
    ChildRun first = in_child(d, "\n", load_and_save);
    EXPECT_EQ(first.out, c.messages + kSavePrompt) << c.name;
    EXPECT_EQ(d.zone_file(), saved) << c.name;
    ChildRun second = in_child(d, "\n", load_and_save);
    EXPECT_EQ(second.out, c.messages_again.value_or(c.messages) + kSavePrompt) << c.name;
    EXPECT_EQ(d.zone_file(), saved) << c.name;
  }
}

// The integers of a command line are read as "%c %d %d %d %d" reads them;
// sscanf itself gives what each line must yield.
TEST(ZoneModel, NumbersReadAsTheScanFormatReadsThem) {
  const std::string lines[] = {
      "O 0 3020 1 3001",
      "O\t1\t3021  2\v3001 ",
      "O0 +3022 +3 3002",
      "O 0 -3023 -1 -3002",
      "O 0 68556 65537 3001",
      "O 0 4294970316 1 3001",
      "O 0 99999999999999999999 1 3001",
      "O 0 -99999999999999999999 1 3001",
      "O 0 9223372036854775807 1 3001",
      "O 0 -9223372036854775808 1 3001",
      "O 0 3024x 1 3001",
      "O 0 3025 - 3001",
      "O 0 3026 +-1 3001",
      "O 0 3027 1",
      "O",
  };
  std::string file = kHeader, messages;
  std::vector<std::pair<int16_t, std::string>> nodes;  // room, its items in order
  for (const std::string& line : lines) {
    file += line + "\n";
    char letter;
    int v[4];
    if (std::sscanf(line.c_str(), "%c %d %d %d %d", &letter, &v[0], &v[1], &v[2], &v[3]) < 5) {
      messages += "*** Error in Zonefile, incomplete O-command!! Ignoring.\n";
      continue;
    }
    const int16_t room = static_cast<int16_t>(v[3]);
    auto it = std::find_if(nodes.begin(), nodes.end(), [room](auto& n) { return n.first == room; });
    if (it == nodes.end()) it = nodes.insert(nodes.end(), {room, ""});
    it->second += " " + std::to_string(static_cast<int16_t>(v[1])) + "/" +
                  std::to_string(static_cast<int16_t>(v[2]));
  }
  std::string want;
  for (const auto& [room, items] : nodes) want += std::to_string(room) + ":" + items + "\n";
  ZoneDir d(file + "S\n" + kEnd);
  ChildRun r = in_child(d, "", [] {
    Console console;
    ActiveZone zone(zone_kind);
    start_zones(console, zone);
    std::unique_ptr<zone_data> z =
        ze_read_zone(zones_file, 30, RecordNumber::kVirtual, zone.reading);
    std::string got;
    for (const ZoneRoom& node : z->rooms) {
      got += std::to_string(node.room_nr) + ":";
      for (const ze_obj& o : node.objs)
        got += " " + std::to_string(o.nr) + "/" + std::to_string(o.maxexist);
      got += "\n";
    }
    return got;
  });
  EXPECT_EQ(r.out, messages);
  EXPECT_EQ(r.probe, want);
}

// A command list without S ends where the next record begins: the next zone's
// commands must never be taken into this one.
TEST(ZoneModel, ListWithoutSEndsAtTheNextRecord) {
  const std::string zone31 = "#31\nThe Annex~\n3199 10 1\nO 0 3020 1 3100\nS\n";
  ZoneDir d("#30\nTesting Grounds~\n3099 15 2\nM 0 3000 5 3001\n" + zone31 + kEnd);
  ChildRun r = in_child(d, "\n", [] {
    Console console;
    ActiveZone zone(zone_kind);
    start_zones(console, zone);
    std::unique_ptr<zone_data> z =
        ze_read_zone(zones_file, 30, RecordNumber::kVirtual, zone.reading);
    zone_kind.save(console, 0, kStoreSave, z.get());
    return std::string();
  });
  EXPECT_EQ(r.out, "*** Error in Zonefile, zone 30 has no S-command!! Using what was read.\n" +
                       std::string(kSavePrompt));
  EXPECT_EQ(d.zone_file(), kHeader + "M 0 3000 5 3001\nS\n" + zone31 + kEnd);
}

TEST(ZoneFile, CreatesAndClonesHeadersOnly) {
  ZoneDir d(kFixture);
  ChildRun r = in_child(d, "\n\n", [] {
    Console console;
    ActiveZone zone(zone_kind);
    start_zones(console, zone);
    const Settings settings;
    zone_kind.clone(console, settings, -1, 15);  // before zone 30
    zone_kind.clone(console, settings, zones_file.real_number(30),
                    100);                        // after the last zone, before the end marker
    zone_kind.clone(console, settings, -1, 31);  // taken: no question
    return std::to_string(zones_file.top);
  });
  EXPECT_EQ(r.out,
            "Creating Dummy-Zone at [15].\n"
            "Do you really want to CREATE/CLONE the zone (YES/no)? "
            "Cloning Zone from [30] to [100].\n"
            "Do you really want to CREATE/CLONE the zone (YES/no)? "
            "Given Zone-Number is already used! Clone canceled.\n");
  EXPECT_EQ(r.probe, "3");
  EXPECT_EQ(d.zone_file(), "#15\nDummy-Zone~\n1 0 0\nS\n" +
                               kFixture.substr(0, kFixture.rfind("#99")) +
                               "#100\nTesting Grounds~\n3099 15 2\nS\n" + kEnd);
}

// The command lines the store writes, one a line.
std::string written_lines(const zone_data& z) {
  std::string lines;
  for (const ze_line& l : z.lines)
    if (l.written) lines += l.text + "\n";
  return lines;
}

TEST(ZoneModel, EmptyingARoom) {
  ActiveZone active(zone_kind);
  active.take(std::make_unique<zone_data>());
  zone_data& z = *active;
  ZoneRoom& room = ze_find_or_add_room(z, 3001);
  ze_eqobj(z, ze_add_mob(z, room, 5, 3000), 3010, 5);
  ze_putobj(z, ze_add_obj(z, room, 1, 3020), 3021);
  ze_setdoorstate(z, room, 2, 1);
  EXPECT_EQ(&ze_find_or_add_room(z, 3001), &z.rooms[0]);  // found, not made again
  EXPECT_EQ(ze_find_room(&z, 3002), nullptr);
  EXPECT_EQ(ze_find_room(nullptr, 3001), nullptr);
  EXPECT_EQ(written_lines(z),
            "M 0 3000 5 3001\nE 1 3010 99 5\nO 0 3020 1 3001\nP 1 3021 99 3020\nD 0 3001 2 1\n");

  active.changes_taken();
  ze_PurgeAll(active, 3002);  // no such room: nothing happens
  EXPECT_FALSE(active.changes_pending());
  ze_PurgeAll(active, 3001);
  EXPECT_TRUE(z.rooms[0].mobs.empty() && z.rooms[0].objs.empty());
  EXPECT_EQ(z.rooms[0].door[2], 1);
  EXPECT_EQ(written_lines(z), "D 0 3001 2 1\n");
  EXPECT_TRUE(active.changes_pending());

  active.changes_taken();
  ze_add_read_line(z, "* the west door");
  const ze_lineid west = ze_add_read_line(z, "D 0 3001 3 0");  // read with state 0
  z.rooms[0].door_lines[3].push_back({west, 0, "D 0 3001 3 0"});
  // The room store's delete: the doors go with every D line, and no change
  // is noted; the lines the model does not take stay.
  ze_RoomDeleted(active, 3001);
  EXPECT_EQ(z.rooms[0].door[2], 0);
  EXPECT_EQ(written_lines(z), "* the west door\n");
  EXPECT_FALSE(active.changes_pending());
  ASSERT_EQ(z.rooms.size(), 1u);
}

// ---------------------------------------------------------------- the zone file

TEST(ZoneFile, ReadsHeadersOnly) {
  ZoneDir d(kFixture);
  ChildRun r = in_child(d, "", [] {
    Console console;
    ActiveZone zone(zone_kind);
    start_zones(console, zone);
    std::unique_ptr<zone_data> z = read_zone_header(zones_file, 1, RecordNumber::kReal);
    std::string p = std::to_string(z->virt_number) + "|" + txt(z->name) + "|" +
                    std::to_string(z->top) + " " + std::to_string(z->lifespan) + " " +
                    std::to_string(z->reset_mode) + "|" + std::to_string(z->rooms.size());
    // Zone 30 has reset commands, but a header read builds no model.
    p += "|" +
         std::to_string(read_zone_header(zones_file, 30, RecordNumber::kVirtual)->rooms.size());
    // Unknown numbers and the end marker are no zones.
    p += read_zone_header(zones_file, 77, RecordNumber::kVirtual) ||
                 read_zone_header(zones_file, 99, RecordNumber::kVirtual) ||
                 read_zone_header(zones_file, 2, RecordNumber::kReal)
             ? "|found"
             : "|none";
    return p;
  });
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.probe, "31|The Annex|3199 10 1|0|0|none");
}

struct NewFileCase {
  const char* answer;
  std::optional<std::string> file;
  std::string probe;
};

TEST(ZoneFile, MissingFileIsCreatedAfterTheQuestion) {
  const NewFileCase cases[] = {
      {"\n", "#0\nDummy-Zone~\n1 0 0\nS\n#99\n$~\n", "top 0, zone 0 at 0, 99 at -1"},
      {"yes\n", "#0\nDummy-Zone~\n1 0 0\nS\n#99\n$~\n", "top 0, zone 0 at 0, 99 at -1"},
      {"n\n", std::nullopt, ""},
      {"NO\n", std::nullopt, ""},
  };
  for (const NewFileCase& c : cases) {
    ZoneDir d(std::nullopt);
    ChildRun r = in_child(d, c.answer, [] {
      Console console;
      ActiveZone zone(zone_kind);
      start_zones(console, zone);
      return "top " + std::to_string(zones_file.top) + ", zone 0 at " +
             std::to_string(zones_file.real_number(0)) + ", 99 at " +
             std::to_string(zones_file.real_number(99));
    });
    EXPECT_EQ(r.out, "*** Can't open " + d.zone_path().string() +
                         "-file!\nWant to create a new one (YES/no)? ")
        << c.answer;
    EXPECT_EQ(r.status, 0) << c.answer;
    EXPECT_EQ(d.zone_file(), c.file) << c.answer;
    EXPECT_EQ(r.probe, c.probe) << c.answer;
  }
}

// ---------------------------------------------------------------- the active zone

// Makes zone 30 active and gives it a mobile with an item in room 3002.
void change_zone_30(Console& console, ActiveZone& active) {
  start_zones(console, active);
  ze_make_active(console, active, 30);
  zone_data& z = *active;
  ze_giveobj(z, ze_add_mob(z, ze_find_or_add_room(z, 3002), 99, 3005), 3011);
  active.note_change();
}

// The fixture after zone 30 was saved with that change.
const std::string kChanged30 = [] {
  std::string f = kFixture;
  return f.insert(f.find("S\n"), "M 0 3005 99 3002\nG 1 3011 99\n");
}();

struct LeaveCase {
  const char* name;
  const char* answer;
  std::function<std::string(Console&, ActiveZone&)> leave;  // runs after change_zone_30
  std::string out;
  std::string file;
  std::string probe;
};

TEST(ActiveZone, ChangedZoneIsOfferedForSavingWhenLeft) {
  auto go_to = [](int16_t nr) {
    return [nr](Console& console, ActiveZone& active) {
      ze_make_active(console, active, nr);
      return active_state(active);
    };
  };
  auto shut_down = [](Console& console, ActiveZone& active) {
    ze_CloseZEdit(console, active);
    return active_state(active);
  };
  const LeaveCase cases[] = {
      {"entering zone 31, saved", "\n", go_to(31), kSavePrompt, kChanged30, "31 0"},
      {"entering zone 31, refused", "no\n", go_to(31), std::string(kSavePrompt) + "Not Done.\n",
       kFixture, "31 0"},
      {"entering an unknown zone, saved", "y\n", go_to(77), kSavePrompt, kChanged30, "none 0"},
      {"shut-down, saved", "\n", shut_down, kSavePrompt, kChanged30, "none 0"},
      {"shut-down, refused", "n\n", shut_down, std::string(kSavePrompt) + "Not Done.\n", kFixture,
       "none 0"},
  };
  for (const LeaveCase& c : cases) {
    ZoneDir d(kFixture);
    ChildRun r = in_child(d, c.answer, [&c] {
      Console console;
      ActiveZone active(zone_kind);
      change_zone_30(console, active);
      return c.leave(console, active);
    });
    EXPECT_EQ(r.out, c.out) << c.name;
    EXPECT_EQ(d.zone_file(), c.file) << c.name;
    EXPECT_EQ(r.probe, c.probe) << c.name;
  }
}

TEST(ActiveZone, UnchangedZoneIsLeftWithoutQuestion) {
  ZoneDir d(kFixture);
  ChildRun r = in_child(d, "", [] {
    Console console;
    ActiveZone zone(zone_kind);
    start_zones(console, zone);
    ze_make_active(console, zone, 30);
    std::string p = active_state(zone) + " " + std::to_string(zone->rooms.size());
    ze_make_active(console, zone, 31);
    p += ", " + active_state(zone);
    ze_CloseZEdit(console, zone);
    return p + ", " + active_state(zone);
  });
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.probe, "30 0 1, 31 0, none 0");
  EXPECT_EQ(d.zone_file(), kFixture);
}

// The room kind made over a world tells the world's active zone of a
// deleted room, and the zone forgets what it placed in that room.
TEST(ActiveZone, ForgetsARoomDeletedThroughTheWorldsRoomKind) {
  ZoneDir d(kFixture);
  ChildRun r = in_child(d, "", [] {
    Console console;
    const Settings settings;
    World world(test_files, settings);
    ActiveZone& active = world.zone;
    auto placed_in_3002 = [&active] {
      const ZoneRoom* node = ze_find_room(active.get(), 3002);
      return std::to_string(node ? node->mobs.size() : 0) + " " + active_state(active);
    };
    change_zone_30(console, active);
    active.changes_taken();
    std::string p = placed_in_3002();
    room_kind_reach(world).deleted(3002);
    return p + ", " + placed_in_3002();
  });
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.probe, "1 30 0, 0 30 0");
}

// The simulation works on the room it is given, whichever room the
// simulator stands in; item 3020 lies in room 3001, not in 3002.
TEST(ActiveZone, SimulationActsOnTheRoomItIsGiven) {
  ZoneDir d(kFixture);
  ChildRun r = in_child(d, "\n", [] {
    Console console;
    ActiveZone zone(zone_kind);
    start_zones(console, zone);
    ze_make_active(console, zone, 30);
    const WorldFiles files;  // no room file: the zone is active already
    ze_LoadMobile(console, zone, files.rooms, 3002, 3005, 7);
    ze_WearItemMob(zone, 3002, 3010, 0, 5);
    ze_LoadItem(console, zone, files.rooms, 3002, 3022);
    ze_GiveItemItem(zone, 3002, 3023, 0);
    ze_DoorState(console, zone, files.rooms, 3002, 1, 2);
    ze_PurgeMobile(zone, 3001, 3000);
    // The room holds no such item: the shell's purge says so.
    if (!ze_PurgeItem(zone, 3002, 3020)) dc_NotFound();
    ze_CloseZEdit(console, zone);
    return active_state(zone);
  });
  EXPECT_EQ(r.out, std::string("Mobile loaded\nItem loaded\nDoorState set\nMobile purged.\n") +
                       "*** Nothing found, matching the parameter!\n" + kSavePrompt);
  EXPECT_EQ(d.zone_file(), kHeader +
                               "O 0 3020 1 3001\nP 1 3021 99 3020\nD 0 3001 2 1\n"
                               "M 0 3005 7 3002\nE 1 3010 99 5\nO 0 3022 99 3002\n"
                               "P 1 3023 99 3022\nD 0 3002 1 2\nS\n" +
                               kFixture.substr(kFixture.find("#31")));
  EXPECT_EQ(r.probe, "none 0");
}

struct DeleteCase {
  const char* name;
  const char* answer;
  int16_t zone;
  std::string out;
  std::string file;
  std::string probe;
};

TEST(ActiveZone, DeletingTheActiveZoneDropsIt) {
  const std::string without30 = "#31\nThe Annex~\n3199 10 1\nS\n#99\n$~\n";
  const std::string without31 = kFixture.substr(0, kFixture.find("#31")) + kEnd;
  const DeleteCase cases[] = {
      {"the active zone", "y\n", 30, kDeletePrompt, without30, "none 0, 31 at 0"},
      {"the active zone, refused", "\n", 30, std::string(kDeletePrompt) + "Not Done.\n", kFixture,
       "30 1, 31 at 1"},
      {"another zone", "yes\n", 31, kDeletePrompt, without31, "30 1, 31 at -1"},
  };
  for (const DeleteCase& c : cases) {
    ZoneDir d(kFixture);
    ChildRun r = in_child(d, c.answer, [&c] {
      Console console;
      ActiveZone active(zone_kind);
      const KindOf<zone_data> reaching = make_zone_kind(zones_file, &active);
      change_zone_30(console, active);
      reaching.save(console, zones_file.real_number(c.zone), kStoreDelete, nullptr);
      return active_state(active) + ", 31 at " + std::to_string(zones_file.real_number(31));
    });
    EXPECT_EQ(r.out, c.out) << c.name;
    EXPECT_EQ(d.zone_file(), c.file) << c.name;
    EXPECT_EQ(r.probe, c.probe) << c.name;
  }
}

struct HeaderEditCase {
  const char* answer;
  std::string out_end;
  std::string file;
};

TEST(ActiveZone, EditingItsHeaderSavesItsSimulation) {
  // The header goes into the active zone, which is written with its unsaved
  // mobile; the change then counts as offered, whatever the answer.
  std::string renamed = kChanged30;
  renamed.replace(renamed.find("Testing Grounds"), 15, "Proving Grounds");
  const HeaderEditCase cases[] = {
      {"\n", kSavePrompt, renamed},
      {"n\n", std::string(kSavePrompt) + "Not Done.\n", kFixture},
  };
  for (const HeaderEditCase& c : cases) {
    ZoneDir d(kFixture);
    ChildRun r = in_child(d, std::string("2\nProving Grounds\n0\n") + c.answer, [] {
      Console console;
      ActiveZone active(zone_kind);
      change_zone_30(console, active);
      const Settings settings;
      Definitions defs;
      ze_LoadDefs(zones_file.dbpath, defs.zones, defs.taken_from_install);
      ze_EditZone(active, {settings, defs, console}, zone_kind, zones_file.real_number(30));
      return active_state(active) + " " + txt(active->name);
    });
    EXPECT_TRUE(r.out.ends_with("Enter: 0 to quit, 1-5 to edit.\n" + c.out_end)) << r.out;
    EXPECT_EQ(d.zone_file(), c.file) << c.answer;
    EXPECT_EQ(r.probe, "30 0 Proving Grounds") << c.answer;
  }
}

TEST(ZoneFile, DeletingTheLastZoneLeavesOnlyTheEndMarker) {
  ZoneDir d("#0\nDummy-Zone~\n1 0 0\nS\n#99\n$~\n");
  ChildRun r = in_child(d, "y\n", [] {
    Console console;
    ActiveZone zone(zone_kind);
    start_zones(console, zone);
    zone_kind.save(console, 0, kStoreDelete, nullptr);
    return std::to_string(zones_file.top) + " " + std::to_string(zones_file.real_number(0)) + " " +
           std::to_string(zones_file.real_number(99));
  });
  EXPECT_EQ(r.out, kDeletePrompt);
  EXPECT_EQ(d.zone_file(), kEnd);
  EXPECT_EQ(r.probe, "-1 -1 -1");
}

}  // namespace

}  // namespace zone_test
