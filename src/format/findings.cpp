// Findings in the form compilers give them, or as JSON.
#include "findings.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// The length of the valid UTF-8 sequence `s` begins with; 0 when its first
// byte begins none (a stray continuation byte, an overlong form, a
// surrogate, a code point past U+10FFFF, a sequence cut short).
size_t utf8_sequence(std::string_view s) {
  const auto byte = [s](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char first = byte(0);
  if (first < 0x80) return 1;
  size_t length;
  unsigned char low = 0x80, high = 0xBF;  // what the second byte may be
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    if (first == 0xE0) low = 0xA0;
    if (first == 0xED) high = 0x9F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    if (first == 0xF0) low = 0x90;
    if (first == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  return length;
}

// A JSON string holds UTF-8 only: a byte of the world's texts that is not
// part of valid UTF-8 is written as \x and its two hex digits.
std::string json_string(std::string_view s) {
  std::string out = "\"";
  char buf[8];
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      const size_t n = utf8_sequence(s.substr(i));
      if (n == 0) {
        std::snprintf(buf, sizeof buf, "\\\\x%02x", c);
        out += buf;
        ++i;
      } else {
        out.append(s.substr(i, n));
        i += n;
      }
      continue;
    }
    ++i;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  return out + "\"";
}

const char* severity_word(Severity s) {
  return s == Severity::kError ? "error" : "warning";
}

}  // namespace

void Findings::add(Findings&& other) {
  // Findings made here since the last add come before the other's.
  if (!all_.empty()) added_.push_back(std::move(all_));
  all_.clear();
  for (std::vector<Finding>& part : other.added_)
    if (!part.empty()) added_.push_back(std::move(part));
  if (!other.all_.empty()) added_.push_back(std::move(other.all_));
  other.added_.clear();
  other.all_.clear();
  for (const std::string& f : other.files_) name_file(f);
}

void Findings::name_file(const std::string& file) {
  if (std::find(files_.begin(), files_.end(), file) == files_.end()) files_.push_back(file);
}

std::vector<Finding> Findings::take_sorted() {
  if (!all_.empty()) added_.push_back(std::move(all_));
  all_.clear();
  // Sorting places, not whole findings: each finding moves once.
  struct Place {
    size_t rank;
    int line;
    Finding* finding;
  };
  std::vector<Place> order;
  size_t count = 0;
  for (const std::vector<Finding>& part : added_) count += part.size();
  order.reserve(count);
  size_t rank = 0;  // of the finding before, as findings of one file come together
  for (std::vector<Finding>& part : added_)
    for (Finding& f : part) {
      if (rank >= files_.size() || files_[rank] != f.file) {
        name_file(f.file);
        rank =
            static_cast<size_t>(std::find(files_.begin(), files_.end(), f.file) - files_.begin());
      }
      order.push_back({rank, f.line, &f});
    }
  std::stable_sort(order.begin(), order.end(), [](const Place& a, const Place& b) {
    return a.rank != b.rank ? a.rank < b.rank : a.line < b.line;
  });
  std::vector<Finding> out;
  out.reserve(count);
  for (const Place& p : order) out.push_back(std::move(*p.finding));
  added_.clear();
  return out;
}

bool is_finding_code(std::string_view code) {
  static constexpr std::string_view kCodes[] = {
      "alignment-drop",     "damaged-record",
      "definition-file",    "door-no-exit",
      "door-not-door",      "door-pair",
      "duplicate",          "exit-direction",
      "exit-target",        "help-file",
      "incomplete-command", "key-missing",
      "key-not-key",        "later-lonely-command",
      "later-put-piles",    "loads-nothing",
      "lonely-command",     "no-dollar-line",
      "no-end-marker",      "number-width",
      "one-way-exit",       "order",
      "put-container",      "put-not-loaded",
      "r-command",          "reset-target",
      "room-no-zone",       "room-range",
      "room-zone",          "scratch-path",
      "text-dollar-line",   "text-hash-line",
      "text-no-line-end",   "text-too-long",
      "too-many-records",   "unknown-command",
      "unnamed-bit",        "unread-lines",
      "value-range",        "worn-position",
      "zone-line-too-long", "zone-range",
  };
  return std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

void add_compiler_line(const Finding& f, std::string& out) {
  out += f.file;
  out += ':';
  out += std::to_string(f.line);
  out += ": ";
  out += severity_word(f.severity);
  out += ": ";
  out += f.message;
  out += " [";
  out += f.code;
  out += "]\n";
}

void add_json_line(const Finding& f, std::string& out) {
  out += "{\"file\":" + json_string(f.file) + ",\"line\":" + std::to_string(f.line) +
         ",\"severity\":\"" + severity_word(f.severity) + "\",\"code\":" + json_string(f.code) +
         ",\"message\":" + json_string(f.message) + "}\n";
}
