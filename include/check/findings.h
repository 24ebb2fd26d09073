// What a check finds, and how the findings are printed.
#pragma once

#include <mutex>
#include <string>
#include <vector>

enum class Severity { kWarning, kError };

struct Finding {
  std::string file;
  int line;
  Severity severity;
  std::string message;
  std::string code;
  size_t rank = 0;  // its file's place in the order files were named
};

class Findings {
 public:
  void error(const std::string& file, int line, std::string code, std::string message) {
    add(file, line, Severity::kError, std::move(code), std::move(message));
  }
  void warning(const std::string& file, int line, std::string code, std::string message) {
    add(file, line, Severity::kWarning, std::move(code), std::move(message));
  }
  // Findings about `file` come before those of files named later.
  void name_file(const std::string& file) { add_file(file); }
  // Sorted by the order the files were first named in, then by line.
  // Takes them out: the findings are printed once.
  std::vector<Finding> take_sorted();

 private:
  void add(const std::string& file, int line, Severity s, std::string code, std::string message);
  size_t add_file(const std::string& file);  // its rank
  std::mutex adding_;                        // the kinds are checked at the same time
  std::vector<Finding> all_;
  std::vector<std::string> files_;  // in the order first named
};

// "FILE:LINE: error: MESSAGE [CODE]"
std::string compiler_line(const Finding& f);
// {"file":...,"line":...,"severity":...,"code":...,"message":...}
std::string json_line(const Finding& f);
