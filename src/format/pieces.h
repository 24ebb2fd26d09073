// Work cut into pieces done at the same time: the records of a file,
// stretches of its text, the lines of the report.
#pragma once

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

#include "findings.h"

// The records (or characters, or lines) [begin, end) of a piece, what it
// found, and what else it gives.
template <class Result>
struct Piece {
  size_t begin = 0, end = 0;
  Findings found;
  Result result{};
};

// For pieces that give only findings.
struct NoResult {};

inline size_t cores() {
  return std::max(1u, std::thread::hardware_concurrency());
}

// How many pieces the work on `bytes` of text is cut into: enough to share
// it among the cores, large enough that each is worth handing out.
inline size_t pieces_for(size_t bytes) {
  constexpr size_t kPieceBytes = 1 << 20;
  return std::clamp<size_t>(bytes / kPieceBytes, 1, cores());
}

// Runs every task at the same time, on threads started once for the whole
// process (one fewer than the cores) and on the calling thread, which takes
// tasks while it waits for its own; so a task may run tasks of its own.
// Returns when all of them have ended.
void run_tasks(const std::vector<std::function<void()>>& tasks);

// Runs `work(piece)` on each piece of [0, count) at the same time; gives the
// pieces in their order.
template <class Result, class Work>
std::vector<Piece<Result>> run_pieces(size_t count, size_t pieces, Work work) {
  pieces = std::clamp<size_t>(pieces, 1, std::max<size_t>(count, 1));
  std::vector<Piece<Result>> all(pieces);
  if (pieces == 1) {
    // Work too small to share starts no threads: a session that scans one
    // block keeps to its own thread and its own memory.
    all[0].end = count;
    work(all[0]);
    return all;
  }
  std::vector<std::function<void()>> tasks;
  tasks.reserve(pieces);
  for (size_t i = 0; i < pieces; ++i) {
    all[i].begin = count * i / pieces;
    all[i].end = count * (i + 1) / pieces;
    tasks.emplace_back([&work, &piece = all[i]] { work(piece); });
  }
  run_tasks(tasks);
  return all;
}

// As run_pieces, then adds the pieces' findings to `out` in the pieces'
// order, as one thread would have found them; the results are the caller's
// to join, in the same order.
template <class Result, class Work>
std::vector<Piece<Result>> in_pieces(size_t count, size_t pieces, Findings& out, Work work) {
  std::vector<Piece<Result>> all = run_pieces<Result>(count, pieces, work);
  for (Piece<Result>& p : all) out.add(std::move(p.found));
  return all;
}
