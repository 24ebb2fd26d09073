// The check reads each world file once with its own scan: what it makes of a
// record must be what the session's readers make of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include "index.h"
#include "records.h"
#include "shape.h"
#include "worldload.h"

namespace check_records_test {

namespace {

const std::string kWorlds[] = {ORVO_FIXTURES "/../../world", ORVO_FIXTURES "/checkworld"};

// Puts the numbers of an item into one tuple so that a single comparison covers them. Names and
// descriptions are left out, so these tests say nothing about the texts.
auto item_values(const obj_data& o) {
  const obj_flag_data& f = o.obj_flags;
  return std::tuple(o.virt_number, f.type_flag, f.extra_flags, f.wear_flags, f.value[0], f.value[1],
                    f.value[2], f.value[3], f.weight, f.cost, f.cost_per_day, f.bitvector,
                    o.affected[0].location, o.affected[0].modifier, o.affected[1].location,
                    o.affected[1].modifier);
}

// Of the abilities, conditions and saving throws only some members are taken, as samples. A
// difference in another member would not be noticed here.
auto mobile_values(const mob_data& m) {
  return std::tuple(
      std::tuple(m.virt_number, m.flags, m.affected_by, m.alignment, m.form_letter, m.level,
                 m.thac0, m.armor, m.hitnodice, m.hitsizedice, m.hitadd, m.damnodice, m.damsizedice,
                 m.damadd),
      std::tuple(m.gold, m.exp, m.position, m.default_pos, m.sex, m.class_, m.weight, m.height,
                 m.mana, m.move, m.abilities.str, m.abilities.con, m.condition[2],
                 m.apply_saving_throw[4], m.unused_value, m.form_flags));
}

// Every direction is listed in order, set or not, so an exit read under the wrong direction shows
// up as well. Extra descriptions are not compared.
auto room_values(const room_data& r) {
  std::vector<std::tuple<int16_t, uint32_t, int16_t, int16_t>> exits;
  for (const room_exit& e : r.exits)
    exits.emplace_back(e.isset, e.doorflag, e.keynumber, e.toroomno);
  return std::tuple(r.virt_number, r.zone_nr, r.flags, r.sector, exits);
}

// Gives the kind's world file an index of exactly the records the scan
// found, so that the readers take the same records by real number.
void index_records(WorldFile& wf, const FileLayout& layout) {
  wf.index.clear();
  for (const RecordSpan& r : layout.records)
    wf.index.push_back({r.virt, static_cast<int32_t>(r.begin), static_cast<int32_t>(r.begin)});
  // A closing entry where the last record ends, so that this record too has a next entry to bound
  // it. It is not counted in top: three records give four entries and a top of 2.
  wf.index.push_back({0, static_cast<int32_t>(layout.end), static_cast<int32_t>(layout.end)});
  wf.top = static_cast<int16_t>(static_cast<int>(layout.records.size()) - 1);
}

// Every whole record of one world file, read both ways.
template <class Compare>
void for_each_record(const std::string& path, Kind kind, Compare compare) {
  WorldText t;
  ASSERT_TRUE(t.read(path)) << path;
  // What the scan complains of does not matter here; only the records it found are used.
  Findings ignored;
  const FileLayout layout = scan_layout(t, kind, ignored);
  WorldFiles files;
  WorldFile& wf = files.of(kind);
  // The stream reads the very bytes the scan read, in place, so t must outlive it and its text
  // must not change meanwhile. The cast is needed because fmemopen takes a plain pointer; mode "r"
  // never writes through it.
  wf.f = fmemopen(const_cast<char*>(t.text.data()), t.text.size(), "r");
  index_records(wf, layout);
  // compare returns 1 for a record it compared and 0 for one it passed over. Without the check of
  // the sum at the end, a file whose records were all passed over would count as a success.
  int compared = 0;
  for (size_t i = 0; i < layout.records.size(); ++i)
    compared += compare(wf, t, layout.records[i], static_cast<int>(i), ignored);
  wf.close();
  EXPECT_GT(compared, 0) << path;
}

TEST(CheckRecords, ItemsAreReadAsTheReaderReadsThem) {
  for (const std::string& w : kWorlds)
    for_each_record(
        w + "/tobj.obj", kItems,
        [](const WorldFile& wf, const WorldText& t, const RecordSpan& r, int nr, Findings& f) {
          RecordShape s;
          item_shape(t, r, false, f, s);
          // A record the scan could not take whole is not given to the reader, which may end the
          // program on a damaged one.
          if (!s.whole) return 0;
          // One side is built from the scan's shape, the other read from the stream. Both mean the
          // same record because index_records gave record i of the layout the real number i.
          EXPECT_EQ(item_values(item_from(r, s)),
                    item_values(*read_object(wf, Settings(), nr, RecordNumber::kReal)))
              << "item " << r.virt;
          return 1;
        });
}

TEST(CheckRecords, MobilesAreReadAsTheReaderReadsThem) {
  for (const std::string& w : kWorlds)
    for_each_record(
        w + "/tmob.mob", kMobiles,
        [](const WorldFile& wf, const WorldText& t, const RecordSpan& r, int nr, Findings& f) {
          RecordShape s;
          mobile_shape(t, r, f, s);
          if (!s.whole) return 0;
          EXPECT_EQ(mobile_values(mobile_from(r, s)),
                    mobile_values(*read_mobile(wf, nr, RecordNumber::kReal)))
              << "mobile " << r.virt;
          return 1;
        });
}

TEST(CheckRecords, RoomsAreReadAsTheReaderReadsThem) {
  for (const std::string& w : kWorlds)
    for_each_record(
        w + "/twld.wld", kRooms,
        [](const WorldFile& wf, const WorldText& t, const RecordSpan& r, int nr, Findings& f) {
          RecordShape s;
          room_shape(t, r, f, s);
          if (!s.whole) return 0;
          EXPECT_EQ(room_values(room_from(r, s)),
                    room_values(*read_room(wf, nr, RecordNumber::kReal)))
              << "room " << r.virt;
          return 1;
        });
}

TEST(CheckRecords, ZoneHeadersAreReadAsTheReaderReadsThem) {
  for (const std::string& w : kWorlds)
    for_each_record(
        w + "/tzon.zon", kZones,
        [](const WorldFile& wf, const WorldText& t, const RecordSpan& r, int nr, Findings& f) {
          ZoneShape s;
          zone_shape(t, r, f, s);
          // A zone's shape holds more than its header; the header's own part is in record, and
          // that is what must be whole.
          if (!s.record.whole) return 0;
          const zone_data a = zone_from(r, s.record);
          const std::unique_ptr<zone_data> b = read_zone_header(wf, nr, RecordNumber::kReal);
          // Only the header's numbers are compared, not the zone's commands.
          EXPECT_EQ(std::tuple(a.virt_number, a.top, a.lifespan, a.reset_mode),
                    std::tuple(b->virt_number, b->top, b->lifespan, b->reset_mode))
              << "zone " << r.virt;
          return 1;
        });
}

// Where the session would refuse to save a record for a number its field
// cannot hold, the check calls that number too wide, by the same name.
TEST(CheckRecords, ANumberTooWideIsTheOneTheReaderRefuses) {
  // The texts of a record up to where its numbers begin. Each case adds the number lines, with one
  // number too wide for its field.
  const std::string item = "#1\nsword~\na sword~\nA sword.~\n~\n";
  const std::string mobile = "#1\nguard~\na guard~\nA guard.\n~\n~\n";
  const std::string room = "#1\nRoom~\nA room.\n~\n";
  const struct {
    Kind kind;
    std::string record;
    // The name that both the reader's misfit and the check's finding must use for the number.
    const char* field;
  } cases[] = {
      {kItems, item + "-1 0 0\n0 0 0 0\n1 1 1\n", "type"},
      {kItems, item + "5 0 0\n0 0 4294967296 0\n1 1 1\n", "value"},
      {kItems, item + "5 0 0\n0 0 0 0\n1 1 -1\n", "cost per day"},
      {kItems, item + "5 0 0\n0 0 0 0\n1 1 1\nA\n1 40000\n", "apply modifier"},
      {kMobiles, mobile + "-1 0 0 S\n1 1 1 1d1+1 1d1+1\n0 0\n8 8 0\n", "action flags"},
      {kMobiles, mobile + "0 0 0 S\n1 1 40000 1d1+1 1d1+1\n0 0\n8 8 0\n", "armor"},
      {kMobiles, mobile + "0 0 0 S\n1 1 1 1d1+1 1d4294967296+1\n0 0\n8 8 0\n", "damage dice"},
      {kMobiles,
       mobile + "0 0 0 D\n128 0 0 0 0\n1 1\n0 0 0 0 0\n8 8 0 0 1 0 0 0\n0 0 0\n0 0 0 0 0\n",
       "abilities"},
      {kMobiles,
       mobile + "0 0 0 D\n0 0 0 0 0\n1 1\n0 0 0 0 0\n8 8 0 0 1 0 0 0\n0 0 0\n0 0 0 0 40000\n",
       "saving throws"},
      {kRooms, room + "0 -1 0\nS\n", "flags"},
      {kRooms, room + "0 0 0\nD0\n~\n~\n0 40000 1\nS\n", "key"},
      {kZones, "#1\nZone~\n70000 10 0\nS\n", "top room"},
  };
  // Indexed by the kind itself, so the names must stand in the order of the Kind values.
  const char* const files[] = {"tobj.obj", "tmob.mob", "twld.wld", "tzon.zon"};
  const std::string dir = testing::TempDir() + "/check_records_widths";
  std::filesystem::create_directories(dir);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    const std::string path = dir + "/" + files[c.kind];
    {
      // The inner block closes the stream, so the whole text is in the file before for_each_record
      // opens it. Cases of the same kind overwrite each other's file.
      std::ofstream out(path, std::ios::binary);
      out << c.record << "#9999\n$~\n";
    }
    std::string misfit, finding;
    for_each_record(
        path, c.kind,
        [&](const WorldFile& wf, const WorldText& t, const RecordSpan& r, int nr, Findings&) {
          if (r.virt != 1) return 0;
          // A list of its own instead of the one passed in, so that findings from the scan of the
          // layout do not get mixed with those about the record.
          Findings found;
          RecordShape s;
          ZoneShape z;
          // Unlike the tests above, this one does not ask whether the shape is whole: the reader
          // is run in any case, as its complaint is what is wanted.
          switch (c.kind) {
            case kItems:
              item_shape(t, r, false, found, s);
              misfit = read_object(wf, Settings(), nr, RecordNumber::kReal)->faults.misfit;
              break;
            case kMobiles:
              mobile_shape(t, r, found, s);
              misfit = read_mobile(wf, nr, RecordNumber::kReal)->faults.misfit;
              break;
            case kRooms:
              room_shape(t, r, found, s);
              misfit = read_room(wf, nr, RecordNumber::kReal)->faults.misfit;
              break;
            default:
              zone_shape(t, r, found, z);
              misfit = read_zone_header(wf, nr, RecordNumber::kReal)->faults.misfit;
          }
          for (const Finding& f : found.take_sorted())
            finding += std::string(f.code) + ": " + f.message + "\n";
          return 1;
        });
    // A misfit reads like "key: the file's 40000 does not fit", and the part before the colon is
    // the field. If the reader noted nothing, the text is empty and the comparison fails.
    EXPECT_EQ(misfit.substr(0, misfit.find(':')), c.field);
    // For the room with key 40000 this looks for "number-width: room 1: its key ". The blank at
    // the end keeps a field name from matching the beginning of a longer one.
    EXPECT_NE(finding.find(std::string("number-width: ") +
                           (c.kind == kItems     ? "item"
                            : c.kind == kMobiles ? "mobile"
                            : c.kind == kRooms   ? "room"
                                                 : "zone") +
                           " 1: its " + c.field + " "),
              std::string::npos)
        << finding;
  }
}

}  // namespace

}  // namespace check_records_test
