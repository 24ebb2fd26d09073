// Maps in Graphviz's DOT language, drawn where the layout puts each room,
// stub and bend (layout=nop2: Graphviz places nothing again).
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "directions.h"
#include "maplayout.h"
#include "render.h"

namespace {

// Turns zone maps into one DOT digraph in which each node already has its position. Text sizes are
// estimated first, since the largest box and label set one grid shared by all zones, and that
// grid's cell shape steers the layout and the packing. Each zone is then written into the same
// output string: title, rooms, then exits, with cell positions converted to points. An exit whose
// layout has bends also gets its own curve and label position; the others are left as straight
// lines.
constexpr double kPointsPerInch = 72;

// What a label takes, in inches: at 11 points 0.09 a character and 0.19 a
// line, at 9 points 0.075 and 0.16, with Graphviz's margins.
struct Size {
  double width = 0, height = 0;
};

Size room_box(const MapRoom& r) {
  size_t widest = std::max(r.name.size(), std::to_string(r.virt).size() + 2);
  for (const std::string& l : r.resets) widest = std::max(widest, l.size());
  return {std::max(0.75, 0.09 * static_cast<double>(widest) + 0.25),
          std::max(0.5, 0.19 * static_cast<double>(r.resets.size() + 2) + 0.15)};
}

std::vector<std::string> stub_lines(const MapExit& e) {
  return {"to " + e.stub, "(" + e.stub_note + ")"};
}

// A two-way exit names both directions, joined by a hyphen. The key is given only for a locked
// door, and -1 means there is none.
std::vector<std::string> exit_lines(const MapExit& e) {
  std::string first = kDirectionWords[e.dir];
  if (e.back_dir >= 0) first += "-" + std::string(kDirectionWords[e.back_dir]);
  if (!e.door) return {first};
  std::string door = "door";
  if (!e.door_state.empty()) door += " (" + e.door_state + ")";
  if (strcasecmp(e.door_state.c_str(), "locked") == 0 && e.key != -1)
    door += ", key " + std::to_string(e.key);
  return {first, door};
}

Size small_text(const std::vector<std::string>& lines) {
  size_t widest = 0;
  for (const std::string& l : lines) widest = std::max(widest, l.size());
  return {0.075 * static_cast<double>(widest) + 0.1,
          0.16 * static_cast<double>(lines.size()) + 0.1};
}

// The grid's spacing, in inches: the largest box and, between boxes, the
// largest exit label.
struct Grid {
  double column = 2.6, row = 1.4;
  CellShape shape;
};

// Starts from minimum sizes, so that an empty map still gives a usable grid. With a largest box of
// 2.05 x 0.53 and labels at their minimum, a column is 2.05 + 1.1 + 0.3 = 3.45 inches and a row
// 0.53 + 0.5 + 0.4 = 1.43.
Grid grid_for(const std::vector<ZoneMap>& maps) {
  Size box{0.75, 0.5}, label{1.1, 0.5};
  auto widen = [](Size& s, Size by) {
    s.width = std::max(s.width, by.width);
    s.height = std::max(s.height, by.height);
  };
  for (const ZoneMap& m : maps) {
    for (const MapRoom& r : m.rooms) widen(box, room_box(r));
    for (const MapExit& e : m.exits) {
      if (e.other_zone) widen(box, small_text(stub_lines(e)));
      widen(label, small_text(exit_lines(e)));
    }
  }
  Grid g;
  g.column = std::max(g.column, box.width + label.width + 0.3);
  g.row = std::max(g.row, box.height + label.height + 0.4);
  // Both box shares stay below one, because a column and a row exceed the box by at least the
  // label and the margin.
  g.shape = {g.column / g.row, box.width / g.column, box.height / g.row};
  return g;
}

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    // A backslash is escaped too, so that one in a room's name is drawn as itself and does not
    // start a DOT escape.
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  return out + "\"";
}

std::string room_id(int16_t v) {
  return quoted("r" + std::to_string(v));
}

// A place on the drawing, in points.
struct Spot {
  double x, y;
};

std::string coordinates(Spot s) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f,%.2f", s.x, s.y);
  return buf;
}

// The trailing exclamation mark is Graphviz's sign for a node that must stay where it is.
std::string pinned(Spot s) {
  return "\"" + coordinates(s) + "!\"";
}

