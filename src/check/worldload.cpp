// Reading the world for the modes that only look at it.
#include "worldload.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "check/pieces.h"
#include "file_ptr.h"
#include "iedit.h"
#include "medit.h"
#include "orvocli.h"
#include "program.h"
#include "redit.h"
#include "zedit.h"

uint32_t line_ends(const char* p, size_t n) {
  // In runs of 64 counted in one byte, which the compiler makes vector
  // instructions of.
  constexpr size_t kRun = 64;
  uint32_t count = 0;
  size_t i = 0;
  for (; i + kRun <= n; i += kRun) {
    uint8_t in_run = 0;
    for (size_t j = 0; j < kRun; ++j) in_run += p[i + j] == '\n';
    count += in_run;
  }
  for (; i < n; ++i) count += p[i] == '\n';
  return count;
}

bool WorldText::read(const std::string& file) {
  path = file;
  text = {};
  const int fd = open(file.c_str(), O_RDONLY);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0) {
    close(fd);
    return false;
  }
  const size_t size = static_cast<size_t>(st.st_size);
  if (size > 0) {
    void* p = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (p == MAP_FAILED) {
      close(fd);
      return false;
    }
    mapping = std::shared_ptr<const void>(
        p, [size](const void* q) { munmap(const_cast<void*>(q), size); });
    text = std::string_view(static_cast<const char*>(p), size);
  }
  close(fd);
  return true;
}

const std::vector<uint32_t>& WorldText::block_lines() const {
  std::call_once(counted_, [this] {
    // The blocks' own line ends, counted in pieces at the same time.
    const size_t blocks = text.size() / kLineBlock;
    using Counts = std::vector<uint32_t>;
    const auto pieces =
        run_pieces<Counts>(blocks, pieces_for(text.size()), [this](Piece<Counts>& p) {
          for (size_t b = p.begin; b < p.end; ++b)
            p.result.push_back(line_ends(text.data() + b * kLineBlock, kLineBlock));
        });
    block_lines_.reserve(blocks + 1);
    uint32_t lines = 0;
    block_lines_.push_back(0);
    for (const Piece<Counts>& p : pieces)
      for (const uint32_t n : p.result) block_lines_.push_back(lines += n);
  });
  return block_lines_;
}

void WorldText::know_block_line_ends(const std::vector<uint32_t>& per_block) const {
  std::call_once(counted_, [&] {
    block_lines_.reserve(per_block.size() + 1);
    uint32_t lines = 0;
    block_lines_.push_back(0);
    for (const uint32_t n : per_block) block_lines_.push_back(lines += n);
  });
}

int WorldText::line_of(size_t offset) const {
  // A line end that closes the text begins no line.
  const size_t before = std::min(offset, text.empty() ? 0 : text.size() - 1);
  const size_t block = before / kLineBlock;
  const size_t from = block * kLineBlock;
  return static_cast<int>(1 + block_lines()[block] + line_ends(text.data() + from, before - from));
}

WorldFile& world_file(Kind kind) {
  switch (kind) {
    case kItems:
      return ie_world;
    case kMobiles:
      return me_world;
    case kRooms:
      return re_world;
    default:
      return ze_world;
  }
}

const char* kind_name(Kind kind) {
  static const char* const names[kKinds] = {"item", "mobile", "room", "zone"};
  return names[kind];
}

StdoutToStderr::StdoutToStderr() {
  std::fflush(stdout);
  saved_ = dup(STDOUT_FILENO);
  dup2(STDERR_FILENO, STDOUT_FILENO);
}

StdoutToStderr::~StdoutToStderr() {
  std::fflush(stdout);
  if (saved_ >= 0) {
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
  }
}

bool load_world(ReadOnlyWorld& world) {
  {
    // The session's own words about the configuration and the definition
    // files; a definition file it cannot read is left out.
    StdoutToStderr quiet;
    FatalEndingsThrow survive;
    DoConfigFile();
    for (void (*load)() : {ie_LoadDefs, me_LoadDefs, re_LoadDefs, ze_LoadDefs}) {
      try {
        load();
      } catch (const ProgramEnded&) {
        std::printf("orvocli: a definition file cannot be read whole; its names are left out\n");
      }
    }
  }
  for (int k = 0; k < kKinds; ++k) {
    WorldFile& wf = world_file(static_cast<Kind>(k));
    WorldText& t = world.files[k];
    if (!t.read(wf.path)) {
      std::fprintf(stderr, "orvocli: %s: %s\n", wf.path.c_str(), std::strerror(errno));
      return false;
    }
    // The readers read the text in memory: what they see is what was checked.
    // A stream opened for reading never writes to its buffer.
    wf.f = fmemopen(const_cast<char*>(t.text.data()), t.text.size(), "r");
    if (!wf.f) {
      std::fprintf(stderr, "orvocli: %s: %s\n", wf.path.c_str(), std::strerror(errno));
      return false;
    }
  }
  return true;
}

bool index_world(ReadOnlyWorld& world) {
  for (int k = 0; k < kKinds; ++k) {
    WorldFile& wf = world_file(static_cast<Kind>(k));
    bool ok = false;
    {
      StdoutToStderr quiet;
      FatalEndingsThrow survive;
      try {
        wf.index = generate_indices(wf.f, &wf.top);
        ok = !wf.index.empty();
      } catch (const ProgramEnded&) {
      }
    }
    if (!ok) {
      std::fprintf(stderr,
                   "orvocli: %s cannot be indexed: it needs an end marker and a $ line"
                   " (orvocli check tells more)\n",
                   world.files[k].path.c_str());
      return false;
    }
  }
  return true;
}

void close_world() {
  for (int k = 0; k < kKinds; ++k) {
    WorldFile& wf = world_file(static_cast<Kind>(k));
    if (wf.f) std::fclose(wf.f);
    wf.f = nullptr;
    wf.index.clear();
  }
}
