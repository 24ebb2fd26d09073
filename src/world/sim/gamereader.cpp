// The zone file read as the game reads it: with the scanf-style reading of a
// C stream, where a number may stand on the next line and a long comment
// becomes further commands.
#include <algorithm>
#include <cstring>
#include <string>

#include "gamereset.h"
#include "resetcommands.h"

namespace {

constexpr long long kLongLimit = 1LL << 40;

// What the C library's isspace takes for white space in the C locale.
inline bool blank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// A position in the text that knows its line.
class Stream {
 public:
  Stream(std::string_view text, size_t begin, size_t end, int line)
      : t_(text), p_(begin), end_(end), line_(line) {}

  bool at_end() const { return p_ >= end_; }
  int line() const { return line_; }
  size_t pos() const { return p_; }

  void skip_blanks() {
    const char* d = t_.data();
    for (; p_ < end_ && blank(d[p_]); ++p_) line_ += d[p_] == '\n';
  }
  char take() { return at_end() ? 0 : t_[advance()]; }

  // " %d": blanks and line ends, a sign, digits. False (nothing taken but
  // the blanks) when no digit follows.
  bool number(long& v) {
    skip_blanks();
    const char* d = t_.data();
    size_t q = p_;
    const bool negative = q < end_ && d[q] == '-';
    if (q < end_ && (d[q] == '-' || d[q] == '+')) ++q;
    const size_t digits = q;
    // Held at a bound far beyond what a 16-bit field takes.
    long long n = 0;
    for (; q < end_ && static_cast<unsigned char>(d[q] - '0') <= 9; ++q)
      if (n < kLongLimit) n = n * 10 + (d[q] - '0');
    if (q == digits) return false;
    v = static_cast<long>(negative ? -n : n);
    p_ = q;
    return true;
  }

  // What fgets(buf, 80, f) takes: up to 79 characters, or through the line
  // end. True when what it leaves of the line holds more than blanks.
  bool comment() {
    const char* d = t_.data();
    const size_t stop = p_ + std::min<size_t>(79, end_ - p_);
    for (; p_ < stop; ++p_)
      if (d[p_] == '\n') {
        ++p_;
        ++line_;
        return false;
      }
    for (size_t q = p_; q < end_ && d[q] != '\n'; ++q)
      if (!blank(d[q])) return true;
    return false;
  }

  // Past the end of the current line.
  void skip_line() {
    while (!at_end() && t_[advance()] != '\n') {
    }
  }
  // Past a string: up to the end of the first line whose last character
  // other than blanks is a `~`, as the string reader goes.
  void skip_string() {
    while (!at_end()) {
      char last = 0;
      while (!at_end() && t_[p_] != '\n') {
        if (!blank(t_[p_])) last = t_[p_];
        advance();
      }
      if (!at_end()) advance();
      if (last == '~') return;
    }
  }

 private:
  size_t advance() {
    if (t_[p_] == '\n') ++line_;
    return p_++;
  }

  std::string_view t_;
  size_t p_, end_;
  int line_;
};

void read_commands(Stream& in, GameZone& zone) {
  for (bool rest = false;;) {
    in.skip_blanks();
    if (in.at_end()) return;
    GameCommand c;
    c.line = in.line();
    c.from_rest = rest && c.line == zone.commands.back().line;
    c.letter = in.take();
    if (c.letter == 'S') return;
    const ResetCommand* command = reset_command(c.letter);
    if (!command) {
      // The game stops at boot on such a letter: what it would read after it
      // is no one's, and is not let swallow the next line.
      in.skip_line();
      zone.commands.push_back(c);
      rest = false;
      continue;
    }
    long v[kResetNumbers] = {};
    while (c.numbers < command->numbers && in.number(v[c.numbers])) ++c.numbers;
    c.if_flag = static_cast<int>(v[0]);
    for (int i = 0; i < kResetNumbers - 1; ++i) c.arg[i] = static_cast<int16_t>(v[i + 1]);
    c.overlong = in.comment();
    rest = c.overlong;
    zone.commands.push_back(c);
  }
}

// The zone record from `begin` (its #) to `end`, whose # stands on `line`,
// read into `z`, whose list of commands keeps the room it has.
void read_zone(std::string_view text, size_t begin, size_t end, int line, GameZone& z) {
  Stream in(text, begin + 1, end, line);
  z.commands.clear();
  z.vnum = z.top = z.mode = 0;
  z.line = line;
  long v = 0;
  if (in.number(v)) z.vnum = static_cast<int16_t>(v);
  in.skip_line();
  in.skip_string();
  if (in.number(v)) z.top = static_cast<int16_t>(v);
  long lifespan = 0;
  if (in.number(lifespan) && in.number(v)) z.mode = static_cast<int16_t>(v);
  z.commands_from = in.line() + 1;
  // A command line takes a dozen characters or more: one list made about to
  // its size, not grown by doubling.
  z.commands.reserve((end - std::min(end, in.pos())) / 12 + 1);
  read_commands(in, z);
}

}  // namespace

std::vector<GameZone> read_game_zones(std::string_view text) {
  // The records begin at lines that begin with #, up to the $ line; the
  // last of them is the end marker.
  std::vector<size_t> starts;
  std::vector<int> lines;
  int line = 1;
  for (size_t p = 0; p < text.size();) {
    if (text[p] == '$') break;
    if (text[p] == '#') {
      starts.push_back(p);
      lines.push_back(line);
    }
    const size_t nl = text.find('\n', p);
    if (nl == std::string_view::npos) break;
    p = nl + 1;
    ++line;
  }
  std::vector<GameZone> zones;
  for (size_t i = 0; i + 1 < starts.size(); ++i) {
    read_zone(text, starts[i], starts[i + 1], lines[i], zones.emplace_back());
    zones.back().commands.shrink_to_fit();  // `check` holds every zone's
  }
  return zones;
}

bool read_game_zone(std::string_view record, int first_line, GameZone& zone) {
  // As the file's reading takes it: up to the next line that begins with #,
  // and none after a line that begins with $.
  if (record.empty() || record[0] != '#') return false;
  size_t end = 0;
  while ((end = record.find('\n', end)) != std::string_view::npos && ++end < record.size()) {
    if (record[end] == '$') return false;
    if (record[end] == '#') break;
  }
  read_zone(record, 0, std::min(end, record.size()), first_line, zone);
  return true;
}

std::optional<GameZone> read_game_zone(std::string_view record, int first_line) {
  GameZone zone;
  if (!read_game_zone(record, first_line, zone)) return std::nullopt;
  return zone;
}
