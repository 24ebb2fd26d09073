// Maps in Graphviz's DOT language. Rooms the compass placed are pinned to
// their grid places; neato lays out the rest around them.
#include <strings.h>

#include <algorithm>
#include <cstdio>

#include "map/render.h"

namespace {

// The grid's spacing, in inches: room enough between the largest labels for
// the exits' own labels.
struct Grid {
  double column = 2.6, row = 1.4;
};

Grid grid_for(const std::vector<ZoneMap>& maps) {
  Grid g;
  for (const ZoneMap& m : maps)
    for (const MapRoom& r : m.rooms) {
      size_t widest = r.name.size();
      for (const std::string& l : r.resets) widest = std::max(widest, l.size());
      // About what an 11-point label takes: 0.09 in a character, 0.19 a line.
      g.column = std::max(g.column, 0.09 * static_cast<double>(widest) + 1.4);
      g.row = std::max(g.row, 0.19 * static_cast<double>(r.resets.size() + 2) + 1.0);
    }
  return g;
}

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  return out + "\"";
}

std::string room_id(int16_t v) {
  return quoted("r" + std::to_string(v));
}

std::string pos(const Grid& g, double x, double y) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "\"%.2f,%.2f!\"", x * g.column, y * g.row);
  return buf;
}

// An escaped label: the name and number centred, the reset lines left-aligned.
std::string room_label(const MapRoom& r) {
  std::string q = quoted(r.name);
  std::string label = q.substr(0, q.size() - 1) + "\\n[" + std::to_string(r.virt) + "]";
  if (!r.resets.empty()) {
    label += "\\n";
    for (const std::string& line : r.resets) {
      std::string l = quoted(line);
      label += l.substr(1, l.size() - 2) + "\\l";
    }
  }
  return label + "\"";
}

std::string exit_attributes(const MapExit& e) {
  std::string label = kDirectionWords[e.dir];
  if (e.back_dir >= 0) label += "-" + std::string(kDirectionWords[e.back_dir]);
  std::vector<std::string> a;
  const bool locked = strcasecmp(e.door_state.c_str(), "locked") == 0;
  if (e.door) {
    label += "\\ndoor";
    if (!e.door_state.empty()) label += " (" + e.door_state + ")";
    if (locked && e.key != -1) label += ", key " + std::to_string(e.key);
    a.push_back(locked ? "color=\"#b22222\", fontcolor=\"#b22222\", style=bold, penwidth=2.5"
                : strcasecmp(e.door_state.c_str(), "closed") == 0
                    ? "color=\"#8b4513\", fontcolor=\"#8b4513\", style=\"bold,dashed\", penwidth=2"
                    : "color=\"#8b4513\", fontcolor=\"#8b4513\", style=bold, penwidth=2");
    a.push_back(std::string("class=\"door") + (locked ? " locked" : "") + "\"");
  } else if (e.dir >= 4) {
    a.push_back("color=\"#4682b4\", fontcolor=\"#4682b4\"");
  }
  if (e.back_dir < 0) a.push_back("dir=forward");
  a.push_back("label=\"" + label + "\"");
  std::string out;
  for (const std::string& s : a) out += (out.empty() ? "" : ", ") + s;
  return out;
}

// Where a stub stands: half a cell from its room, the way its exit leads.
constexpr double kStubX[kDirections] = {0, 0.5, 0, -0.5, 0.3, -0.3};
constexpr double kStubY[kDirections] = {0.5, 0, -0.5, 0, 0.3, -0.3};

// Zone after zone downwards, `shift` rows moving this one into its place.
void write_zone(std::string& out, const ZoneMap& m, const Grid& g, int shift) {
  out += "  // zone " + std::to_string(m.virt) + "\n";
  int top = 0;
  for (const MapRoom& r : m.rooms)
    if (r.placed) top = std::max(top, r.y);
  out += "  " + quoted("z" + std::to_string(m.virt)) +
         " [shape=plaintext, style=\"\", fontsize=16, label=" +
         quoted("Zone " + std::to_string(m.virt) + ": " + m.name) +
         ", pos=" + pos(g, 0, top + 1 + shift) + "];\n";
  for (const MapRoom& r : m.rooms) {
    out += "  " + room_id(r.virt) + " [label=" + room_label(r);
    if (r.placed) out += ", pos=" + pos(g, r.x, r.y + shift);
    out += "];\n";
  }
  for (const MapExit& e : m.exits) {
    std::string to = room_id(e.to);
    if (e.other_zone) {
      to = quoted("s" + std::to_string(e.from) + "_" + std::to_string(e.dir));
      out += "  " + to + " [shape=plaintext, style=\"\", fontsize=9, class=stub, label=" +
             quoted("to " + e.stub);
      auto from = std::find_if(m.rooms.begin(), m.rooms.end(),
                               [&e](const MapRoom& r) { return r.virt == e.from; });
      if (from != m.rooms.end() && from->placed)
        out += ", pos=" + pos(g, from->x + kStubX[e.dir], from->y + kStubY[e.dir] + shift);
      out += "];\n";
    }
    out += "  " + room_id(e.from) + " -> " + to + " [" + exit_attributes(e) +
           (e.other_zone ? ", style=dotted" : "") + "];\n";
  }
}

}  // namespace

std::string map_dot(const std::vector<ZoneMap>& maps) {
  std::string out =
      "digraph world {\n"
      "  graph [layout=neato, overlap=true, splines=false, outputorder=edgesfirst,"
      " fontname=\"Helvetica\"];\n"
      "  node [shape=box, style=\"rounded,filled\", fillcolor=\"#f8f4e8\", fontname=\"Helvetica\","
      " fontsize=11];\n"
      "  edge [dir=none, fontname=\"Helvetica\", fontsize=9];\n";
  const Grid g = grid_for(maps);
  int next_top = 0;  // the row the next zone's top row takes
  for (const ZoneMap& m : maps) {
    int top = 0, bottom = 0;
    for (const MapRoom& r : m.rooms)
      if (r.placed) top = std::max(top, r.y), bottom = std::min(bottom, r.y);
    write_zone(out, m, g, next_top - top);
    next_top += bottom - top - 3;
  }
  return out + "}\n";
}