// An escaped label of centred lines.
std::string centred_label(const std::vector<std::string>& lines) {
  std::string label;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string q = quoted(lines[i]);
    // Lines are escaped one by one and stripped of their quotes before joining; quoting the joined
    // text would double the backslash of the line break itself.
    label += (i > 0 ? "\\n" : "") + q.substr(1, q.size() - 2);
  }
  return "\"" + label + "\"";
}

// An escaped label: the name and number centred, the reset lines left-aligned.
std::string room_label(const MapRoom& r) {
  std::string label = centred_label({r.name, "[" + std::to_string(r.virt) + "]"});
  // Reopens the finished label by dropping its closing quote, which the return puts back.
  label.pop_back();
  if (!r.resets.empty()) {
    label += "\\n";
    for (const std::string& line : r.resets) {
      const std::string l = quoted(line);
      // In DOT this escape ends a line and left-aligns the text before it, so it follows each
      // reset line. The centred lines above must therefore be closed with their own break first.
      label += l.substr(1, l.size() - 2) + "\\l";
    }
  }
  return label + "\"";
}

std::string exit_attributes(const MapExit& e) {
  std::vector<std::string> a;
  const bool locked = strcasecmp(e.door_state.c_str(), "locked") == 0;
  if (e.door) {
    a.push_back(locked ? "color=\"#b22222\", fontcolor=\"#b22222\", style=bold, penwidth=2.5"
                : strcasecmp(e.door_state.c_str(), "closed") == 0
                    ? "color=\"#8b4513\", fontcolor=\"#8b4513\", style=\"bold,dashed\", penwidth=2"
                    : "color=\"#8b4513\", fontcolor=\"#8b4513\", style=bold, penwidth=2");
    a.push_back(std::string("class=\"door") + (locked ? " locked" : "") + "\"");
  } else if (e.dir >= 4) {
    a.push_back("color=\"#4682b4\", fontcolor=\"#4682b4\"");
  }
  // Overrides the graph-wide dir=none: only an exit with no way back gets an arrowhead.
  if (e.back_dir < 0) a.push_back("dir=forward");
  std::string label;
  for (const std::string& l : exit_lines(e)) label += (label.empty() ? "" : "\\n") + l;
  a.push_back("label=\"" + label + "\"");
  std::string out;
  for (const std::string& s : a) out += (out.empty() ? "" : ", ") + s;
  return out;
}

// Appends one zone to the shared output. It keeps references to the map, layout and grid, so these
// must outlive it.
class ZoneWriter {
 public:
  ZoneWriter(std::string& out, const ZoneMap& m, const ZoneLayout& l, const Grid& g, Cell corner)
      : out_(out), m_(m), g_(g), l_(l), corner_(corner) {}

  void write() {
    out_ += "  // zone " + std::to_string(m_.virt) + "\n";
    out_ += "  " + quoted("z" + std::to_string(m_.virt)) +
            " [shape=plaintext, style=\"\", fontsize=16, label=" +
            quoted("Zone " + std::to_string(m_.virt) + ": " + m_.name) + ", pos=" +
            pinned(at(Point{(l_.size.columns - 1) / 2.0, static_cast<double>(l_.size.rows)})) +
            "];\n";
    for (size_t i = 0; i < m_.rooms.size(); ++i)
      out_ += "  " + room_id(m_.rooms[i].virt) + " [label=" + room_label(m_.rooms[i]) +
              ", pos=" + pinned(at(l_.rooms[i])) + "];\n";
    for (size_t i = 0; i < m_.exits.size(); ++i) write_exit(i);
  }

 private:
  // The corner is the zone's top row, while layout rows count up from 0, hence the subtraction of
  // the row count. In a zone of 3 rows with its corner at row 0, the title (row 3) lands on row 0
  // and the top rooms (row 2) on row -1.
  Spot at(Point p) const {
    return {(p.x + corner_.x) * g_.column * kPointsPerInch,
            (p.y + corner_.y - l_.size.rows) * g_.row * kPointsPerInch};
  }
  Spot at(Cell c) const { return at(Point{static_cast<double>(c.x), static_cast<double>(c.y)}); }

  // Half the height of what the exit's end stands on, in points.
  double half_height(int16_t room) const {
    for (const MapRoom& r : m_.rooms)
      if (r.virt == room) return room_box(r).height * kPointsPerInch / 2;
    return 0;
  }

