/*
 * Each step tests the front of the unread text and, when it fits, cuts it off through take, the
 * one place where the scan moves on. Otherwise it clears ok_, which no step sets again, so steps
 * can be chained freely and judged once at the end. The text is viewed, not copied, and must
 * outlive the scan.
 */
#include "text_scan.h"

#include <sstream>

Scan& Scan::take(size_t n, std::string* out) {
  if (out) *out = std::string(rest_.substr(0, n));
  rest_.remove_prefix(n);
  return *this;
}

Scan& Scan::literal(std::string_view text) {
  // The substr stops at the end of the text, so a remainder shorter than the literal just compares
  // unequal.
  if (ok_ && rest_.substr(0, text.size()) == text) return take(text.size(), nullptr);
  ok_ = false;
  return *this;
}

Scan& Scan::skip_past(std::string_view text) {
  const size_t at = ok_ ? rest_.find(text) : std::string_view::npos;
  if (at != std::string_view::npos) return take(at + text.size(), nullptr);
  ok_ = false;
  return *this;
}

Scan& Scan::one_of(std::initializer_list<std::string_view> words, std::string* out) {
  // Order matters: with IN before INDOORS, the text INDOORS yields IN and leaves DOORS.
  for (std::string_view w : words)
    if (ok_ && rest_.substr(0, w.size()) == w) return take(w.size(), out);
  ok_ = false;
  return *this;
}

Scan& Scan::some_of(std::string_view set, std::string* out) {
  const size_t n = ok_ ? rest_.find_first_not_of(set) : 0;
  if (n != 0) return take(n == std::string_view::npos ? rest_.size() : n, out);
  ok_ = false;
  return *this;
}

Scan& Scan::number(std::string* out, bool sign) {
  // The minus is counted apart from the digits: -12 followed by a blank gives minus 1 and n 2, so
  // three characters are taken.
  const size_t minus = ok_ && sign && !rest_.empty() && rest_[0] == '-' ? 1 : 0;
  const size_t n = ok_ ? rest_.substr(minus).find_first_not_of(kDigits) : 0;
  if (n != 0) return take(n == std::string_view::npos ? rest_.size() : minus + n, out);
  ok_ = false;
  return *this;
}

Scan& Scan::up_to(std::string_view stop, std::string* out, bool last) {
  const size_t at = !ok_ ? std::string_view::npos : last ? rest_.rfind(stop) : rest_.find(stop);
  if (at != std::string_view::npos) return take(at, out);
  ok_ = false;
  return *this;
}

Scan& Scan::rest(std::string* out) {
  return ok_ ? take(rest_.size(), out) : *this;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

size_t count_of(const std::string& text, const std::string& what) {
  size_t n = 0;
  // Moving on by one character counts overlapping finds too: aa occurs twice in aaa.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

bool line_holds(const std::string& text, std::initializer_list<std::string_view> pieces) {
  for (const std::string& line : lines_of(text)) {
    Scan scan(line);
    for (std::string_view piece : pieces) scan.skip_past(piece);
    if (scan.ok()) return true;
  }
  return false;
}
