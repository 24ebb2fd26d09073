// Unit tests for the room file: reading a record, writing it back, lookups.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "directions.h"
#include "index.h"
#include "redit.h"
#include "text.h"
#include "world_file_fixture.h"

namespace rooms_file_test {

namespace {

// The world files a room file is opened among.
struct RoomWorld {
  WorldFiles files;
};

// `contents` opened as the room database's file.
class RoomFile : private RoomWorld, public OpenWorldFile {
 public:
  // RoomWorld stands first among the bases so that files is built before OpenWorldFile's
  // constructor is handed files.rooms. A plain member of this class would be built only after both
  // bases, too late for that.
  explicit RoomFile(const std::string& contents)
      : OpenWorldFile(files.rooms, "twld.wld", "retemp.wld", contents,
                      [](Console& console, WorldFile& wf) { OpenRoomFile(console, wf); }) {}
  const WorldFile& file() const { return files.rooms; }
};

// What the writer makes of a room.
std::string written(const room_data& room) {
  return written_by([&](FILE* f) { write_room(f, room); });
}

// A record up to its parts: number, name, description, then zone 30, flags 8 and sector 1. It is a
// plain char pointer, so joining it to a literal needs a std::string on one side, hence the
// conversions in the tables below.
constexpr const char* kHead = "#3001\nSquare~\nA wide square.\n~\n30 8 1\n";

struct RoundTrip {
  const char* name;
  std::string file_record;  // as it stands in the file (without the end marker)
  std::string rewritten;    // as the writer puts it back
};

TEST(RoomFile, RecordsRoundTrip) {
  // The last line of an exit holds door flags, key number and target room. This one has a text and
  // no keywords, while d2 has keywords and no text, so both kinds of empty string get written.
  const std::string d0 = "D0\nNorth road.\n~\n~\n0 -1 3002\n";
  const std::string d2 = "D2\n~\ndoor oak~\n3 3021 3003\n";
  const RoundTrip cases[] = {
      {"no exits, no extras", std::string(kHead) + "S\n", std::string(kHead) + "S\n"},
      {"exits out of order keep it", kHead + d2 + d0 + "S\n", kHead + d2 + d0 + "S\n"},
      {"extras keep their order", kHead + std::string("E\nA~\na~\nE\nB~\nb~\nE\nC~\n~\nS\n"),
       kHead + std::string("E\nA~\na~\nE\nB~\nb~\nE\nC~\n~\nS\n")},
      // From a part the reader cannot take on, the record is kept as it stood.
      {"direction 7 kept", kHead + d0 + "D7\nLost.\n~\nhatch~\n1 5 3009\n" + d2 + "S\n",
       kHead + d0 + "D7\nLost.\n~\nhatch~\n1 5 3009\n" + d2 + "S\n"},
      {"a part without its letter kept", kHead + d0 + "~\nhatch~\n1 5 3009\nS\n",
       kHead + d0 + "~\nhatch~\n1 5 3009\nS\n"},
      {"more after the S kept", kHead + d0 + "S\nstray line\n", kHead + d0 + "S\nstray line\n"},
      {"a later part replaces an earlier one", kHead + d0 + "D0\n~\n~\n0 -1 3050\nS\n",
       kHead + std::string("D0\n~\n~\n0 -1 3050\nS\n")},
      {"keywords beginning with a digit", kHead + std::string("E\n3 stones~\nThree.~\nS\n"),
       kHead + std::string("E\n3 stones~\nThree.~\nS\n")},
      {"blanks after tags and numbers",
       kHead + std::string("D 2\n\n   gate~\nbars~\n0 -1 3003\nE\n  \n  key~\n~\nS\n"),
       kHead + std::string("D2\ngate~\nbars~\n0 -1 3003\nE\nkey~\n~\nS\n")},
      {"an exit after an extra", kHead + std::string("E\nA~\n~\n") + d0 + "S\n",
       kHead + std::string("E\nA~\n~\n") + d0 + "S\n"},
      {"exits and extras mixed",
       kHead + std::string("E\nA~\n~\n") + d2 + "E\nB~\nb~\n" + d0 + "S\n",
       kHead + std::string("E\nA~\n~\n") + d2 + "E\nB~\nb~\n" + d0 + "S\n"},
  };
  for (const RoundTrip& c : cases) {
    // The end marker closes the record, so the room under test is the file's only one and has real
    // number 0.
    RoomFile f(c.file_record + "#9999\n$~\n");
    std::unique_ptr<room_data> room = read_room(f.file(), 0, RecordNumber::kReal);
    // The next line dereferences the room. A failure here leaves the whole test, so later cases do
    // not run.
    ASSERT_TRUE(room) << c.name;
    EXPECT_EQ(written(*room), c.rewritten) << c.name;
  }
}

// Two rules meet here: a part that came from the file keeps its place even when its values change,
// and parts without a place in the file go after those, exits before extra descriptions.
TEST(RoomFile, PartsAddedByTheBuilderFollowTheFilesParts) {
  const std::string d0 = "D0\nNorth road.\n~\n~\n0 -1 3002\n";
  RoomFile f(kHead + std::string("E\nA~\na~\n") + d0 + "S\n#9999\n$~\n");
  std::unique_ptr<room_data> room = read_room(f.file(), 0, RecordNumber::kReal);
  ASSERT_TRUE(room);
  // D0 stood after the extra description A in the file. With its new target it is still written
  // there, not moved to the front.
  room->exits[0].toroomno = 3050;
  // In order: set, no text, keywords, door flags, no key, target. It comes out as "D3", a bare
  // "~", "gate~" and "0 -1 3004".
  room->exits[3] = room_exit{1, std::nullopt, Text("gate"), 0, -1, 3004};
  room->extra.push_back(extra_desc{Text("B"), std::nullopt});
  EXPECT_EQ(written(*room), kHead + std::string("E\nA~\na~\nD0\nNorth road.\n~\n~\n0 -1 3050\n") +
                                "D3\n~\ngate~\n0 -1 3004\nE\nB~\n~\nS\n");
}

// A number its field cannot hold is noted, so that the save is refused rather
// than the number cut.
TEST(RoomFile, NumbersFieldsCannotHold) {
  // The exit lacks its number line, which each case adds. The first case sits on the limits and
  // must pass; the others go past one. Cutting would hide the damage: 68536 kept in 16 bits is
  // 68536 - 65536 = 3000, which looks like a proper room number.
  const std::string exit_part = "D1\n~\n~\n";
  const struct {
    std::string record;
    const char* misfit;  // "" when every number fits
  } cases[] = {
      {"#32767\nX~\n~\n-32768 4294967295 32767\n" + exit_part + "4294967295 -1 32767\nS\n", ""},
      {"#32768\nX~\n~\n0 0 0\nS\n", "number: the file's 32768 does not fit"},
      {"#5\nX~\n~\n40000 0 0\nS\n", "zone: the file's 40000 does not fit"},
      {"#5\nX~\n~\n0 -1 0\nS\n", "flags: the file's -1 does not fit"},
      {"#5\nX~\n~\n-1 4294967297 7\nS\n", "flags: the file's 4294967297 does not fit"},
      {"#5\nX~\n~\n0 0 0\n" + exit_part + "0 40000 3001\nS\n",
       "key: the file's 40000 does not fit"},
      {"#5\nX~\n~\n0 0 0\n" + exit_part + "0 -1 68536\nS\n",
       "exit target: the file's 68536 does not fit"},
      {"#5\nX~\n~\n0 0\nS\n", "sector: the file holds no number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    RoomFile f(c.record + "#9999\n$~\n");
    EXPECT_EQ(read_room(f.file(), 0, RecordNumber::kReal)->faults.misfit, c.misfit);
  }
}

TEST(RoomFile, ReadsEveryField) {
  // Room 3000 goes first so that room 3001 has real number 1, which shows that the lookup by
  // virtual number sets both numbers.
  RoomFile f("#3000\nFirst~\n~\n1 0 0\nS\n" + std::string(kHead) +
             "D2\nSteps.\n~\ndoor oak~\n3 -1 301\nE\nA~\na~\nE\nB~\n~\nS\n#9999\n$~\n");
  std::unique_ptr<room_data> r = read_room(f.file(), 3001, RecordNumber::kVirtual);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->room_number, 1);
  EXPECT_EQ(r->virt_number, 3001);
  EXPECT_EQ(r->name, Text("Square"));
  // The line end before the "~" becomes "\n\r" in memory. The extra description "a~" has no line
  // end and so gets none.
  EXPECT_EQ(r->description, Text("A wide square.\n\r"));
  EXPECT_EQ(r->zone_nr, 30);
  EXPECT_EQ(r->flags, 8u);
  EXPECT_EQ(r->sector, 1);
  for (int d = 0; d < kDirections; ++d) EXPECT_EQ(r->exits[d].isset, d == 2 ? 1 : 0) << d;
  const room_exit& south = r->exits[2];
  EXPECT_EQ(south.gen_desc, Text("Steps.\n\r"));
  EXPECT_EQ(south.doorname, Text("door oak"));
  EXPECT_EQ(south.doorflag, 3u);
  EXPECT_EQ(south.keynumber, -1);
  // Room 301 is not in this file: the target is kept as the number written there, not looked up.
  EXPECT_EQ(south.toroomno, 301);
  ASSERT_EQ(r->extra.size(), 2u);
  EXPECT_EQ(r->extra[0].key, Text("A"));
  EXPECT_EQ(r->extra[0].desc, Text("a"));
  EXPECT_EQ(r->extra[1].key, Text("B"));
  // An empty string in the file is read as no text at all, not as a text of length zero.
  EXPECT_EQ(r->extra[1].desc, std::nullopt);
}

TEST(RoomFile, Lookups) {
  // Zones 12 and 40 differ from what the room numbers suggest (3000 / 100 and 3050 / 100 are both
  // 30), so a zone worked out from the number instead of read from the record would fail.
  RoomFile f("#3000\nFirst~\n~\n12 0 0\nS\n#3050\nHut~\n~\n40 0 2\nS\n#9999\n$~\n");
  EXPECT_EQ(f.file().real_number(3050), 1);
  EXPECT_EQ(f.file().real_number(3001), -1);
  EXPECT_EQ(f.file().real_number(9999), -1);  // the end marker is no room
  EXPECT_EQ(read_room(f.file(), 3001, RecordNumber::kVirtual), nullptr);
  EXPECT_EQ(re_RoomZone(f.file(), 3050), 40);
  EXPECT_EQ(re_RoomZone(f.file(), 3000), 12);
  EXPECT_EQ(re_RoomZone(f.file(), 3001), -1);
}

}  // namespace

}  // namespace rooms_file_test