  void write_exit(size_t i) {
    const MapExit& e = m_.exits[i];
    std::string to = room_id(e.to);
    double to_half = half_height(e.to);
    if (e.other_zone) {
      // A stub has no room number of its own here, so its id is made from the room it leaves and
      // the direction.
      to = quoted("s" + std::to_string(e.from) + "_" + std::to_string(e.dir));
      to_half = small_text(stub_lines(e)).height * kPointsPerInch / 2;
      out_ += "  " + to + " [shape=plaintext, style=\"\", fontsize=9, class=stub, label=" +
              centred_label(stub_lines(e)) + ", pos=" + pinned(at(l_.stubs[i])) + "];\n";
    }
    // The dotted style comes after the door's attributes because the later of two equal attributes
    // holds in DOT.
    out_ += "  " + room_id(e.from) + " -> " + to + " [" + exit_attributes(e) +
            (e.other_zone ? ", style=dotted" : "") + route(i, half_height(e.from), to_half) +
            "];\n";
  }

  // The line through the bends, from the edge of one end's box to the other's
  // (the first and last legs run up or down); "" for a straight line.
  std::string route(size_t i, double from_half, double to_half) const {
    const std::vector<Point>& bends = l_.routes[i];
    if (bends.empty()) return "";
    std::vector<Spot> s;
    for (const Point& p : bends) s.push_back(at(p));
    auto toward = [](double from, double to) { return to > from ? 1.0 : -1.0; };
    // Moves the start from the room's centre to its top or bottom edge. This needs at least two
    // bends, and a first leg that runs vertically.
    s.front().y += toward(s[0].y, s[1].y) * from_half;
    const double in = toward(s[s.size() - 2].y, s.back().y);
    s.back().y -= in * to_half;
    std::string arrow;
    if (m_.exits[i].back_dir < 0) {
      // The tip touches the box and the curve stops short of it; Graphviz draws the head between
      // the two.
      arrow = "e," + coordinates(s.back()) + " ";
      s.back().y -= in * 10;  // the arrowhead's length
    }
    std::string points = coordinates(s[0]);
    // A Bezier curve takes three more points for each leg. Repeating the leg's ends as control
    // points keeps it straight, so 4 bends give 1 + 3 * 3 = 10 points.
    for (size_t k = 1; k < s.size(); ++k)
      points += " " + coordinates(s[k - 1]) + " " + coordinates(s[k]) + " " + coordinates(s[k]);
    // The label at the middle of the longest leg.
    size_t longest = 1;
    // Legs run along one axis, so the sum of both differences is the length.
    auto length = [&](size_t k) {
      return std::abs(s[k].x - s[k - 1].x) + std::abs(s[k].y - s[k - 1].y);
    };
    for (size_t k = 2; k < s.size(); ++k)
      if (length(k) > length(longest)) longest = k;
    const Spot mid{(s[longest].x + s[longest - 1].x) / 2, (s[longest].y + s[longest - 1].y) / 2};
    return ", pos=\"" + arrow + points + "\", lp=\"" + coordinates(mid) + "\"";
  }

  std::string& out_;
  const ZoneMap& m_;
  const Grid& g_;
  const ZoneLayout& l_;
  Cell corner_;  // the zone's first column, and the row of its title
};

}  // namespace

std::string map_dot(const std::vector<ZoneMap>& maps) {
  std::string out =
      "digraph world {\n"
      "  graph [layout=nop2, splines=false, outputorder=edgesfirst, fontname=\"Helvetica\"];\n"
      "  node [shape=box, style=\"rounded,filled\", fillcolor=\"#f8f4e8\", fontname=\"Helvetica\","
      " fontsize=11];\n"
      "  edge [dir=none, fontname=\"Helvetica\", fontsize=9];\n";
  const Grid g = grid_for(maps);
  // Zones packed as a zone's parts are, each under its title.
  std::vector<ZoneLayout> layouts;
  std::vector<Extent> sizes;
  for (const ZoneMap& m : maps) {
    layouts.push_back(lay_out(m, g.shape));
    // One row more than the layout uses, kept for the title.
    sizes.push_back({layouts.back().size.columns, layouts.back().size.rows + 1});
  }
  const Packing zones = pack(sizes, g.shape);
  for (size_t i = 0; i < maps.size(); ++i)
    ZoneWriter(out, maps[i], layouts[i], g, zones.corner[i]).write();
  return out + "}\n";
}
