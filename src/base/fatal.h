// Layer base: characters, numbers, strings, files, signals, fatal endings, small containers
//
// The program's fatal endings, and the file a fatal ending interrupts the
// reading of.
#pragma once

#include <cstdio>
#include <string>
#include <utility>

// Reports a system error under `text` to the error stream and ends with
// status 0. An error number of 0 stands for an end of file where more was
// due; the file being read, when one is named, is named in the report.
[[noreturn]] void sys_error(const char* text);
// Names the file whose reading a system error report interrupts (null: none),
// and the stream it is read through, if any.
void set_file_being_read(const char* name, FILE* stream = nullptr);
// While it lives, names the file being read, as set_file_being_read does.
class ReadingFile {
 public:
  ReadingFile(std::string name, FILE* stream) : name_(std::move(name)) {
    set_file_being_read(name_.c_str(), stream);
  }
  ~ReadingFile() { set_file_being_read(nullptr); }
  ReadingFile(const ReadingFile&) = delete;
  ReadingFile& operator=(const ReadingFile&) = delete;

 private:
  std::string name_;
};
// The file a fatal ending last interrupted the reading of, where a mode
// goes on after it (FatalEndingsThrow), and the offset it had reached there
// (-1: not known); an empty name when it was reading none. Taking it
// forgets it.
struct ReadingEnded {
  std::string file;
  long offset = -1;
};
ReadingEnded take_reading_ended();
// Ends the program with status 0 (after a message printed by the caller).
[[noreturn]] void end_program();
// Ends the program with status 1: it was refused what it needs to start, as
// when another orvocli holds the world.
[[noreturn]] void end_program_refused();
// Reports "malloc failure" as a system error and aborts.
[[noreturn]] void malloc_failure();

// What the fatal endings throw instead of ending the process, once they have
// said why: `aborted` for the abnormal end, else the status to end with.
// The command line ends the program for it; the fuzzing harnesses go on.
struct ProgramEnded {
  bool aborted;
  int status = 0;
};

// While one of these lives, the fatal endings throw ProgramEnded in every
// build: the command line holds one while a mode or a session runs, and a
// mode that reads a damaged world reports what it cannot read and goes on
// with the rest.
class FatalEndingsThrow {
 public:
  FatalEndingsThrow();
  ~FatalEndingsThrow();
  FatalEndingsThrow(const FatalEndingsThrow&) = delete;
  FatalEndingsThrow& operator=(const FatalEndingsThrow&) = delete;
};
