// Findings in the form compilers give them, or as JSON.
#include "check/findings.h"

#include <algorithm>
#include <cstdio>

namespace {

// The result carries its own quotes. Bytes from 0x80 up pass through unchanged.
std::string json_string(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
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
        // Without the cast, a signed char would make bytes from 0x80 up negative and escape them
        // as control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
          out += buf;
        } else {
          out.push_back(c);
        }
    }
  }
  return out + "\"";
}

const char* severity_word(Severity s) {
  return s == Severity::kError ? "error" : "warning";
}

}  // namespace

// Whole lists are moved, so the order of adding is kept without touching single findings. Files
// the other has named go after those already known here.
void Findings::add(Findings&& other) {
  // Findings made here since the last add come before the other's.
  if (!all_.empty()) added_.push_back(std::move(all_));
  // A moved-from list is cleared so that new findings start from an empty one.
  all_.clear();
  for (std::vector<Finding>& part : other.added_)
    if (!part.empty()) added_.push_back(std::move(part));
  if (!other.all_.empty()) added_.push_back(std::move(other.all_));
  other.added_.clear();
  other.all_.clear();
  for (const std::string& f : other.files_) name_file(f);
}

// A file's position in this list is its rank in the sorted output, so the first naming fixes its
// place and repeats change nothing. check_command names the world files before any check runs,
// which puts them first.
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
    // Points into added_, which must stay unchanged until the findings have been moved out.
    Finding* finding;
  };
  std::vector<Place> order;
  size_t count = 0;
  for (const std::vector<Finding>& part : added_) count += part.size();
  order.reserve(count);
  size_t rank = 0;  // of the finding before, as findings of one file come together
  for (std::vector<Finding>& part : added_)
    for (Finding& f : part) {
      // The search is made only when the file changes. The size test covers the first finding when
      // no file is named yet; a file not named before gets the next rank.
      if (rank >= files_.size() || files_[rank] != f.file) {
        name_file(f.file);
        rank =
            static_cast<size_t>(std::find(files_.begin(), files_.end(), f.file) - files_.begin());
      }
      order.push_back({rank, f.line, &f});
    }
  // Stable, so findings on the same line of one file stay in the order they were added.
  std::stable_sort(order.begin(), order.end(), [](const Place& a, const Place& b) {
    return a.rank != b.rank ? a.rank < b.rank : a.line < b.line;
  });
  std::vector<Finding> out;
  out.reserve(count);
  for (const Place& p : order) out.push_back(std::move(*p.finding));
  added_.clear();
  return out;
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

// One object on one line. The severity needs no escaping, as it is one of two plain words.
void add_json_line(const Finding& f, std::string& out) {
  out += "{\"file\":" + json_string(f.file) + ",\"line\":" + std::to_string(f.line) +
         ",\"severity\":\"" + severity_word(f.severity) + "\",\"code\":" + json_string(f.code) +
         ",\"message\":" + json_string(f.message) + "}\n";
}
