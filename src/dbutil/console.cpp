// All reading of standard input. At end of input every reader sees empty
// lines, so no caller can loop on a dead terminal.
#include <cctype>
#include <cstdio>

#include "dutil.h"

bool read_line(std::string& line, size_t limit) {
  line.clear();
  std::fflush(stdout);  // the prompt must be visible before we wait
  // The stream remembers its end, so a reopened standard input starts afresh.
  if (console_at_end()) return false;
  int c;
  bool got_any = false;
  while ((c = std::getchar()) != EOF) {
    got_any = true;
    if (c == '\n') break;
    if (line.size() < limit) line.push_back(static_cast<char>(c));
  }
  if (c == EOF && !got_any) return false;
  // A NUL byte ends the line, as it would for any C string reader.
  line.resize(std::char_traits<char>::length(line.c_str()));
  return true;
}

bool console_at_end() {
  return std::feof(stdin) || std::ferror(stdin);
}

std::string read_answer() {
  std::string line;
  read_line(line, 127);
  return line;
}

int32_t leading_number(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  uint32_t v = 0;  // wraps modulo 2^32: only the low bits ever count
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') v = v * 10u + static_cast<uint32_t>(s[i++] - '0');
  if (negative) v = 0u - v;
  return static_cast<int32_t>(v);
}

int16_t leading_number16(std::string_view s) { return static_cast<int16_t>(leading_number(s)); }

int64_t leading_value(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  int64_t v = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    const int digit = s[i] - '0';
    v = v > (kMax - digit) / 10 ? kMax : v * 10 + digit;
  }
  return negative ? -v : v;
}

bool zero_typed(std::string_view s) { return !s.empty() && s[0] == '0'; }
