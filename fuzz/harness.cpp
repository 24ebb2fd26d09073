/*
 * Hands fuzz targets their input as a stream or as files in a scratch directory made on first
 * request. A failed set-up step ends in fuzz_failed, which aborts, so callers have no error result
 * to test.
 */
#include "harness.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

// The stream reads the caller's bytes in place, so they must outlive it; the caller closes it.
FILE* memory_file(const uint8_t* data, size_t size) {
  // fmemopen wants a buffer even for no bytes; it only reads from it.
  static char none = 0;
  void* buf = size ? const_cast<uint8_t*>(data) : static_cast<void*>(&none);
  FILE* f = fmemopen(buf, size, "r");
  if (!f) fuzz_failed("fmemopen", __FILE__, __LINE__);
  return f;
}

namespace {

// Removed with the harness's other statics when the fuzzer exits.
struct ScratchDir {
  std::string path;
  ~ScratchDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

}  // namespace

const std::string& scratch_dir() {
  // Built directly in dir: a temporary would delete the directory when destroyed.
  static const ScratchDir dir = [] {
    const char* tmpdir = std::getenv("TMPDIR");
    std::string base = tmpdir                         ? tmpdir
                       : fs::is_directory("/dev/shm") ? "/dev/shm"
                                                      : fs::temp_directory_path().string();
    std::string tmpl = base + "/orvo-fuzz-XXXXXX";
    // mkdtemp overwrites the X's, so tmpl then holds the real path.
    if (!mkdtemp(tmpl.data())) fuzz_failed("mkdtemp", __FILE__, __LINE__);
    return ScratchDir{tmpl};
  }();
  return dir.path;
}

void write_file(const std::string& path, std::string_view contents) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  if (!out) fuzz_failed(path.c_str(), __FILE__, __LINE__);
}

// A file that cannot be opened gives an empty string.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void silence_stdout() {
  if (!std::freopen("/dev/null", "w", stdout)) fuzz_failed("/dev/null", __FILE__, __LINE__);
}

void fuzz_failed(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, what);
  std::abort();
}
