// The ~-string reader and the index builder on arbitrary file bytes.
//
// Properties: a string read and written again reads back to what was
// written, taking exactly those bytes; the index has one entry for every
// line that begins with # before the first line that begins with $, and the
// scan ends the program when there is no such $ line.
#include "text.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "harness.h"
#include "index.h"
#include "numbers.h"

namespace {

std::string written(const Text& t) {
  char* buf = nullptr;
  size_t len = 0;
  FILE* out = open_memstream(&buf, &len);
  fwrite_string(out, t);
  std::fclose(out);
  std::string s(buf, len);
  std::free(buf);
  return s;
}

void check_round_trip(const Text& t) {
  const std::string once = written(t);
  FILE* in = memory_file(reinterpret_cast<const uint8_t*>(once.data()), once.size());
  Text again;
  FUZZ_CHECK(completes([&] { again = fread_string(in); }));
  FUZZ_CHECK(std::ftell(in) == static_cast<long>(once.size()));
  std::fclose(in);
  FUZZ_CHECK(written(again) == once);
}

void strings(const uint8_t* data, size_t size) {
  FILE* f = memory_file(data, size);
  // Every read takes at least one line, so the end of the bytes ends this.
  completes([&] {
    for (;;) check_round_trip(fread_string(f));
  });
  std::fclose(f);
}

// The index the description asks for, found line by line.
struct Expected {
  std::vector<index_data> entries;
  bool ended = false;  // a $ line was found
};

Expected expected_index(std::string_view bytes) {
  Expected e;
  for (size_t at = 0; at < bytes.size();) {
    size_t eol = bytes.find('\n', at);
    size_t next = eol == std::string_view::npos ? bytes.size() : eol + 1;
    if (bytes[at] == '$') {
      e.ended = true;
      break;
    }
    if (bytes[at] == '#') {
      // The number is read from the line's first piece of 80 characters.
      std::string_view piece = bytes.substr(at, std::min<size_t>(next - at, 80));
      int32_t pos = static_cast<int32_t>(at);
      e.entries.push_back({leading_number16(piece.substr(1)), pos, pos});
    }
    at = next;
  }
  return e;
}

void index(const uint8_t* data, size_t size) {
  Expected want = expected_index({reinterpret_cast<const char*>(data), size});
  FILE* f = memory_file(data, size);
  std::vector<index_data> got;
  int16_t top = 0;
  bool done = completes([&] { got = generate_indices(f, &top); });
  std::fclose(f);
  FUZZ_CHECK(done == want.ended);
  if (!done) return;
  FUZZ_CHECK(got.size() == want.entries.size());
  FUZZ_CHECK(top == static_cast<int16_t>(static_cast<int>(got.size()) - 2));
  for (size_t i = 0; i < got.size(); ++i) {
    FUZZ_CHECK(got[i].virtual_ == want.entries[i].virtual_);
    FUZZ_CHECK(got[i].pos == want.entries[i].pos);
    FUZZ_CHECK(got[i].cpos == want.entries[i].cpos);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  silence_stdout();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  strings(data, size);
  index(data, size);
  return 0;
}
