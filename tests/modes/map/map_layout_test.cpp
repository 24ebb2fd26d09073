// orvocli map: a generated zone of 100 rooms, of every shape a builder makes,
// rendered and measured from its SVG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "session.h"
#include "text_scan.h"

namespace map_layout_test {

namespace {

using Exits = std::vector<std::pair<int, int>>;  // (direction, to)

// A room named by its number, with its exits.
std::string room_record(int v, int zone, const Exits& exits) {
  std::string out = "#" + std::to_string(v) + "\nRoom " + std::to_string(v) + "~\nA room.\n~\n" +
                    std::to_string(zone) + " 0 1\n";
  for (auto [dir, to] : exits)
    out += "D" + std::to_string(dir) + "\n~\n~\n0 -1 " + std::to_string(to) + "\n";
  return out + "S\n";
}

// Rooms 100-199 are zone 1 and 200-209 zone 2, by the zones' tops; rooms 150
// and 205 say otherwise in their zone field, which the game does not count.
struct GeneratedWorld {
  std::map<int, Exits> exits;

  void both_ways(int from, int dir, int to) {
    exits[from].emplace_back(dir, to);
    constexpr int kBack[] = {2, 3, 0, 1, 5, 4};
    exits[to].emplace_back(kBack[dir], from);
  }

  GeneratedWorld() {
    for (int v = 100; v < 139; ++v) both_ways(v, 1, v + 1);  // a long street east
    for (int v = 140; v < 180; ++v) {                        // a block of 8 x 5
      if ((v - 140) % 8 != 7) both_ways(v, 1, v + 1);
      if (v + 8 < 180) both_ways(v, 2, v + 8);
    }
    both_ways(139, 0, 140);
    for (int v = 180; v < 189; ++v) both_ways(v, 4, v + 1);  // a tower, up and up
    both_ways(160, 4, 180);
    // A ring whose exits disagree: going north, east and south does not lead back.
    both_ways(190, 0, 191), both_ways(191, 1, 192), both_ways(192, 2, 193), both_ways(193, 0, 194);
    both_ways(194, 3, 190);
    exits[195].emplace_back(1, 196);  // one-way
    // Out of the zone, in every direction; 205 is zone 2's by its range.
    for (int d = 0; d < 6; ++d) exits[120 + 9 * d].emplace_back(d, 200 + d);
    exits[197].emplace_back(4, 205);
    exits[130].emplace_back(0, 150);  // a second way north, not beside it
    // Shortcuts that no compass can place: each joins rooms far apart.
    unsigned seed = 12345;
    for (int i = 0; i < 12; ++i) {
      seed = seed * 1103515245u + 12345u;
      const int from = 100 + static_cast<int>(seed >> 16) % 90;
      seed = seed * 1103515245u + 12345u;
      const int to = 100 + static_cast<int>(seed >> 16) % 90;
      if (from != to) exits[from].emplace_back(5, to);
    }
  }

