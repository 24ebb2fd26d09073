// The records of a world file, found line by line.
#include "filelayout.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

#include "pieces.h"
#include "recordformat.h"

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The number of a "#N" line, when the line holds nothing else.
bool clean_number_line(std::string_view line, long long& value) {
  size_t i = 1;
  while (i < line.size() && is_blank(line[i])) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
  size_t digits = i;
  long long v = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
    if (v < 1000000000000LL) v = v * 10 + (line[i] - '0');
  if (i == digits) return false;
  while (i < line.size() && is_blank(line[i])) ++i;
  if (i != line.size()) return false;
  value = negative ? -v : v;
  return true;
}

bool only_white(std::string_view s, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i)
    if (!is_blank(s[i]) && s[i] != '\n') return false;
  return true;
}

// The line that begins at `at`, without its line end.
std::string_view line_at(std::string_view text, size_t at) {
  const size_t nl = text.find('\n', at);
  return text.substr(at, (nl == std::string_view::npos ? text.size() : nl) - at);
}

// A line that begins with # or $, and the number it holds alone, if any.
struct MarkLine {
  size_t at;
  bool number;
  long long value;
};

struct MarkLines {
  std::vector<MarkLine> hashes, dollars;
  std::vector<uint32_t> block_line_ends;  // of each whole block of kLineBlock
};

// The lines that begin with # and with $, found by the characters
// themselves (far fewer of them than lines), in pieces of the text at the
// same time, and the line ends of every block. Each piece is read a stretch
// at a time for all three, so that the text comes from memory once; each #
// line is read as it is found, while it is in the cache.
MarkLines marked_lines(std::string_view text) {
  constexpr size_t kStretch = 64 << 10;  // a multiple of kLineBlock
  const char* const data = text.data();
  auto lines_in = [data, text](size_t from, size_t to, char c, std::vector<MarkLine>& found) {
    for (size_t i = from; i < to; ++i) {
      const void* at = std::memchr(data + i, c, to - i);
      if (!at) break;
      i = static_cast<size_t>(static_cast<const char*>(at) - data);
      if (i > 0 && data[i - 1] != '\n') continue;
      MarkLine line{i, false, 0};
      if (c == '#') line.number = clean_number_line(line_at(text, i), line.value);
      found.push_back(line);
    }
  };
  const size_t stretches = (text.size() + kStretch - 1) / kStretch;
  const auto pieces =
      run_pieces<MarkLines>(stretches, pieces_for(text.size()), [&](Piece<MarkLines>& p) {
        for (size_t s = p.begin; s < p.end; ++s) {
          const size_t from = s * kStretch, to = std::min(text.size(), from + kStretch);
          lines_in(from, to, '#', p.result.hashes);
          lines_in(from, to, '$', p.result.dollars);
          for (size_t b = from; b + kLineBlock <= to; b += kLineBlock)
            p.result.block_line_ends.push_back(line_ends(data + b, kLineBlock));
        }
      });
  // Joined into lists of their whole size at once.
  auto joined = [&pieces](auto list) {
    size_t size = 0;
    for (const Piece<MarkLines>& p : pieces) size += (p.result.*list).size();
    std::remove_cvref_t<decltype(pieces[0].result.*list)> all;
    all.reserve(size);
    for (const Piece<MarkLines>& p : pieces)
      all.insert(all.end(), (p.result.*list).begin(), (p.result.*list).end());
    return all;
  };
  MarkLines all;
  all.hashes = joined(&MarkLines::hashes);
  all.dollars = joined(&MarkLines::dollars);
  all.block_line_ends = joined(&MarkLines::block_line_ends);
  return all;
}

}  // namespace

