// The whole program fed arbitrary standard input, on a fresh copy of the
// sample world for every input.
//
// Property: whatever was typed, every world file still indexes cleanly, its
// records in ascending order of virtual number.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "harness.h"
#include "index.h"
#include "sessionstate.h"

namespace fs = std::filesystem;

namespace {

const char* const kWorldFiles[] = {"tobj.obj", "tmob.mob", "twld.wld", "tzon.zon"};
const char* const kScratchFiles[] = {"ietemp.obj", "metemp.mob", "retemp.wld", "zetemp.zon"};
std::string originals[4];

void check_indexes_cleanly(const char* name) {
  FILE* f = std::fopen(name, "r");
  FUZZ_CHECK(f);
  std::vector<index_data> index;
  int16_t top = 0;
  FUZZ_CHECK(completes([&] { index = generate_indices(f, &top); }));
  std::fclose(f);
  FUZZ_CHECK(!index.empty());
  for (int i = 1; i <= top; ++i) FUZZ_CHECK(index[i - 1].virtual_ < index[i].virtual_);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  silence_stdout();
  fs::copy(ORVO_SAMPLE_WORLD, scratch_dir(), fs::copy_options::recursive);
  if (chdir(scratch_dir().c_str()) != 0) fuzz_failed("chdir", __FILE__, __LINE__);
  for (int i = 0; i < 4; ++i) originals[i] = read_file(kWorldFiles[i]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (int i = 0; i < 4; ++i) {
    write_file(kWorldFiles[i], originals[i]);
    std::remove(kScratchFiles[i]);
  }
  write_file(".stdin", {reinterpret_cast<const char*>(data), size});
  if (!std::freopen(".stdin", "r", stdin)) fuzz_failed(".stdin", __FILE__, __LINE__);
  Console console;
  if (!completes([&console] { run_orvocli(console); })) {
    // The process would be gone now, its files closed and nothing offered
    // for saving: close what the run left open, with no zone active.
    SessionState closing{console};
    FUZZ_CHECK(completes([&closing] { shut_down(closing); }));
  }
  for (const char* name : kWorldFiles) check_indexes_cleanly(name);
  return 0;
}
