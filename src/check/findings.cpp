// Findings in the form compilers give them, or as JSON.
#include "check/findings.h"

#include <algorithm>
#include <cstdio>

namespace {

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

void Findings::add(const std::string& file, int line, Severity s, std::string code,
                   std::string message) {
  std::lock_guard<std::mutex> hold(adding_);
  all_.push_back({file, line, s, std::move(message), std::move(code), add_file(file)});
}

size_t Findings::add_file(const std::string& file) {
  auto at = std::find(files_.begin(), files_.end(), file);
  if (at != files_.end()) return static_cast<size_t>(at - files_.begin());
  files_.push_back(file);
  return files_.size() - 1;
}

std::vector<Finding> Findings::take_sorted() {
  std::vector<Finding> out = std::move(all_);
  all_.clear();
  std::stable_sort(out.begin(), out.end(), [](const Finding& a, const Finding& b) {
    return a.rank != b.rank ? a.rank < b.rank : a.line < b.line;
  });
  return out;
}

std::string compiler_line(const Finding& f) {
  return f.file + ":" + std::to_string(f.line) + ": " + severity_word(f.severity) + ": " +
         f.message + " [" + f.code + "]";
}

std::string json_line(const Finding& f) {
  return "{\"file\":" + json_string(f.file) + ",\"line\":" + std::to_string(f.line) +
         ",\"severity\":\"" + severity_word(f.severity) + "\",\"code\":" + json_string(f.code) +
         ",\"message\":" + json_string(f.message) + "}";
}
