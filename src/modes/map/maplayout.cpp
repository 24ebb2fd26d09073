// A zone's map on a grid of cells: the compass first, then a part wider or
// taller than 3 : 1 folded into strips, and the parts packed together.
#include "maplayout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <queue>
#include <tuple>

#include "directions.h"

namespace {

// The widest (or tallest) a part of a zone may come out before it is folded,
// leaving room for the zone's title and the stubs' labels under 3 : 1.
constexpr double kMostStretched = 2.8;
// The shape the packed parts of a zone come nearest to: a screen's.
constexpr double kAimedRatio = 1.5;

constexpr int kStepX[kDirections] = {0, 1, 0, -1, 1, -1};
constexpr int kStepY[kDirections] = {1, 0, -1, 0, 1, -1};

// The nodes are the rooms, then the stubs; a link leads from one to a
// neighbour, the way the exit between them goes.
struct Link {
  size_t to;
  int dir;   // where `to` lies, as an exit's direction
  int rank;  // compass neighbours are placed first, then up and down, then stubs
  auto operator<=>(const Link&) const = default;
};

// After every other link: a compass neighbour whose place was taken.
constexpr int kDeferred = 3;

struct Graph {
  std::vector<std::vector<Link>> links;
  std::vector<size_t> ends_of_exit[2];  // each exit's two nodes; SIZE_MAX: not drawn between two
};

Graph graph_of(const ZoneMap& map) {
  Graph g;
  std::map<int16_t, size_t> index;
  for (size_t i = 0; i < map.rooms.size(); ++i) index.emplace(map.rooms[i].virt, i);
  size_t stubs = 0;
  for (const MapExit& e : map.exits) stubs += e.other_zone;
  g.links.resize(map.rooms.size() + stubs);
  size_t next_stub = map.rooms.size();
  for (const MapExit& e : map.exits) {
    const auto from = index.find(e.from);
    const auto to = e.other_zone ? index.end() : index.find(e.to);
    size_t a = SIZE_MAX, b = SIZE_MAX;
    if (from != index.end()) a = from->second;
    if (e.other_zone) b = next_stub++;
    if (to != index.end()) b = to->second;
    g.ends_of_exit[0].push_back(a);
    g.ends_of_exit[1].push_back(b);
    if (a == SIZE_MAX || b == SIZE_MAX || a == b) continue;
    const int rank = e.other_zone ? 2 : e.dir < 4 ? 0 : 1;
    const int back = e.back_dir >= 0 ? e.back_dir : kReverseDirection[e.dir];
    g.links[a].push_back({b, e.dir, rank});
    g.links[b].push_back({a, back, rank});
  }
  return g;
}

long distance2(Cell a, Cell b) {
  const long dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

// One connected part, grown from its first node.
struct Part {
  std::vector<size_t> nodes;
  std::vector<Cell> cells;  // of `nodes`, the lowest column and row 0
  int columns = 0, rows = 0;
};

class Grower {
 public:
  explicit Grower(const Graph& g) : g_(g), at_(g.links.size()), placed_(g.links.size()) {}

  Part grow(size_t start) {
    using Step = std::tuple<int, size_t, size_t, Link>;  // rank, order, from, link
    std::priority_queue<Step, std::vector<Step>, std::greater<>> todo;
    size_t order = 0;
    auto place = [&](size_t node, Cell c) {
      placed_[node] = true;
      at_[node] = c;
      taken_.emplace(c, node);
      nodes_.push_back(node);
      low_ = {std::min(low_.x, c.x), std::min(low_.y, c.y)};
      high_ = {std::max(high_.x, c.x), std::max(high_.y, c.y)};
      for (const Link& l : g_.links[node]) todo.emplace(l.rank, order++, node, l);
    };
    low_ = high_ = {0, 0};
    place(start, {0, 0});
    while (!todo.empty()) {
      const auto [rank, seq, from, link] = todo.top();
      todo.pop();
      if (placed_[link.to]) continue;
      const Cell f = at_[from];
      const Cell want{f.x + kStepX[link.dir], f.y + kStepY[link.dir]};
      // A compass neighbour whose place is taken waits: another of its
      // neighbours may yet place it, and only it stands off the grid.
      if (rank == 0 && !allowed(want)) {
        todo.emplace(kDeferred, seq, from, link);
        continue;
      }
      place(link.to, choose(f, want, rank != 1 && rank != 2));
    }
    Part p;
    p.nodes = nodes_;
    for (size_t n : nodes_) p.cells.push_back({at_[n].x - low_.x, at_[n].y - low_.y});
    p.columns = high_.x - low_.x + 1;
    p.rows = high_.y - low_.y + 1;
    return p;
  }

 private:
  bool allowed(Cell c) const { return !taken_.count(c); }

  bool inside(Cell c) const {
    return c.x >= low_.x && c.x <= high_.x && c.y >= low_.y && c.y <= high_.y;
  }

  // The wanted cell, else the free one beside `from` nearest it (a short
  // line), else the nearest free one. Up, down and a stub (not `compass`)
  // first take a free cell beside `from` that leaves the part no larger.
  Cell choose(Cell from, Cell want, bool compass) const {
    std::optional<Cell> best;
    if (!compass) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const Cell c{from.x + dx, from.y + dy};
          if (allowed(c) && inside(c) && (!best || distance2(c, want) < distance2(*best, want)))
            best = c;
        }
      if (best) return *best;
    }
    if (allowed(want)) return want;
    auto consider = [&](Cell c) {
      if (!allowed(c)) return;
      if (!best || std::pair(distance2(c, want), distance2(c, from)) <
                       std::pair(distance2(*best, want), distance2(*best, from)))
        best = c;
    };
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) consider({from.x + dx, from.y + dy});
    for (int r = 1; !best; ++r)
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
          if (std::max(std::abs(dx), std::abs(dy)) == r) consider({want.x + dx, want.y + dy});
    return *best;
  }

  const Graph& g_;
  std::vector<Cell> at_;
  std::vector<bool> placed_;
  std::map<Cell, size_t> taken_;
  std::vector<size_t> nodes_;
  Cell low_, high_;
};

