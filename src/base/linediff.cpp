// The shortest edit between two lists of lines (the greedy algorithm of
// Myers, "An O(ND) difference algorithm"), and its unified diff.
#include "linediff.h"

#include <algorithm>
#include <cstdio>

namespace {

enum class Op { kSame, kRemove, kAdd };

// The edit from `a` to `b`, in order: every line of `a` kept or removed,
// every line of `b` kept or added. Lines alike at both ends are kept first;
// the search keeps, per step d, only the furthest points of diagonals -d..d,
// so that its memory grows with the square of the differences alone.
std::vector<Op> shortest_edit(const std::vector<std::string_view>& a,
                              const std::vector<std::string_view>& b) {
  size_t head = 0, tail = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  while (tail < a.size() - head && tail < b.size() - head &&
         a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
    ++tail;
  const long n = static_cast<long>(a.size() - head - tail);
  const long m = static_cast<long>(b.size() - head - tail);
  auto same = [&](long x, long y) {
    return a[head + static_cast<size_t>(x)] == b[head + static_cast<size_t>(y)];
  };
  // trace[d][k + d]: the furthest x on diagonal k after step d.
  std::vector<std::vector<long>> trace;
  auto at = [&trace](long d, long k) {
    return trace[static_cast<size_t>(d)][static_cast<size_t>(k + d)];
  };
  long found = -1;
  for (long d = 0; found < 0; ++d) {
    trace.emplace_back(static_cast<size_t>(2 * d + 1));
    for (long k = -d; k <= d; k += 2) {
      long x = 0;
      if (d > 0) {
        const bool down = k == -d || (k != d && at(d - 1, k - 1) < at(d - 1, k + 1));
        x = down ? at(d - 1, k + 1) : at(d - 1, k - 1) + 1;
      }
      long y = x - k;
      while (x < n && y < m && same(x, y)) ++x, ++y;
      trace.back()[static_cast<size_t>(k + d)] = x;
      if (x >= n && y >= m) found = d;
    }
  }
  std::vector<Op> ops(tail, Op::kSame);
  long x = n, y = m;
  for (long d = found; d > 0; --d) {
    const long k = x - y;
    const bool down = k == -d || (k != d && at(d - 1, k - 1) < at(d - 1, k + 1));
    const long pk = down ? k + 1 : k - 1;
    const long px = at(d - 1, pk), py = px - pk;
    while (x > px + (down ? 0 : 1) && y > py + (down ? 1 : 0)) {
      ops.push_back(Op::kSame);
      --x, --y;
    }
    ops.push_back(down ? Op::kAdd : Op::kRemove);
    x = px, y = py;
  }
  for (; x > 0 && y > 0; --x, --y) ops.push_back(Op::kSame);
  ops.insert(ops.end(), head, Op::kSame);
  std::reverse(ops.begin(), ops.end());
  return ops;
}

}  // namespace

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

LineChanges count_changes(const std::vector<std::string_view>& a,
                          const std::vector<std::string_view>& b) {
  LineChanges c;
  for (Op op : shortest_edit(a, b)) {
    c.removed += op == Op::kRemove;
    c.added += op == Op::kAdd;
  }
  return c;
}

std::string unified_hunks(const std::vector<std::string_view>& a,
                          const std::vector<std::string_view>& b) {
  constexpr size_t kContext = 3;
  const std::vector<Op> ops = shortest_edit(a, b);
  std::string out;
  size_t i = 0;
  while (i < ops.size()) {
    if (ops[i] == Op::kSame) {
      ++i;
      continue;
    }
    // A hunk: from kContext lines before this change to kContext lines after
    // the last change that lies within twice that of the one before it.
    size_t start = i >= kContext ? i - kContext : 0;
    while (start < i && ops[start] != Op::kSame) ++start;
    size_t end = i;
    for (size_t same = 0; end < ops.size() && same <= 2 * kContext; ++end)
      same = ops[end] == Op::kSame ? same + 1 : 0;
    while (end > i && ops[end - 1] == Op::kSame) --end;
    end = std::min(ops.size(), end + kContext);
    // Where the hunk begins in each text.
    size_t ai = 0, bi = 0;
    for (size_t k = 0; k < start; ++k) {
      ai += ops[k] != Op::kAdd;
      bi += ops[k] != Op::kRemove;
    }
    std::string body;
    size_t a_count = 0, b_count = 0;
    for (size_t k = start; k < end; ++k) {
      if (ops[k] == Op::kAdd) {
        body += "+" + std::string(b[bi + b_count++]) + "\n";
      } else if (ops[k] == Op::kRemove) {
        body += "-" + std::string(a[ai + a_count++]) + "\n";
      } else {
        body += " " + std::string(a[ai + a_count++]) + "\n";
        ++b_count;
      }
    }
    char head[64];
    std::snprintf(head, sizeof head, "@@ -%zu,%zu +%zu,%zu @@\n", a_count ? ai + 1 : ai, a_count,
                  b_count ? bi + 1 : bi, b_count);
    out += head + body;
    i = end;
  }
  return out;
}
