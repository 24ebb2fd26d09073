// The fatal ending a piece of code takes, as the command line sees it: the
// status it ends with and what it says on standard error once told.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fatal.h"

struct FatalEnding {
  std::optional<int> status;  // none when the code returned
  std::string said;           // on standard error
  ReadingEnded reading;
};

template <class F>
FatalEnding fatal_ending_of(F&& f) {
  FatalEnding got;
  testing::internal::CaptureStderr();
  try {
    f();
  } catch (ProgramEnded& ended) {
    ended.tell();
    got.status = ended.status;
    got.reading = ended.reading();
  }
  got.said = testing::internal::GetCapturedStderr();
  return got;
}
