// What every fuzzing harness shares: input as a file, a scratch directory,
// the fatal endings caught, and a failed property reported as a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "fatal.h"
#include "kinds.h"
#include "program.h"

// The input as a file open for reading.
FILE* memory_file(const uint8_t* data, size_t size);
// A directory of its own for this harness process, removed at exit (not after
// a crash): below $TMPDIR, else on a memory file system where there is one,
// since the store syncs every save.
const std::string& scratch_dir();
void write_file(const std::string& path, std::string_view contents);
std::string read_file(const std::string& path);
// Sends standard output to /dev/null: only files and properties count.
void silence_stdout();

// Runs `f`; false when it took one of the program's fatal endings or
// ended the session.
template <class F>
bool completes(F&& f) {
  try {
    f();
    return true;
  } catch (const ProgramEnded&) {
    return false;
  } catch (const SessionEnds&) {
    return false;  // what the shell ends the program for
  }
}

// A property that must hold: when it does not, the harness crashes, which
// the fuzzer reports with the input.
#define FUZZ_CHECK(cond) ((cond) ? (void)0 : fuzz_failed(#cond, __FILE__, __LINE__))
[[noreturn]] void fuzz_failed(const char* what, const char* file, int line);
