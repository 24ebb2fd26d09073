// orvocli map: the sample world's zones rendered through Graphviz, held
// against the exits the room file holds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>

#include "journal.h"
#include "live_run.h"
#include "records.h"
#include "render.h"
#include "session.h"
#include "shape.h"
#include "text_scan.h"

namespace map_test {

namespace {

// ORVO_FIXTURES has to be a string literal, since the path is joined to it at compile time; the
// world lies two directories above the fixtures.
const std::string kSampleWorld = ORVO_FIXTURES "/../../world";

// Each call has a Session of its own, so no run sees what another left. The world read is the
// sample one named by -C, not the Session's files, and the given arguments follow the mode word.
RunResult map(std::vector<std::string> args) {
  Session s;
  Launch l;
  l.args = {"-C", kSampleWorld, "map"};
  l.args.insert(l.args.end(), args.begin(), args.end());
  return s.run("", 20, l);
}

// The rooms of each zone and the edges its map must have: a two-way pair
// once, every other exit once.
struct ZoneExpectation {
  std::set<int> rooms;
  // Stubs and doors are counted among the edges, not beside them: a door that leads out of the
  // zone adds one to all three.
  size_t edges = 0, stubs = 0, doors = 0;
};

// Reads every room before it counts an exit, since an exit may lead to a room further down the
// file. Rooms are grouped by their own zone field while the map goes by the zones' ranges, so the
// numbers agree only as long as the sample world's fields match its ranges.
std::map<int, ZoneExpectation> expected_from_room_file() {
  WorldText t;
  // ASSERT_TRUE would not compile here: it returns without a value, and this function returns a
  // map.
  EXPECT_TRUE(t.read(kSampleWorld + "/twld.wld"));
  Findings ignored;
  std::map<int, room_data> rooms;
  for (const RecordSpan& r : scan_layout(t, kRooms, ignored).records) {
    RecordShape s;
    room_shape(t, r, ignored, s);
    rooms.emplace(r.virt, room_from(r, s));
  }
  // The opposite of each direction: 0 and 2, 1 and 3, 4 and 5 lead back to each other.
  constexpr int kBack[] = {2, 3, 0, 1, 5, 4};
  std::map<int, ZoneExpectation> zones;
  for (const auto& [v, room] : rooms) {
    // The lookup makes the entry, so a zone whose rooms have no exits is still expected, with no
    // edges.
    ZoneExpectation& z = zones[room.zone_nr];
    z.rooms.insert(v);
    for (int d = 0; d < 6; ++d) {
      const room_exit& e = room.exits[d];
      if (!e.isset) continue;
      auto to = rooms.find(e.toroomno);
      const bool inside = to != rooms.end() && to->second.zone_nr == room.zone_nr;
      // For an exit out of the zone, or to a room that is not in the file, there is no way back to
      // look at; e only gives the reference something to bind to, and the test of inside below
      // keeps it from counting.
      const room_exit& back = inside ? to->second.exits[kBack[d]] : e;
      const bool pair = inside && back.isset && back.toroomno == v;
      // A pair is counted from its lower end, by room and then by direction. With 3000 north to
      // 3001 and 3001 south to 3000, (3001, 2) is not below (3000, 0), so 3000 counts it; from
      // 3001, (3000, 0) is below (3001, 2) and it is passed over. The direction decides when a
      // room leads to itself both ways.
      if (pair && std::pair(e.toroomno, kBack[d]) < std::pair(room.virt_number, d)) continue;
      ++z.edges;
      z.stubs += !inside;
      // Only the end that is counted has its flag read, so a pair counts as a door by its lower
      // room.
      z.doors += (e.doorflag & 1u) != 0;  // rdoors.def: bit 0 is ISDOOR
    }
  }
  return zones;
}

TEST(Map, EveryZoneRendersWithANodeForEveryRoomAndAnEdgeForEveryExit) {
#ifndef ORVO_HAVE_GVC
  GTEST_SKIP() << "built without Graphviz's library: maps are written as DOT";
#endif
  for (const auto& [zone, want] : expected_from_room_file()) {
    RunResult r = map({"-T", "svg", std::to_string(zone)});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    ASSERT_NE(r.out.find("<svg"), std::string::npos);
    for (int room : want.rooms)
      EXPECT_NE(r.out.find("<title>r" + std::to_string(room) + "</title>"), std::string::npos)
          << "zone " << zone << " room " << room;
    // Nodes: the rooms, a stub for every exit out of the zone, and the title.
    EXPECT_EQ(count_of(r.out, "class=\"node"), want.rooms.size() + want.stubs + 1) << zone;
    // The text sought has no closing quote, so edges of class "edge door" are counted here too.
    EXPECT_EQ(count_of(r.out, "class=\"edge"), want.edges) << zone;
    EXPECT_EQ(count_of(r.out, "class=\"edge door"), want.doors) << zone;
  }
}

TEST(Map, DoorsShowTheirStateAndLockedOnesTheirKey) {
  // Without -T the map comes as DOT, so this test needs no Graphviz and runs in both builds.
  RunResult r = map({"30"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Zone 30's D commands: the chapel door closed, the guest room's locked.
  EXPECT_TRUE(
      line_holds(r.out, {R"("r3001" -> "r3002" [)", R"(style="bold,dashed")", "door (closed)"}))
      << r.out;
  // The first 3009 is the room behind the door, the second the key's number.
  EXPECT_TRUE(
      line_holds(r.out, {R"("r3004" -> "r3009" [color="#b22222")", "door (locked), key 3009"}))
      << r.out;
  EXPECT_TRUE(line_holds(r.out, {R"("r3003" -> "r3004" [)", "style=bold,", "door (open)"}))
      << r.out;
  // A one-way exit has an arrow, a two-way pair none, up and down their colour.
  EXPECT_NE(r.out.find(R"("r3005" -> "s3005_2" [dir=forward)"), std::string::npos);
  // The brackets are part of the text: the label must be the only attribute, so an arrow or a
  // colour on this pair would fail the test.
  EXPECT_NE(r.out.find(R"("r3000" -> "r3001" [label="north-south"])"), std::string::npos);
  EXPECT_NE(r.out.find(R"("r3002" -> "r3010" [color="#4682b4")"), std::string::npos);
}

TEST(Map, RoomsSitOnTheCompassGrid) {
  RunResult r = map({"30"});
  std::map<int, std::pair<double, double>> at;
  // A room's node: "r<nr>" [label="...", pos="<x>,<y>!"
  const std::string_view coordinate = "-0123456789.";
  for (const std::string& line : lines_of(r.out)) {
    std::string nr, x, y;
    // Lines that are not a room's node fail somewhere in the chain and are passed over. An edge
    // also begins with "r and a number, but goes on with an arrow where the label is wanted.
    if (Scan(line)
            .skip_past("\"r")
            .number(&nr)
            .literal("\" [label=\"")
            .up_to("\"")
            .literal("\", pos=\"")
            .some_of(coordinate, &x)
            .literal(",")
            .some_of(coordinate, &y)
            .literal("!\"")
            .ok())
      at[std::stoi(nr)] = {std::stod(x), std::stod(y)};
  }
  // Indexing the map below would make a missing room at 0,0 and compare that, so the count is held
  // first.
  ASSERT_EQ(at.size(), 15u) << r.out;
  // 3001 north of 3000, 3005 south, 3003 east, 3006 west; 3011 north of 3003.
  EXPECT_EQ(at[3001].first, at[3000].first);
  // In DOT y grows upwards, so north is the greater y.
  EXPECT_GT(at[3001].second, at[3000].second);
  EXPECT_LT(at[3005].second, at[3000].second);
  EXPECT_GT(at[3003].first, at[3000].first);
  EXPECT_EQ(at[3003].second, at[3000].second);
  EXPECT_LT(at[3006].first, at[3000].first);
  EXPECT_EQ(at[3011].first, at[3003].first);
  // 3003 is level with 3000, so one step north of either must end in the same row.
  EXPECT_EQ(at[3011].second, at[3001].second);
}

TEST(Map, ResetsListWhatTheZonePlacesInEachRoom) {
  RunResult r = map({"--resets", "30"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"r3000\" [label=\"The Village Green\\n[3000]\\nM 3003 the town crier\\l"
                       "  wears 3017 a brass handbell\\lO 3010 a leather waterskin\\l\""),
            std::string::npos)
      << r.out;
  // The same zone without --resets must not name what is placed there.
  EXPECT_EQ(map({"30"}).out.find("town crier"), std::string::npos);
}

TEST(Map, WritesTheFileItNamesInTheFormatOfItsName) {
#ifndef ORVO_HAVE_GVC
  GTEST_SKIP() << "built without Graphviz's library: maps are written as DOT";
#endif
  Session s;
  Launch l;
  // No -T is given, so the format can come only from the name. The file goes to the Session's
  // directory, which keeps the sample world unwritten.
  l.args = {"-C", kSampleWorld, "map", "-o", s.dir() + "/zone31.png", "31"};
  RunResult r = s.run("", 20, l);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  const std::optional<std::string> png = s.file("zone31.png");
  ASSERT_TRUE(png);
  // The eight bytes every PNG file begins with; a shorter file gives a shorter string and fails
  // the comparison.
  EXPECT_EQ(png->substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// The dynamic loader names every library it loads on standard error.
bool loads_graphviz(const std::vector<std::string>& args, const std::string& input) {
  Session s;
  Launch l;
  l.env = {"LD_DEBUG=files"};
  l.args = {"-C", kSampleWorld};
  l.args.insert(l.args.end(), args.begin(), args.end());
  const RunResult r = s.run(input, 20, l);
  EXPECT_EQ(r.status, 0) << r.err;
  // Shows that the trace was written at all; without it, a missing libgvc line would prove
  // nothing.
  EXPECT_NE(r.err.find("file=libstdc++"), std::string::npos) << "no loader trace: " << r.err;
  return r.err.find("file=libgvc") != std::string::npos;
}

TEST(Map, OnlyARenderingLoadsGraphviz) {
  EXPECT_FALSE(loads_graphviz({}, "look\nzlist\nquit\ny\n"));
  EXPECT_FALSE(loads_graphviz({"check"}, ""));
  EXPECT_FALSE(loads_graphviz({"map", "31"}, ""));  // DOT needs no rendering
#ifdef ORVO_HAVE_GVC
  // The one case that must load it also shows that the name sought is the one the loader prints.
  EXPECT_TRUE(loads_graphviz({"map", "-T", "svg", "31"}, ""));
#endif
}

#ifndef ORVO_HAVE_GVC
TEST(Map, WithoutGraphvizARenderingIsWrittenAsDotAndSaysHowToRenderIt) {
  RunResult r = map({"-T", "svg", "31"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Searching back from position 0 can match only at the very start, so nothing may come before
  // the graph.
  EXPECT_EQ(r.out.rfind("digraph", 0), 0u) << r.out;
  EXPECT_NE(r.err.find("neato -Tsvg"), std::string::npos) << r.err;
}

TEST(Map, WithoutGraphvizAFileNamedForARenderingIsNotWritten) {
  Session s;
  RunResult r = s.run("", 20, Launch{.args = {"map", "-o", "zone31.png", "31"}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  // The reason comes from the function in render.h, so this text need not follow its wording.
  EXPECT_EQ(r.err, std::string("orvocli map: this orvocli ") + why_not_rendered() +
                       ", so it cannot write zone31.png; orvocli map -o zone31.dot writes the map"
                       " as DOT, and neato -Tpng zone31.dot -o zone31.png renders it\n");
  EXPECT_FALSE(s.file("zone31.png"));
  EXPECT_FALSE(s.file("zone31.dot"));
}
#endif

TEST(Map, BinaryOutputIsNotWrittenToATerminal) {
  struct Case {
    const char* format;
    bool refused;
  };
  // SVG is text and may go to a terminal; the other two are refused.
  for (const Case& c : {Case{"png", true}, Case{"pdf", true}, Case{"svg", false}}) {
    SCOPED_TRACE(c.format);
    Session s;
    LiveRun run(s, LiveRun::Input::kPipeToTerminal, {}, nullptr,
                {"-C", kSampleWorld, "map", "-T", c.format, "31"});
    if (!run.started()) GTEST_SKIP() << "no pseudo-terminal could be made here";
    run.close_input();
    const int status = run.wait_exit();
    if (c.refused) {
      EXPECT_EQ(status, 1);
      // A terminal puts a carriage return before each newline, which has to go before the texts
      // can be compared.
      EXPECT_EQ(without_cr(run.output()),
                std::string("orvocli map: ") + c.format +
                    " output is not written to a terminal; name a file with -o or redirect"
                    " standard output\n");
    } else {
      // Without the library DOT is written instead, so the status holds in both builds but the svg
      // element only in one.
      EXPECT_EQ(status, 0) << run.output();
#ifdef ORVO_HAVE_GVC
      EXPECT_NE(run.output().find("<svg"), std::string::npos) << run.output();
#endif
    }
  }
}

// Every file of the scratch directory and what it holds.
std::map<std::string, std::string> files_of(const Session& s) {
  // Keyed by name, so comparing two of these finds a file added, removed or changed. A name whose
  // content cannot be read still has its entry.
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(s.dir())) {
    const std::string name = e.path().filename().string();
    files[name] = s.file(name).value_or("(a link to nothing)");
  }
  return files;
}

TEST(Map, NeverWritesOverAFileOfTheWorld) {
  Session s;
  const std::string dir = s.dir() + "/";
  // A hard link has no target to follow: only the file's identity, not its path, tells that it is
  // tobj.obj.
  ASSERT_EQ(link((dir + "tobj.obj").c_str(), (dir + "items.link").c_str()), 0);
  ASSERT_EQ(symlink("tmob.mob", (dir + "mobiles.link").c_str()), 0);
  ASSERT_EQ(symlink("retemp.wld", (dir + "scratch.link").c_str()), 0);
  struct stat items;
  ASSERT_EQ(stat((dir + "tobj.obj").c_str(), &items), 0);
  const std::string journal =
      journal_path(WorldFile(dir + "tobj.obj", dir + "ietemp.obj"), items).substr(dir.size());
  // Locked as a running orvocli locks its world files.
  s.write("other.wld", "#9999\n$~\n");
  // The lock lasts as long as this descriptor is open, so it is closed only after the last case.
  const int held = open((dir + "other.wld").c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  const std::string parent = std::filesystem::path(s.dir()).filename().string();
  for (const std::string& out :
       {std::string("twld.wld"), std::string("./tzon.zon"), "../" + parent + "/twld.wld",
        std::string("items.link"), std::string("mobiles.link"), std::string("retemp.wld"),
        std::string("scratch.link"), journal, std::string("iconfig.def"),
        std::string("orvocli.hlp"), std::string("rflags.def"), std::string("other.wld")}) {
    SCOPED_TRACE(out);
    // Taken anew for each name, so a file that is written is told under the case that wrote it.
    const auto before = files_of(s);
    RunResult r = s.run("", 20, Launch{.args = {"map", "-o", out, "31"}});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // The name must come back as it was given, not resolved; the reason between the two ends
    // differs by case and is left open.
    EXPECT_TRUE(r.err.starts_with("orvocli map: " + out + " is ")) << r.err;
    EXPECT_TRUE(r.err.ends_with(": the map is not written\n")) << r.err;
    EXPECT_EQ(lines_of(r.err).size(), 1u) << r.err;
    EXPECT_EQ(files_of(s), before);
  }
  close(held);
}

TEST(Map, TheDotFileInPlaceOfARenderingNeverNamesAWorldFile) {
  // The configuration makes rooms.dot the room file, which is also the name a DOT file in place of
  // rooms.svg would have.
  Session s({{"iconfig.def", "RoomFile rooms.dot\n"}, {"rooms.dot", fixture_file("twld.wld")}});
  RunResult r = s.run("", 20, Launch{.args = {"map", "-o", "rooms.svg", "31"}});
  EXPECT_EQ(s.file("rooms.dot"), fixture_file("twld.wld"));
#ifdef ORVO_HAVE_GVC
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(s.file("rooms.svg"));
#else
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(s.file("rooms.svg"));
#endif
}

TEST(Map, WhatReadingAZoneSaysNamesTheZoneAndTheLine) {
  // Zone 30 with lines the model cannot take, zone 31 without its S line.
  const std::string zones =
      replaced(replaced(fixture_file("tzon.zon"), "D 0 3001 2 1\n",
                        "D 0 3001 2 1\nD 0 3001 9 1\nM 0 3000\nR 0 3001 3002\n"),
               "3199 10 1\nS\n", "3199 10 1\nG 1 3011 99\n");
  // The three added lines become 10 to 12. The G line takes the place of zone 31's S at 17, so the
  // missing S is told at 18, the line after it.
  Session s({{"tzon.zon", zones}});
  RunResult r = s.run("", 20, Launch{.args = {"map", "--resets"}});
  // Faults in the zone file are told on standard error, but the map is still written and the run
  // succeeds.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("digraph", 0), 0u) << r.out;
  EXPECT_EQ(r.err,
            "orvocli map: tzon.zon:10: zone 30: Error in Zonefile, D-command with invalid"
            " direction!! Ignoring.\n"
            "orvocli map: tzon.zon:11: zone 30: Error in Zonefile, incomplete M-command!!"
            " Ignoring.\n"
            "orvocli map: tzon.zon:12: zone 30: R-command ignored.\n"
            "orvocli map: tzon.zon:17: zone 31: Error in Zonefile, lonely G-command!! Ignoring.\n"
            "orvocli map: tzon.zon:18: zone 31: Error in Zonefile, zone 31 has no S-command!!"
            " Using what was read.\n");
}

TEST(Map, UnknownZoneOrArgumentGivesStatusTwo) {
  RunResult none = map({"77"});
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.err.find("no zone 77"), std::string::npos) << none.err;
  RunResult bad = map({"--bogus"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("usage: orvocli"), std::string::npos) << bad.err;
  // Refused as an argument in both builds, with or without Graphviz.
  EXPECT_EQ(map({"-T", "gif"}).status, 2);
}

}  // namespace

}  // namespace map_test