// How much wider than tall `columns` x `rows` cells are drawn, under a row
// for the zone's title.
double ratio(const CellShape& s, int columns, int rows) {
  return (columns - 1 + s.box_width) * s.width_per_height / (rows + s.box_height);
}

// A part cut across its long side into strips, set one after the other
// across it: a wide one's strips one below the other, a tall one's side by
// side. Inside a strip the compass holds; an exit across a cut runs around.
class Folder {
 public:
  Folder(const Graph& g, const Part& p, bool wide) : p_(p), wide_(wide) {
    length_ = wide ? p.columns : p.rows;
    breadth_ = wide ? p.rows : p.columns;
    // How many exits each cut would cross, the cut before position b at b.
    std::vector<int> change(static_cast<size_t>(length_) + 2);
    std::map<size_t, int> along_of;
    for (size_t i = 0; i < p.nodes.size(); ++i) along_of[p.nodes[i]] = along(p.cells[i]);
    for (size_t n : p.nodes)
      for (const Link& l : g.links[n]) {
        const int a = along_of[n], b = along_of[l.to];
        ++change[static_cast<size_t>(std::min(a, b) + 1)];
        --change[static_cast<size_t>(std::max(a, b) + 1)];
      }
    crossing_.resize(change.size());
    for (size_t b = 1; b < change.size(); ++b) crossing_[b] = crossing_[b - 1] + change[b];
  }

  int length() const { return length_; }

  Part folded(int strips) const {
    // Each cut near its even share, where it crosses the fewest exits.
    std::vector<int> cuts;
    const int slack = std::max(0, length_ / (4 * strips));
    for (int j = 1; j < strips; ++j) {
      const int even = j * length_ / strips;
      int best = -1;
      for (int b = std::max(even - slack, cuts.empty() ? 1 : cuts.back() + 1);
           b <= std::min(even + slack, length_ - 1); ++b)
        if (best < 0 || std::pair(crossing_[static_cast<size_t>(b)], std::abs(b - even)) <
                            std::pair(crossing_[static_cast<size_t>(best)], std::abs(best - even)))
          best = b;
      if (best > 0) cuts.push_back(best);
    }
    const int count = static_cast<int>(cuts.size()) + 1;
    int longest = 0;
    for (int s = 0; s < count; ++s) longest = std::max(longest, end(cuts, s) - start(cuts, s));
    const int across_all = count * breadth_ + count - 1;
    Part f = p_;
    for (Cell& c : f.cells) {
      const int s =
          static_cast<int>(std::upper_bound(cuts.begin(), cuts.end(), along(c)) - cuts.begin());
      const int a = along(c) - start(cuts, s), b = across(c) + s * (breadth_ + 1);
      c = wide_ ? Cell{a, across_all - 1 - b} : Cell{b, longest - 1 - a};
    }
    f.columns = wide_ ? longest : across_all;
    f.rows = wide_ ? across_all : longest;
    return f;
  }