  std::string room_file() const {
    std::string out;
    for (int v = 100; v < 210; ++v) {
      const int zone_field = v == 150 ? 2 : v == 205 ? 1 : v < 200 ? 1 : 2;
      const auto e = exits.find(v);
      out += room_record(v, zone_field, e == exits.end() ? Exits{} : e->second);
    }
    return out + "#9999\n$~\n";
  }
};

const char kZones[] = "#1\nGenerated~\n199 20 2\nS\n#2\nBeyond~\n299 20 2\nS\n#99\n$~\n";

struct Box {
  double left, top, right, bottom;
};

// The numbers of an attribute's value, in order.
std::vector<double> numbers_in(const std::string& s) {
  std::vector<double> out;
  const char* p = s.c_str();
  while (*p) {
    char* end;
    const double v = std::strtod(p, &end);
    if (end == p) {
      ++p;
    } else {
      out.push_back(v);
      p = end;
    }
  }
  return out;
}

std::string attribute(const std::string& element, const std::string& name) {
  std::string value;
  Scan(element).skip_past(" " + name + "=\"").up_to("\"", &value);
  return value;
}

struct Drawing {
  double width = 0, height = 0;
  std::map<std::string, Box> rooms;  // by node title
  struct Edge {
    std::string from, to;
    std::vector<std::pair<double, double>> points;  // the line's control points
  };
  std::vector<Edge> edges;
  std::vector<std::pair<double, double>> texts;  // the anchors of the stubs' and exits' labels
};

Drawing drawing_of(const std::string& svg) {
  Drawing d;
  d.width = numbers_in(attribute(svg.substr(svg.find("<svg")), "width")).at(0);
  d.height = numbers_in(attribute(svg.substr(svg.find("<svg")), "height")).at(0);
  size_t at = 0;
  while ((at = svg.find("<g id=\"", at)) != std::string::npos) {
    const size_t end = svg.find("</g>", at);
    const std::string group = svg.substr(at, end - at);
    at = end;
    std::string title;
    Scan(group).skip_past("<title>").up_to("</title>", &title);
    const std::string cls = attribute(group, "class");
    const std::string shape = group.substr(group.find("</title>"));
    const std::vector<double> p = numbers_in(attribute(shape, "d"));
    if (cls == "node" && title.starts_with("r")) {
      Box b{1e9, 1e9, -1e9, -1e9};
      for (size_t i = 0; i + 1 < p.size(); i += 2)
        b = {std::min(b.left, p[i]), std::min(b.top, p[i + 1]), std::max(b.right, p[i]),
             std::max(b.bottom, p[i + 1])};
      d.rooms[title] = b;
    } else if (cls.starts_with("edge")) {
      Drawing::Edge e;
      const size_t arrow = title.find("&#45;&gt;");
      e.from = title.substr(0, arrow);
      e.to = title.substr(arrow + 9);
      for (size_t i = 0; i + 1 < p.size(); i += 2) e.points.emplace_back(p[i], p[i + 1]);
      d.edges.push_back(e);
    }
    if (cls.starts_with("edge") || title.starts_with("s"))
      for (size_t t = 0; (t = group.find("<text", t)) != std::string::npos; ++t)
        d.texts.emplace_back(std::stod(attribute(group.substr(t), "x")),
                             std::stod(attribute(group.substr(t), "y")));
  }
  return d;
}

bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Box shrunk(const Box& b, double by) {
  return {b.left + by, b.top + by, b.right - by, b.bottom - by};
}

// Whether the segment from p to q enters box b.
bool enters(std::pair<double, double> p, std::pair<double, double> q, const Box& b) {
  double t0 = 0, t1 = 1;
  const double d[2] = {q.first - p.first, q.second - p.second};
  const double lo[2] = {b.left - p.first, b.top - p.second};
  const double hi[2] = {b.right - p.first, b.bottom - p.second};
  for (int k = 0; k < 2; ++k) {
    if (d[k] == 0) {
      if (lo[k] > 0 || hi[k] < 0) return false;
      continue;
    }
    const double ta = std::min(lo[k] / d[k], hi[k] / d[k]);
    const double tb = std::max(lo[k] / d[k], hi[k] / d[k]);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  return true;
}

RunResult rendered_zone(const std::string& zone) {
  Session s({{"twld.wld", GeneratedWorld().room_file()}, {"tzon.zon", kZones}});
  return s.run("", 60, Launch{.args = {"map", "-T", "svg", zone}});
}

// Within 3 : 1, no room on another and no line through a room not its end.
void expect_fits(const Drawing& d) {
  EXPECT_LE(std::max(d.width / d.height, d.height / d.width), 3.0) << d.width << " x " << d.height;
  for (auto a = d.rooms.begin(); a != d.rooms.end(); ++a)
    for (auto b = std::next(a); b != d.rooms.end(); ++b)
      EXPECT_FALSE(overlap(shrunk(a->second, 0.5), shrunk(b->second, 0.5)))
          << a->first << " and " << b->first;
  for (const Drawing::Edge& e : d.edges)
    for (size_t i = 1; i < e.points.size(); ++i)
      for (const auto& [title, box] : d.rooms) {
        if (title == e.from || title == e.to) continue;
        EXPECT_FALSE(enters(e.points[i - 1], e.points[i], shrunk(box, 1)))
            << e.from << " -> " << e.to << " through " << title;
      }
}

TEST(MapLayout, AHundredRoomZoneFitsAScreenWithNoRoomHiddenOrCrossed) {
#ifndef ORVO_HAVE_GVC
  GTEST_SKIP() << "built without Graphviz's library: maps are written as DOT";
#endif
  const RunResult r = rendered_zone("1");
  ASSERT_EQ(r.status, 0) << r.err;
  const Drawing d = drawing_of(r.out);
  ASSERT_EQ(d.rooms.size(), 100u);
  ASSERT_FALSE(d.edges.empty());
  expect_fits(d);
  // No stub and no exit's label stands on a room.
  ASSERT_FALSE(d.texts.empty());
  for (const auto& [x, y] : d.texts)
    for (const auto& [title, box] : d.rooms)
      EXPECT_FALSE(overlap({x, y, x, y}, shrunk(box, -1)))
          << "a label at " << x << "," << y << " on " << title;
}

TEST(MapLayout, FewSmallPartsAndManySmallZonesFitToo) {
#ifndef ORVO_HAVE_GVC
  GTEST_SKIP() << "built without Graphviz's library: maps are written as DOT";
#endif
  struct Case {
    const char* what;
    std::string rooms, zones;
    size_t count;
  };
  std::vector<Case> cases;
  // Eight zones of two rooms, the first north of the second: one above the
  // other they would make a map eight zones tall.
  Case eight{"eight zones", "", "", 16};
  for (int z = 1; z <= 8; ++z) {
    const int north = 100 + 2 * z, south = north + 1;
    eight.rooms += room_record(north, z, {{2, south}}) + room_record(south, z, {{0, north}});
    eight.zones += "#" + std::to_string(z) + "\nZone~\n" + std::to_string(south) + " 20 2\nS\n";
  }
  cases.push_back(eight);
  // Three parts side by side would make one row five cells wide.
  cases.push_back({"three parts",
                   room_record(100, 1, {{3, 101}}) + room_record(101, 1, {{1, 100}}) +
                       room_record(102, 1, {{2, 103}}) + room_record(103, 1, {{0, 104}}) +
                       room_record(104, 1, {{2, 103}}),
                   "#1\nZone~\n199 20 2\nS\n", 5});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s({{"twld.wld", c.rooms + "#9999\n$~\n"}, {"tzon.zon", c.zones + "#99\n$~\n"}});
    const RunResult r = s.run("", 60, Launch{.args = {"map", "-T", "svg"}});
    ASSERT_EQ(r.status, 0) << r.err;
    const Drawing d = drawing_of(r.out);
    ASSERT_EQ(d.rooms.size(), c.count);
    expect_fits(d);
  }
}

TEST(MapLayout, AZoneWhoseRangeHoldsNoRoomIsItsTitleAlone) {
  // Zone 33's top is below its predecessor's: the game counts no room in it.
  Session s({{"tzon.zon", replaced(fixture_file("tzon.zon"), "#99\n$~",
                                   "#33\nNowhere~\n3000 20 2\nS\n#99\n$~")}});
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"map", "33"}, {"map", "-T", "svg", "33"}}) {
    SCOPED_TRACE(args.size());
#ifndef ORVO_HAVE_GVC
    if (args.size() > 2) continue;
#endif
    const RunResult r = s.run("", 20, Launch{.args = args});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Zone 33: Nowhere"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("[30"), std::string::npos) << r.out;
  }
}

TEST(MapLayout, AZoneHoldsTheRoomsOfItsRangeWhateverTheirZoneField) {
  Session s({{"twld.wld", GeneratedWorld().room_file()}, {"tzon.zon", kZones}});
  const RunResult r = s.run("", 60, Launch{.args = {"map", "1"}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"r150\" [label="), std::string::npos);
  EXPECT_EQ(r.out.find("\"r205\" [label="), std::string::npos);
  EXPECT_NE(r.out.find("label=\"to 205 Room 205\\n(zone 2)\""), std::string::npos) << r.out;
}

}  // namespace

}  // namespace map_layout_test