FileLayout scan_layout(const WorldText& t, Kind kind, Findings& out) {
  const std::string& path = t.path;
  const MarkLines marks = marked_lines(t.text);
  t.know_block_line_ends(marks.block_line_ends);
  const std::vector<MarkLine>& hashes = marks.hashes;
  const std::vector<MarkLine>& dollars = marks.dollars;
  FileLayout layout;
  size_t end = t.text.size();
  if (dollars.empty()) {
    out.error(path, t.line_count(), "no-dollar-line",
              "the file has no $ line after its end marker, and the session cannot index it;"
              " end the file with the line $~");
  } else {
    end = dollars.back().at;
    // A $ line with records after it stops the index there.
    for (size_t i = 0; i + 1 < dollars.size(); ++i)
      out.error(path, t.line_of(dollars[i].at), "text-dollar-line",
                "a line inside a text begins with $, and the session stops reading the file"
                " here; indent the line or begin it otherwise");
  }
  // The index counts every # line before the first $ line, the end marker too.
  const size_t counted =
      dollars.empty()
          ? hashes.size()
          : static_cast<size_t>(
                std::lower_bound(hashes.begin(), hashes.end(), dollars.front().at,
                                 [](const MarkLine& h, size_t at) { return h.at < at; }) -
                hashes.begin());
  if (counted > static_cast<size_t>(kMaxRecords) + 1)
    out.error(path, t.line_of(hashes[kMaxRecords].at), "too-many-records",
              "the file holds " + std::to_string(counted - 1) +
                  " records, more than an index can count (" + std::to_string(kMaxRecords) +
                  "): the session refuses to start on it; this is the first record past the"
                  " count");
  std::vector<RecordSpan> entries;
  for (const MarkLine& line : hashes) {
    const size_t h = line.at;
    if (h >= end) break;
    const long long v = line.value;
    if (!line.number) {
      const std::string in = entries.empty() ? std::string("a line")
                                             : std::string(kind_name(kind)) + " " +
                                                   std::to_string(entries.back().virt) +
                                                   ": a line of its texts";
      out.error(path, t.line_of(h), "text-hash-line",
                in + " begins with #, and the session takes it for the start of another"
                     " record; indent the line or begin it otherwise");
      continue;
    }
    if (v < INT16_MIN || v > INT16_MAX)
      out.error(path, t.line_of(h), "number-width",
                "the number " + std::to_string(v) +
                    " is wider than 16 bits; the session reads it as " +
                    std::to_string(static_cast<int16_t>(v)));
    if (!entries.empty()) entries.back().end = h;
    entries.push_back({static_cast<int16_t>(v), h, end});
  }
  if (entries.empty()) {
    out.error(path, 1, "no-end-marker", "the file has no end marker line before its $ line");
    layout.end = end;
    return layout;
  }
  const RecordSpan& last = entries.back();
  const size_t after_marker =
      std::min(last.begin + line_at(t.text, last.begin).size() + 1, t.text.size());
  if (only_white(t.text, std::min(after_marker, end), end)) {
    layout.end = last.begin;
    entries.pop_back();
  } else {
    out.error(path, t.line_of(last.begin), "no-end-marker",
              std::string(kind_name(kind)) + " " + std::to_string(last.virt) +
                  " stands where the end marker belongs, so the session does not see it; add"
                  " an end marker line (such as #19999) before the $ line");
    layout.end = end;
  }
  // Order and duplicates, against every record before. Records in ascending
  // order, as the store writes them, have neither: no table is made for them
  // (a purge's count takes a large file apart a block at a time).
  bool ascending = true;
  for (size_t i = 1; i < entries.size() && ascending; ++i)
    ascending = entries[i - 1].virt < entries[i].virt;
  std::vector<size_t> first_at(ascending ? 0 : 1 << 16, SIZE_MAX);
  for (size_t i = 0; i < entries.size() && !ascending; ++i) {
    const RecordSpan& r = entries[i];
    size_t& seen = first_at[static_cast<uint16_t>(r.virt)];
    auto name = [&] { return std::string(kind_name(kind)) + " " + std::to_string(r.virt); };
    if (seen != SIZE_MAX)
      out.error(path, t.line_of(r.begin), "duplicate",
                name() + " is already defined at line " + std::to_string(t.line_of(seen)) +
                    "; the session finds only one of them; give one another number");
    else if (i > 0 && r.virt < entries[i - 1].virt)
      out.error(path, t.line_of(r.begin), "order",
                name() + " stands after " + kind_name(kind) + " " +
                    std::to_string(entries[i - 1].virt) +
                    "; records must ascend, or the session's search misses them");
    if (seen == SIZE_MAX) seen = r.begin;
  }
  layout.records = std::move(entries);
  return layout;
}

void check_last_line_end(const WorldText& t, Findings& out) {
  const std::string_view s = t.text;
  if (s.empty() || s.back() == '\n') return;
  const size_t nl = s.rfind('\n');
  const std::string_view last = s.substr(nl == std::string_view::npos ? 0 : nl + 1);
  if (!last.empty() && last[0] == '$') return;  // the $ line itself needs none
  size_t i = last.find_last_not_of(" \t\r\v\f");
  if (i != std::string_view::npos && last[i] == '~')
    out.error(t.path, t.line_count(), "text-no-line-end",
              "the last ~ of the file has no line end, so the string reader does not see it and"
              " runs into the end of the file; end the line");
}