 private:
  // Along the long side from the west (a tall part: the north), and across
  // it from the north (the west).
  int along(Cell c) const { return wide_ ? c.x : p_.rows - 1 - c.y; }
  int across(Cell c) const { return wide_ ? p_.rows - 1 - c.y : c.x; }
  static int start(const std::vector<int>& cuts, int s) {
    return s == 0 ? 0 : cuts[static_cast<size_t>(s - 1)];
  }
  int end(const std::vector<int>& cuts, int s) const {
    return s == static_cast<int>(cuts.size()) ? length_ : cuts[static_cast<size_t>(s)];
  }

  const Part& p_;
  bool wide_;
  int length_, breadth_;
  std::vector<int> crossing_;  // at each cut position
};

// The part holding `start`, folded into as few strips as bring it within
// kMostStretched.
Part fitted_part(const Graph& g, size_t start, const CellShape& shape) {
  Part p = Grower(g).grow(start);
  auto stretch = [&](const Part& f) { return std::abs(std::log(ratio(shape, f.columns, f.rows))); };
  if (stretch(p) <= std::log(kMostStretched)) return p;
  const Folder folder(g, p, ratio(shape, p.columns, p.rows) > 1);
  Part best = p;
  for (int strips = 2; strips <= folder.length(); ++strips) {
    Part f = folder.folded(strips);
    if (stretch(f) < stretch(best)) best = std::move(f);
    if (stretch(best) <= std::log(kMostStretched)) break;
  }
  return best;
}

// Rectangles in rows of at most `width` columns, from the top down, a cell apart.
Packing shelves(const std::vector<Extent>& sizes, const std::vector<size_t>& order, int width) {
  Packing k;
  k.corner.resize(sizes.size());
  int x = 0, top = 0, shelf_rows = 0;
  for (size_t i : order) {
    const Extent& e = sizes[i];
    if (x > 0 && x + e.columns > width) {
      top -= shelf_rows + 1;
      x = shelf_rows = 0;
    }
    k.corner[i] = {x, top};
    x += e.columns + 1;
    shelf_rows = std::max(shelf_rows, e.rows);
    k.size.columns = std::max(k.size.columns, x - 1);
  }
  k.size.rows = shelf_rows - top;
  return k;
}

// Whether the segment from a to b crosses a box of `half` around `c`.
bool crosses(Point a, Point b, Point c, Point half) {
  // Clipped against the box's slabs, one axis after the other.
  double t0 = 0, t1 = 1;
  const double d[2] = {b.x - a.x, b.y - a.y};
  const double lo[2] = {c.x - half.x - a.x, c.y - half.y - a.y};
  const double hi[2] = {c.x + half.x - a.x, c.y + half.y - a.y};
  for (int k = 0; k < 2; ++k) {
    if (d[k] == 0) {
      if (lo[k] > 0 || hi[k] < 0) return false;
      continue;
    }
    double ta = lo[k] / d[k], tb = hi[k] / d[k];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  return true;
}

Point centre(Cell c) {
  return {static_cast<double>(c.x), static_cast<double>(c.y)};
}

bool straight_is_clear(Cell a, Cell b, const std::map<Cell, size_t>& taken, const CellShape& s) {
  // A little larger than the largest box: an estimate of it.
  const Point half{s.box_width / 2 + 0.05, s.box_height / 2 + 0.05};
  for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x)
    for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y) {
      const Cell c{x, y};
      if (c != a && c != b && taken.count(c) && crosses(centre(a), centre(b), centre(c), half))
        return false;
    }
  return true;
}

int sign(int v) {
  return (v > 0) - (v < 0);
}

