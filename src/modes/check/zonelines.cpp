// Zone command lines as the game reads them at boot: after any blanks a
// letter, its numbers, and then at most 79 more characters, the line's
// comment; a `*` line is skipped the same way.
#include <string>
#include <string_view>

#include "checks.h"
#include "resetcommands.h"

namespace {

// What the game's fgets(buf, 80, f) takes after the numbers.
constexpr size_t kCommentRead = 79;
// How much of what the game reads next a message quotes.
constexpr size_t kQuoted = 20;

constexpr std::string_view kBlanks = " \t\r\v\f";

bool is_line_blank(char c) {
  return kBlanks.find(c) != std::string_view::npos;
}

// Where the game's " %d" reads of `count` numbers end, from `i` on; npos
// when one is missing (the line lacks numbers, which is a finding of its own).
size_t after_numbers(std::string_view line, size_t i, int count) {
  for (int n = 0; n < count; ++n) {
    while (i < line.size() && is_line_blank(line[i])) ++i;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
    const size_t digits = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
    if (i == digits) return std::string_view::npos;
  }
  return i;
}

}  // namespace

void check_zone_line(const CheckContext& c, int16_t zone, const ResetLine& l, Findings& out) {
  const std::string_view line = c.world.files[kZones].text.substr(l.at, l.end - l.at);
  const size_t at = line.find_first_not_of(kBlanks);
  if (at == std::string_view::npos) return;  // a blank line, which the game skips
  const char letter = line[at];
  if (letter == 'S') return;  // the zone's end: no comment is read after it
  const std::string_view said(&letter, 1);
  auto name = [zone] { return words({"zone ", zone, ": "}); };
  if (letter == 'R') {
    out.warning(c.path(kZones), c.line(kZones, l.at), "r-command",
                name() +
                    "an R line: the classic game stops at boot on R lines; other servers know"
                    " them");
    return;
  }
  const ResetCommand* command = reset_command(letter);
  if (!command) {
    out.error(c.path(kZones), c.line(kZones, l.at), "unknown-command",
              words({name(), "a line that begins with '", said,
                     "', which is no reset command: the game stops at boot on it; begin a"
                     " comment with *, or remove the line"}));
    return;
  }
  const size_t rest = after_numbers(line, at + 1, command->numbers);
  if (rest == std::string_view::npos || line.size() - rest <= kCommentRead) return;
  const size_t next = line.find_first_not_of(kBlanks, rest + kCommentRead);
  if (next == std::string_view::npos) return;  // only blanks, which the game skips
  const std::string_view quoted = line.substr(next, kQuoted);
  const char* const after = letter == '*' ? "*" : "numbers";
  out.error(c.path(kZones), c.line(kZones, l.at), "zone-line-too-long",
            words({name(), "the ", said, " line runs ", static_cast<long long>(line.size() - rest),
                   " characters past its ", after, "; the game reads ", kCommentRead,
                   " of them and the rest as further commands, reading \"", quoted,
                   quoted.size() < line.size() - next ? "..." : "", "\" next; shorten it to ",
                   kCommentRead, " characters after its ", after}));
}
