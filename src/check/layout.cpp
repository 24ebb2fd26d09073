// The records of a world file, found line by line.
#include "check/layout.h"

#include <string>

namespace {

// Finds where the records of a world file begin and end by looking only at lines that start with #
// or $. scan_layout collects those lines, turns the # lines that hold a clean number into records,
// takes the last of them for the end marker, and reports what breaks that pattern. Its FileLayout
// then feeds index_records, which replaces the index of the world file for that kind.
// check_last_line_end stands apart: it needs only the text and its line starts.
bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The number of a "#N" line, when the line holds nothing else.
bool clean_number_line(std::string_view line, long long& value) {
  // Starts at 1 because the caller passes only lines whose first character is #.
  size_t i = 1;
  while (i < line.size() && is_blank(line[i])) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
  size_t digits = i;
  long long v = 0;
  // Once v reaches 1000000000000, further digits are passed over but not added. A long run of
  // digits thus cannot overflow, the line still counts as clean, and the value stays far outside
  // 16 bits.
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

struct MarkLine {
  size_t at;
  int line;
};

}  // namespace

FileLayout scan_layout(const WorldText& t, Kind kind, Findings& out) {
  const std::string& path = t.path;
  std::vector<MarkLine> hashes, dollars;
  for (int i = 0; i < t.line_count(); ++i) {
    const size_t at = t.line_starts[static_cast<size_t>(i)];
    if (at >= t.text.size()) break;
    if (t.text[at] == '#') hashes.push_back({at, i + 1});
    if (t.text[at] == '$') dollars.push_back({at, i + 1});
  }
  FileLayout layout;
  size_t end = t.text.size();
  if (dollars.empty()) {
    out.error(path, t.line_count(), "no-dollar-line",
              "the file has no $ line after its end marker, and the session cannot index it;"
              " end the file with the line $~");
  } else {
    // The last $ line closes the file, and # lines after it are ignored.
    end = dollars.back().at;
    // A $ line with records after it stops the index there.
    for (size_t i = 0; i + 1 < dollars.size(); ++i)
      out.error(path, dollars[i].line, "text-dollar-line",
                "a line inside a text begins with $, and the session stops reading the file"
                " here; indent the line or begin it otherwise");
  }
  std::vector<RecordSpan> entries;
  for (const MarkLine& h : hashes) {
    if (h.at >= end) break;
    long long v = 0;
    if (!clean_number_line(t.line(h.line), v)) {
      const std::string in = entries.empty() ? std::string("a line")
                                             : std::string(kind_name(kind)) + " " +
                                                   std::to_string(entries.back().virt) +
                                                   ": a line of its texts";
      out.error(path, h.line, "text-hash-line",
                in + " begins with #, and the session takes it for the start of another"
                     " record; indent the line or begin it otherwise");
      // The record before stays open, so the stray line remains part of its text.
      continue;
    }
    // The record is kept under its low 16 bits: 68537 becomes 3001 (68537 - 65536), and can then
    // also be reported as a duplicate of a real 3001.
    if (v < INT16_MIN || v > INT16_MAX)
      out.error(path, h.line, "number-width",
                "the number " + std::to_string(v) +
                    " is wider than 16 bits; the session reads it as " +
                    std::to_string(static_cast<int16_t>(v)));
    // A record runs to the $ line until the next clean number line cuts it short. With #100 at
    // offset 0 and #101 at offset 80, record 100 becomes 0 to 80.
    if (!entries.empty()) entries.back().end = h.at;
    entries.push_back({static_cast<int16_t>(v), h.at, end, h.line});
  }
  if (entries.empty()) {
    out.error(path, 1, "no-end-marker", "the file has no end marker line before its $ line");
    layout.end = end;
    return layout;
  }
  // The last number line is the end marker only if nothing but white space lies between it and the
  // $ line. Since last.line counts from 1, using it as an index into line_starts gives the line
  // after.
  const RecordSpan& last = entries.back();
  const size_t after_marker = t.line_starts.size() > static_cast<size_t>(last.line)
                                  ? t.line_starts[static_cast<size_t>(last.line)]
                                  : t.text.size();
  if (only_white(t.text, std::min(after_marker, end), end)) {
    // Read before pop_back, which destroys the entry that last refers to.
    layout.end = last.begin;
    entries.pop_back();
  } else {
    out.error(path, last.line, "no-end-marker",
              std::string(kind_name(kind)) + " " + std::to_string(last.virt) +
                  " stands where the end marker belongs, so the session does not see it; add"
                  " an end marker line (such as #19999) before the $ line");
    // The last entry stays among the records here, so the tests below and the index include it.
    layout.end = end;
  }
  // Order and duplicates, against every record before.
  std::vector<int> first_line(1 << 16, 0);
  // Duplicates are looked for among all earlier records, but order only against the one just
  // before. For 5, 1, 2 only 1 is reported, since 2 ascends from 1. A duplicate gets no order
  // error as well.
  for (size_t i = 0; i < entries.size(); ++i) {
    const RecordSpan& r = entries[i];
    // 0 means not seen yet, which works because line numbers begin at 1.
    int& seen = first_line[static_cast<uint16_t>(r.virt)];
    const std::string name = std::string(kind_name(kind)) + " " + std::to_string(r.virt);
    if (seen)
      out.error(path, r.line, "duplicate",
                name + " is already defined at line " + std::to_string(seen) +
                    "; the session finds only one of them; give one another number");
    else if (i > 0 && r.virt < entries[i - 1].virt)
      out.error(path, r.line, "order",
                name + " stands after " + kind_name(kind) + " " +
                    std::to_string(entries[i - 1].virt) +
                    "; records must ascend, or the session's search misses them");
    if (!seen) seen = r.line;
  }
  layout.records = std::move(entries);
  return layout;
}

void check_last_line_end(const WorldText& t, Findings& out) {
  const std::string_view s = t.text;
  if (s.empty() || s.back() == '\n') return;
  std::string_view last = t.line(t.line_count());
  if (!last.empty() && last[0] == '$') return;  // the $ line itself needs none
  // White space after the ~ is passed over, so a last line ending in "~ " is reported too.
  size_t i = last.find_last_not_of(" \t\r\v\f");
  if (i != std::string_view::npos && last[i] == '~')
    out.error(t.path, t.line_count(), "text-no-line-end",
              "the last ~ of the file has no line end, so the string reader does not see it and"
              " runs into the end of the file; end the line");
}

void index_records(Kind kind, const FileLayout& layout) {
  WorldFile& wf = world_file(kind);
  wf.index.clear();
  for (const RecordSpan& r : layout.records)
    wf.index.push_back({r.virt, static_cast<int32_t>(r.begin), static_cast<int32_t>(r.begin)});
  // One closing entry, numbered 0, holds the offset where the records end.
  wf.index.push_back({0, static_cast<int32_t>(layout.end), static_cast<int32_t>(layout.end)});
  // top is the position of the last real record, leaving out the closing entry: three records give
  // four entries and a top of 2, and no records give -1.
  wf.top = static_cast<int16_t>(static_cast<int>(layout.records.size()) - 1);
}
