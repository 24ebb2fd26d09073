// What a check finds, and how the findings are printed.
#pragma once

#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

enum class Severity { kWarning, kError };

// A text or a number of a message. Made in place in the list words() takes,
// and not copied: a number's view points into the word itself.
struct Word {
  Word(std::string_view s) : view(s) {}
  Word(const char* s) : view(s) {}
  Word(const std::string& s) : view(s) {}
  Word(long long n) : view(digits, std::to_chars(digits, digits + sizeof digits, n).ptr) {}
  Word(const Word&) = delete;
  Word& operator=(const Word&) = delete;

  char digits[24];
  std::string_view view;
};

// The words put together with one allocation, for the messages made most.
inline std::string words(std::initializer_list<Word> parts) {
  size_t size = 0;
  for (const Word& w : parts) size += w.view.size();
  std::string out;
  out.reserve(size);
  for (const Word& w : parts) out += w.view;
  return out;
}

struct Finding {
  std::string file;
  int line;
  Severity severity;
  const char* code;
  std::string message;
};

// The findings of one thread of the check; those of others are added to it
// in an order that does not depend on which thread ended first.
class Findings {
 public:
  void error(const std::string& file, int line, const char* code, std::string message) {
    all_.push_back({file, line, Severity::kError, code, std::move(message)});
  }
  void warning(const std::string& file, int line, const char* code, std::string message) {
    all_.push_back({file, line, Severity::kWarning, code, std::move(message)});
  }
  bool empty() const { return all_.empty() && added_.empty(); }
  // Adds another's findings after these, without moving them in memory:
  // they are moved once, when sorted.
  void add(Findings&& other);
  // Findings about `file` come before those of files named later.
  void name_file(const std::string& file);
  // Sorted by the order the files were first named in, then by line, those
  // of one line in the order they were found. Takes them out: the findings
  // are printed once.
  std::vector<Finding> take_sorted();

 private:
  std::vector<Finding> all_;                 // found here, after those added
  std::vector<std::vector<Finding>> added_;  // others', in the order added, before all_
  std::vector<std::string> files_;           // in the order named
};

// Whether `code` is one a finding may have, as --ignore takes it.
bool is_finding_code(std::string_view code);

// "FILE:LINE: error: MESSAGE [CODE]" and a line end, added to `out`.
void add_compiler_line(const Finding& f, std::string& out);
// {"file":...,"line":...,"severity":...,"code":...,"message":...} and a line end.
void add_json_line(const Finding& f, std::string& out);
