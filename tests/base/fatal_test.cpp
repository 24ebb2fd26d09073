// Unit tests for the fatal endings as they come back up through the readings
// that name their files.
#include "fatal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

#include "fatal_ending.h"
#include "temp_stream.h"

namespace fatal_test {

namespace {

// Only the inner reading's name and offset come back; `outer.def`, which was given no stream,
// appears nowhere in the result.
TEST(FatalEnding, NamesTheInnermostFileAndItsOffset) {
  TempStream t("abcdef");
  const FatalEnding got = fatal_ending_of([&] {
    reading_file("outer.def", nullptr, [&] {
      reading_file("inner.def", t.f, [&] {
        // Four of the six bytes are consumed, which is where the expected offset 4 comes from.
        for (int i = 0; i < 4; ++i) std::fgetc(t.f);
        // With errno 0 the message ends in "unexpected end of file"; a value left by an earlier
        // call would put its own cause there.
        errno = 0;
        sys_error("read it");
      });
    });
  });
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.said, "read it: inner.def: unexpected end of file\n");
  EXPECT_EQ(got.reading.file, "inner.def");
  EXPECT_EQ(got.reading.offset, 4);
}

TEST(FatalEnding, IsToldOnce) {
  testing::internal::CaptureStderr();
  try {
    errno = ENOSPC;
    sys_error("write it");
  } catch (ProgramEnded& ended) {
    ended.tell();
    // The second call must add nothing: the captured text holds the message once.
    ended.tell();
    // No reading surrounds this call, so the name is empty and the offset is -1.
    EXPECT_EQ(ended.reading().file, "");
    EXPECT_EQ(ended.reading().offset, -1);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "write it: No space left on device\n");
}

TEST(FatalEnding, RefusalEndsWithStatusOneAndSaysNothingMore) {
  const FatalEnding got = fatal_ending_of([] { end_program_refused(); });
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.said, "");
}

}  // namespace

}  // namespace fatal_test
