// Where a zone's map puts its rooms, its stubs and the lines of its exits.
#pragma once

#include <vector>

#include "zonemap.h"

struct Cell {
  int x = 0, y = 0;  // column (east is +) and row (north is +)
  auto operator<=>(const Cell&) const = default;
};

// A place in cells: a cell's centre is its column and row; halves are the
// gaps between cells, which no room or stub covers.
struct Point {
  double x = 0, y = 0;
};

// The shape of a cell: how wide it is for its height, and how much of it
// the largest room takes, both ways (each less than one).
struct CellShape {
  double width_per_height = 1;
  double box_width = 0.5, box_height = 0.5;
};

struct Extent {
  int columns = 0, rows = 0;
};

struct ZoneLayout {
  std::vector<Cell> rooms;  // for each room of the map
  std::vector<Cell> stubs;  // for each exit; only those out of the zone have one
  // For each exit, the bends of its line from the centre of its room to the
  // centre of the other end, through the gaps between cells; empty where a
  // straight line passes no other room or stub.
  std::vector<std::vector<Point>> routes;
  Extent size;  // every cell is within [0, columns) x [0, rows)
};

// Lays out the map one cell a room or stub, exits joining neighbours where
// the compass puts them and the zone, with its parts that no exit joins
// packed beside each other, no more than 3 : 1 wide or tall.
ZoneLayout lay_out(const ZoneMap& map, const CellShape& shape);

// Where rectangles of `sizes` go, packed in rows largest first, a cell
// apart, the whole nearest a screen's shape: the lowest column and highest
// row of each, the top row 0 and rows below it negative.
struct Packing {
  std::vector<Cell> corner;
  Extent size;
};
Packing pack(const std::vector<Extent>& sizes, const CellShape& shape);