// Out of a's cell into the gap beside it, along the gaps to the one beside
// b, and into b's cell; `lane` moves it off the gaps' middles, so that lines
// through the same gap run beside each other.
std::vector<Point> route(Cell a, Cell b, double lane) {
  const int sx = sign(b.x - a.x), sy = sign(b.y - a.y);
  const double leave = a.y + (sy != 0 ? sy : 1) * 0.5 + lane;
  const double enter = b.y - (sy != 0 ? sy : -1) * 0.5 + lane;
  const double gap = (sx != 0 ? b.x - sx * 0.5 : a.x + 0.5) + lane;
  const std::vector<Point> bends = {centre(a),    {centre(a).x, leave}, {gap, leave},
                                    {gap, enter}, {centre(b).x, enter}, centre(b)};
  std::vector<Point> out;
  for (const Point& p : bends) {
    if (!out.empty() && out.back().x == p.x && out.back().y == p.y) continue;
    // A bend in the middle of a straight run is none.
    if (out.size() >= 2) {
      const Point& q = out[out.size() - 2];
      const Point& r = out.back();
      if ((q.x == r.x && r.x == p.x) || (q.y == r.y && r.y == p.y)) out.pop_back();
    }
    out.push_back(p);
  }
  return out;
}

}  // namespace

Packing pack(const std::vector<Extent>& sizes, const CellShape& shape) {
  std::vector<size_t> order(sizes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return std::pair(sizes[a].rows, sizes[a].columns) > std::pair(sizes[b].rows, sizes[b].columns);
  });
  int widest = 0, all = 0;
  for (const Extent& e : sizes) widest = std::max(widest, e.columns), all += e.columns + 1;
  Packing best;
  double best_miss = INFINITY;
  for (int width = widest; width <= std::max(widest, all); ++width) {
    Packing k = shelves(sizes, order, width);
    // An empty zone's title alone is a cell.
    const double r = ratio(shape, std::max(1, k.size.columns), std::max(1, k.size.rows));
    // Within the most stretched shape before any nearer the aim outside it.
    const double miss = std::abs(std::log(r / kAimedRatio)) +
                        (std::abs(std::log(r)) > std::log(kMostStretched) ? 100 : 0);
    if (width == widest || miss < best_miss) best_miss = miss, best = std::move(k);
  }
  return best;
}

ZoneLayout lay_out(const ZoneMap& map, const CellShape& shape) {
  const Graph g = graph_of(map);
  std::vector<Part> parts;
  std::vector<bool> done(g.links.size());
  for (size_t start = 0; start < g.links.size(); ++start) {
    if (done[start]) continue;
    parts.push_back(fitted_part(g, start, shape));
    for (size_t n : parts.back().nodes) done[n] = true;
  }
  std::vector<Extent> sizes;
  for (const Part& p : parts) sizes.push_back({p.columns, p.rows});
  const Packing k = pack(sizes, shape);
  std::vector<Cell> at(g.links.size());
  std::map<Cell, size_t> taken;
  for (size_t i = 0; i < parts.size(); ++i) {
    const Part& p = parts[i];
    for (size_t j = 0; j < p.nodes.size(); ++j) {
      // Each part's top row at its corner's row, and all rows from 0 up.
      const Cell c{k.corner[i].x + p.cells[j].x,
                   k.corner[i].y - (p.rows - 1 - p.cells[j].y) + k.size.rows - 1};
      at[p.nodes[j]] = c;
      taken.emplace(c, p.nodes[j]);
    }
  }
  ZoneLayout l;
  l.size = k.size;
  l.rooms.assign(at.begin(), at.begin() + static_cast<std::ptrdiff_t>(map.rooms.size()));
  l.stubs.resize(map.exits.size());
  l.routes.resize(map.exits.size());
  // Well inside the gaps, however large the boxes: a gap is at least 1.4
  // inches of a cell's at most a few.
  static constexpr double kLanes[] = {0, 0.08, -0.08};
  size_t routed = 0;
  for (size_t e = 0; e < map.exits.size(); ++e) {
    const size_t a = g.ends_of_exit[0][e], b = g.ends_of_exit[1][e];
    if (map.exits[e].other_zone && b != SIZE_MAX) l.stubs[e] = at[b];
    if (a == SIZE_MAX || b == SIZE_MAX || a == b) continue;
    if (straight_is_clear(at[a], at[b], taken, shape)) continue;
    l.routes[e] = route(at[a], at[b], kLanes[routed++ % std::size(kLanes)]);
  }
  return l;
}
