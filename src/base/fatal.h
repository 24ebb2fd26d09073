// Layer base: characters, numbers, strings, files, signals, fatal endings, small containers
//
// The program's fatal endings. Each throws ProgramEnded, which goes back up
// to the command line, the one place that ends the program; a mode that reads
// a damaged world may catch it on the way, say what it cannot read and go on.
#pragma once

#include <cstdio>
#include <string>
#include <utility>

// The file a fatal ending interrupted the reading of, and the offset it had
// reached there (-1: not known); an empty name when it was reading none.
struct ReadingEnded {
  std::string file;
  long offset = -1;
};

// What the fatal endings throw: the status to end with, the file being read,
// and a system error's report, which waits until the reading is named.
class ProgramEnded {
 public:
  explicit ProgramEnded(int status, std::string text = {}, std::string cause = {})
      : status(status), text_(std::move(text)), cause_(std::move(cause)) {}

  int status;

  // Names the file being read when it ended, unless a reading inside it named one.
  void name_reading(std::string file, long offset) {
    if (reading_.file.empty()) reading_ = {std::move(file), offset};
  }
  const ReadingEnded& reading() const { return reading_; }
  // Writes the system error's report to standard error, after what standard
  // output holds, the first time it is called; the catchers call it before
  // they say anything themselves.
  void tell();

 private:
  ReadingEnded reading_;
  std::string text_;
  std::string cause_;
  bool told_ = false;
};

// Reports a system error under `text` and ends with status 0. An error number
// of 0 stands for an end of file where more was due; the file being read,
// when one is named, is named in the report.
[[noreturn]] void sys_error(const char* text);
// Ends the program with status 0 (after a message printed by the caller).
[[noreturn]] void end_program();
// Ends the program with status 1: it was refused what it needs to start, as
// when another orvocli holds the world.
[[noreturn]] void end_program_refused();

// Runs `read`, which reads `file` through `stream` (null: no stream), and
// names the file and the offset reached in a fatal ending it takes.
template <class Read>
decltype(auto) reading_file(const std::string& file, FILE* stream, Read&& read) {
  try {
    return read();
  } catch (ProgramEnded& ended) {
    ended.name_reading(file, stream ? std::ftell(stream) : -1);
    throw;
  }
}
