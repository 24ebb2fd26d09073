// Taking records apart as the readers do, to tell where one breaks.
#include "shape.h"

#include <cstring>
#include <span>
#include <string>

#include "directions.h"
#include "recordformat.h"
#include "text.h"

namespace {

using Field = NumberRange;

bool is_white(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// A position inside one record and the findings about it. Most records have
// no finding: what only a finding needs (the record's name, a line, the
// message) is made out of line, when one is found.
class Cursor {
 public:
  Cursor(const WorldText& t, const RecordSpan& r, Kind kind, Findings& out, RecordShape& into)
      : shape(into),
        t_(t),
        text_(t.text.data()),
        end_(r.end),
        pos_(r.begin),
        out_(out),
        kind_(kind),
        virt_(r.virt) {
    shape.clear();
  }

  void skip_line() {
    const void* nl = std::memchr(text_ + pos_, '\n', end_ - pos_);
    pos_ = nl ? offset(nl) + 1 : end_;
  }
  void skip_white() {
    size_t i = pos_;
    while (i < end_ && is_white(text_[i])) ++i;
    pos_ = i;
  }
  bool at_end() {
    skip_white();
    return pos_ >= end_;
  }
  // Where the cursor stands (the record's last character once past it), and
  // its line, which only a finding needs.
  size_t here() const { return pos_ < end_ ? pos_ : end_ - 1; }
  int line() const { return t_.line_of(here()); }

  // A ~-terminated string, taken as the string reader takes it: line by
  // line, each with its line end, until one ends with ~, the text gathered
  // (a line break counted as two characters) at most kMaxTextLength long.
  bool string(const char* what) {
    // Mostly the first ~ closes the string: the line it ends, if nothing but
    // white space follows it, and if the string cannot be too long.
    if (const void* tilde = std::memchr(text_ + pos_, '~', end_ - pos_)) {
      size_t i = offset(tilde) + 1;
      while (i < end_ && text_[i] != '\n' && is_white(text_[i])) ++i;
      if (i < end_ && text_[i] == '\n' && 2 * (i + 1 - pos_) <= kMaxTextLength) {
        pos_ = i + 1;
        return true;
      }
    }
    size_t at = pos_, gathered = 0;
    while (at < end_) {
      const void* nl = std::memchr(text_ + at, '\n', end_ - at);
      if (!nl) break;
      const size_t end = offset(nl);
      gathered += end + 1 - at;
      if (gathered > kMaxTextLength) break;
      size_t i = end;
      while (i > at && is_white(text_[i - 1])) --i;
      if (i > at && text_[i - 1] == '~') {
        pos_ = end + 1;
        return true;
      }
      ++gathered;  // the CR the reader puts after the line's LF
      at = end + 1;
    }
    unclosed(what);
    return false;
  }

  // A decimal number after white space, checked against its field's width.
  bool number(const Field& f, long long* value = nullptr) {
    skip_white();
    const char* p = text_ + pos_;
    const char* const end = text_ + end_;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    const char* const digits = p;
    long long v = 0;
    for (; p < end && static_cast<unsigned>(*p - '0') <= 9u; ++p)
      if (v < 1000000000000LL) v = v * 10 + (*p - '0');
    if (p == digits) {
      no_number(f);
      return false;
    }
    const size_t at = pos_;  // before a digit, so inside the record
    pos_ = offset(p);
    if (negative) v = -v;
    if (value) *value = v;
    shape.numbers.push_back(v);
    shape.number_at.push_back(at);
    if (v < f.lo || v > f.hi) too_wide(f, v, at);
    return true;
  }

  // Exactly the character `c`, with nothing before it ("2d8+-3").
  bool joined(char c, const char* what) {
    if (pos_ < end_ && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    damaged(std::string("its ") + what + " lack the '" + c + "'");
    return false;
  }

  // The next run of non-blank characters: its first one (0 at the end), the
  // white space after it skipped.
  char word() {
    skip_white();
    if (pos_ >= end_) return 0;
    word_at_ = pos_;
    const char first = text_[pos_];
    while (pos_ < end_ && !is_white(text_[pos_])) ++pos_;
    skip_white();
    return first;
  }
  size_t word_at() const { return word_at_; }

  // One non-blank character.
  char letter() {
    skip_white();
    return pos_ < end_ ? text_[pos_++] : 0;
  }

  [[gnu::cold, gnu::noinline]] void damaged(const std::string& what) {
    out_.error(t_.path, line(), "damaged-record",
               name() + ": " + what + "; the session misreads it");
  }
  // A part the reader does without, but that belongs to the record.
  [[gnu::cold, gnu::noinline]] void missing(size_t at, const std::string& what) {
    out_.error(t_.path, t_.line_of(at), "damaged-record", name() + ": " + what);
  }
  // What follows the parts the reader takes: the session and the game read
  // the record differently.
  [[gnu::cold, gnu::noinline]] void left_over(size_t at, const std::string& why) {
    out_.error(t_.path, t_.line_of(at), "unread-lines",
               name() + ": the session does not read these lines (" + why +
                   ") and a save keeps them as they are; remove them or fix the part");
  }

  [[gnu::cold, gnu::noinline]] void bad_direction(size_t at, long long dir) {
    out_.error(t_.path, t_.line_of(at), "exit-direction",
               name() + ": its exit with the direction " + std::to_string(dir) +
                   ", outside 0 to 5, the game stores past the room's six exits and so corrupts "
                   "the room; the session keeps the part as it stands; remove it");
  }

  RecordShape& shape;

 private:
  size_t offset(const void* p) const {
    return static_cast<size_t>(static_cast<const char*>(p) - text_);
  }
  std::string name() const { return std::string(kind_name(kind_)) + " " + std::to_string(virt_); }

  [[gnu::cold, gnu::noinline]] void no_number(const Field& f) {
    damaged(std::string("a number is missing where its ") + f.name + " belongs");
  }

  [[gnu::cold, gnu::noinline]] void too_wide(const Field& f, long long v, size_t at) {
    out_.error(t_.path, t_.line_of(at), "number-width",
               name() + ": its " + f.name + " " + std::to_string(v) + " is wider than its field (" +
                   std::to_string(f.lo) + " to " + std::to_string(f.hi) + ")");
  }

  [[gnu::cold, gnu::noinline]] void unclosed(const char* what) {
    if (ends_within(std::string_view(text_ + pos_, end_ - pos_)))
      out_.error(t_.path, line(), "text-too-long",
                 name() + ": its " + what + " is longer than " + std::to_string(kMaxTextLength) +
                     " characters, which ends the session; shorten it");
    else
      damaged(std::string("its ") + what + " has no closing ~ before the next record");
  }

  // True when a line ending with ~ comes before the end of the span.
  static bool ends_within(std::string_view in) {
    size_t from = 0;
    while (from < in.size()) {
      size_t nl = in.find('\n', from);
      if (nl == std::string_view::npos) return false;
      size_t i = nl;
      while (i > from && is_white(in[i - 1])) --i;
      if (i > from && in[i - 1] == '~') return true;
      from = nl + 1;
    }
    return false;
  }

  const WorldText& t_;
  const char* const text_;
  const size_t end_;
  size_t pos_;
  Findings& out_;
  const Kind kind_;
  const int16_t virt_;
  size_t word_at_ = 0;
};

bool numbers(Cursor& c, std::span<const Field> fields) {
  for (const Field& f : fields)
    if (!c.number(f)) return false;
  return true;
}

bool strings(Cursor& c, std::span<const char* const> names) {
  for (const char* n : names)
    if (!c.string(n)) return false;
  return true;
}

bool dice(Cursor& c, const Field& f) {
  return c.number(f) && c.joined(kDiceSize, f.name) && c.number(f) && c.joined(kDiceAdd, f.name) &&
         c.number(f);
}

[[gnu::cold, gnu::noinline]] void too_wide_in_zone(const WorldText& t, const RecordSpan& r,
                                                   size_t at, long long v, Findings& out) {
  out.error(t.path, t.line_of(at), "number-width",
            "zone " + std::to_string(r.virt) + ": the number " + std::to_string(v) +
                " is wider than 16 bits");
}

}  // namespace

void item_shape(const WorldText& t, const RecordSpan& r, bool affbitvec, Findings& out,
                RecordShape& shape) {
  Cursor c(t, r, kItems, out, shape);
  namespace F = item_format;
  c.skip_line();
  c.skip_white();
  if (!strings(c, F::kTexts) || !numbers(c, F::kNumbers)) return;
  char w = c.word();
  while (w == 'E') {
    if (!strings(c, F::kExtraTexts)) return;
    w = c.word();
  }
  for (int slot = 0; slot < F::kApplySlots && w == 'A'; ++slot) {
    if (!c.number(F::kApplyLocation) || !c.number(F::kApplyModifier)) return;
    ++c.shape.applies;
    w = c.word();
  }
  if (affbitvec && w == 'B') {
    if (!c.number(F::kAffectBits)) return;
    c.shape.affect_bits = true;
    w = c.word();
  }
  if (w) c.left_over(c.word_at(), "a part out of order, a third A, or B while AffBitVector is off");
  c.shape.whole = true;
  return;
}

void mobile_shape(const WorldText& t, const RecordSpan& r, Findings& out, RecordShape& shape) {
  Cursor c(t, r, kMobiles, out, shape);
  namespace F = mobile_format;
  c.skip_line();
  c.skip_white();
  if (!strings(c, F::kTexts) || !numbers(c, F::kNumbers)) return;
  const char form = c.shape.form = c.letter();
  if (form == kSimpleMobLetter) {
    if (!numbers(c, F::kSimpleBeforeDice) || !dice(c, F::kHitDice) || !dice(c, F::kDamageDice) ||
        !numbers(c, F::kSimpleAfterDice))
      return;
  } else if (!numbers(c, F::kDetailedNumbers)) {
    return;
  }
  if (!c.at_end()) c.left_over(c.here(), "values after the last one its form has");
  c.shape.whole = true;
  return;
}

void room_shape(const WorldText& t, const RecordSpan& r, Findings& out, RecordShape& shape) {
  Cursor c(t, r, kRooms, out, shape);
  c.skip_line();
  c.skip_white();
  namespace F = room_format;
  if (!strings(c, F::kTexts) || !numbers(c, F::kNumbers)) return;
  for (;;) {
    c.skip_white();
    const size_t at = c.here();
    const char tag = c.letter();
    if (tag == 'D') {
      long long dir = -1;
      if (!c.number(F::kExitDirection, &dir)) return;
      c.skip_white();
      const int first = static_cast<int>(c.shape.numbers.size());
      if (!strings(c, F::kExitTexts) || !numbers(c, F::kExitNumbers)) return;
      if (dir < 0 || dir >= kDirections) {
        // The room reader keeps such a part as it stands and reads on.
        c.bad_direction(at, dir);
        continue;
      }
      c.shape.exit_at[static_cast<size_t>(dir)] = at;
      c.shape.exit_number[static_cast<size_t>(dir)] = first;
    } else if (tag == 'E') {
      c.skip_white();
      if (!strings(c, F::kExtraTexts)) return;
    } else if (tag == 'S') {
      break;
    } else {
      if (tag == 0)
        c.missing(at, "it ends without its S line; add one");
      else
        c.left_over(at, std::string("a part that begins with '") + tag + "' ends the room");
      c.shape.whole = true;
      return;
    }
  }
  if (!c.at_end()) c.left_over(c.here(), "lines after the S line");
  c.shape.whole = true;
  return;
}

void zone_shape(const WorldText& t, const RecordSpan& r, Findings& out, ZoneShape& z) {
  z.commands.clear();
  Cursor c(t, r, kZones, out, z.record);
  c.skip_line();
  if (!c.string(zone_format::kName) || !numbers(c, zone_format::kNumbers)) return;
  // The command lines, one a line, from the line after the header on.
  const char* const text = t.text.data();
  auto line_end = [&](size_t from) {
    const void* nl = std::memchr(text + from, '\n', r.end - from);
    return nl ? static_cast<size_t>(static_cast<const char*>(nl) - text) : r.end;
  };
  size_t at = line_end(c.shape.number_at.back()) + 1;
  bool ended = false;
  for (size_t end; at < r.end; at = end + 1) {
    end = line_end(at);
    if (end == at) continue;
    if (text[at] == 'S') {
      ended = true;
      break;
    }
    ResetLine cmd{text[at], {}, 0, at, end};
    size_t i = at + 1;
    while (cmd.count < kResetNumbers) {
      while (i < end && is_white(text[i])) ++i;
      bool negative = false;
      if (i < end && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
      const size_t digits = i;
      long long v = 0;
      for (; i < end && static_cast<unsigned>(text[i] - '0') <= 9u; ++i)
        if (v < 1000000000000LL) v = v * 10 + (text[i] - '0');
      if (i == digits) break;
      v = negative ? -v : v;
      constexpr Field kNumber = zone_format::kCommandNumber;
      if (cmd.count > 0 && (v < kNumber.lo || v > kNumber.hi)) too_wide_in_zone(t, r, at, v, out);
      cmd.value[cmd.count++] = static_cast<int>(v);
    }
    z.commands.push_back(cmd);
  }
  if (!ended) {
    c.missing(r.end - 1, "its reset commands end without an S line; add one");
  } else {
    for (size_t next = line_end(at) + 1; next < r.end; next = line_end(next) + 1)
      if (std::string_view(text + next, line_end(next) - next).find_first_not_of(" \t\r") !=
          std::string_view::npos) {
        c.left_over(next, "lines after the S line");
        break;
      }
  }
  z.record.whole = true;
}
