// Reading the world for the modes that only look at it.
#include "worldload.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "../dbutil/journal.h"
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

namespace {

using std::chrono::nanoseconds;

nanoseconds as_duration(const timespec& t) {
  return std::chrono::seconds(t.tv_sec) + nanoseconds(t.tv_nsec);
}

// File times move in steps of the kernel's clock tick, or of whole seconds
// where the file system keeps no more: a change in the step the file last
// changed in may leave its times as they were.
nanoseconds time_step(const struct stat& st) {
  return st.st_ctim.tv_nsec == 0 ? std::chrono::seconds(2) : std::chrono::milliseconds(20);
}

bool same_times(const struct stat& a, const struct stat& b) {
  return a.st_size == b.st_size && as_duration(a.st_mtim) == as_duration(b.st_mtim) &&
         as_duration(a.st_ctim) == as_duration(b.st_ctim);
}

// Reads from `fd` to its end into `out`.
bool read_all(int fd, std::string& out, size_t expected) {
  // One more than expected, so that a file that grew is read on.
  out.resize(expected + 1);
  size_t got = 0;
  for (;;) {
    if (got == out.size()) out.resize(out.size() * 2);
    const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  out.resize(got);
  return true;
}

}  // namespace

bool WorldText::read(const std::string& file) {
  path = file;
  text = {};
  bytes_.clear();
  steady = false;
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // The clock before the file's times: a change after this shows in them
  // unless the file last changed within one step of it.
  timespec now;
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
  struct stat after;
  const bool ok = fstat(fd, &file_stat) == 0 &&
                  read_all(fd, bytes_, static_cast<size_t>(file_stat.st_size)) &&
                  fstat(fd, &after) == 0;
  const int err = errno;
  close(fd);
  if (!ok) {
    bytes_.clear();
    errno = err;
    return false;
  }
  text = bytes_;
  const nanoseconds since_change = as_duration(now) - as_duration(file_stat.st_ctim);
  const nanoseconds step = time_step(file_stat);
  // A change time ahead of the clock by more than a step is another
  // machine's clock, which says nothing of the step.
  const bool recent = since_change < step && since_change > -step;
  unsettled_for = recent ? step - since_change : nanoseconds(0);
  steady = !recent && bytes_.size() == static_cast<size_t>(file_stat.st_size) &&
           same_times(file_stat, after);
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

namespace {

// A save writing the file in place keeps its journal beside its scratch
// file until the file is whole again; one that was cut short keeps it until
// the next start-up finishes the file.
bool being_written_in_place(const WorldFile& wf, const WorldText& t) {
  struct stat journal;
  return lstat(journal_path(wf, t.file_stat).c_str(), &journal) == 0;
}

constexpr int kReads = 6;
constexpr std::chrono::milliseconds kFirstWait(10);

enum class Read { kWhole, kUnreadable, kChanging };

// Reads the kind's world file until one read saw it stand still, waiting a
// little longer before each new read.
Read read_settled(const WorldFile& wf, WorldText& t) {
  for (int attempt = 1;; ++attempt) {
    if (!t.read(wf.path)) return Read::kUnreadable;
    if (t.steady && !being_written_in_place(wf, t)) return Read::kWhole;
    if (attempt == kReads) return Read::kChanging;
    std::this_thread::sleep_for(
        std::max<std::chrono::nanoseconds>(kFirstWait * (1 << (attempt - 1)), t.unsettled_for));
  }
}

// What the session says while it lives goes into a file of its own, from
// which its reasons are taken, and is told on standard error at the end
// when `tell`.
class SessionWords {
 public:
  explicit SessionWords(bool tell) : tell_(tell), kept_(std::tmpfile()) {
    std::fflush(stdout);
    saved_out_ = dup(STDOUT_FILENO);
    saved_err_ = dup(STDERR_FILENO);
    // Without a file to keep them in, they go to standard error at once.
    const int to = kept_ ? fileno(kept_) : STDERR_FILENO;
    dup2(to, STDOUT_FILENO);
    dup2(to, STDERR_FILENO);
  }
  ~SessionWords() {
    std::fflush(stdout);
    dup2(saved_out_, STDOUT_FILENO);
    dup2(saved_err_, STDERR_FILENO);
    close(saved_out_);
    close(saved_err_);
    if (!kept_) return;
    if (tell_) std::fputs(said_since(0).c_str(), stderr);
    std::fclose(kept_);
  }
  SessionWords(const SessionWords&) = delete;
  SessionWords& operator=(const SessionWords&) = delete;

  // What was said is not told at the end after all.
  void keep_quiet() { tell_ = false; }

  // The last line said since the last call, without a leading "orvocli: ".
  std::string last_line() {
    const std::string said = said_since(taken_);
    taken_ += static_cast<off_t>(said.size());
    const size_t end = said.find_last_not_of(" \t\r\n");
    if (end == std::string::npos) return {};
    const size_t begin = said.rfind('\n', end) + 1;  // npos + 1 is 0
    std::string line = said.substr(begin, end + 1 - begin);
    if (line.starts_with("orvocli: ")) line.erase(0, 9);
    return line;
  }

 private:
  std::string said_since(off_t from) {
    std::fflush(stdout);
    std::string said;
    if (!kept_) return said;
    char buf[4096];
    ssize_t n;
    while ((n = pread(fileno(kept_), buf, sizeof buf, from)) > 0) {
      said.append(buf, static_cast<size_t>(n));
      from += n;
    }
    return said;
  }

  bool tell_;
  FILE* kept_;
  int saved_out_, saved_err_;
  off_t taken_ = 0;
};

// "" when each world file is there; else one line that says which are not.
std::string missing_world_files() {
  std::vector<std::string> missing;
  for (int k = 0; k < kKinds; ++k) {
    const std::string& path = world_file(static_cast<Kind>(k)).path;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 && errno == ENOENT) missing.push_back(path);
  }
  if (missing.empty()) return "";
  std::string names;
  for (size_t i = 0; i < missing.size(); ++i)
    names += (i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ") + missing[i];
  std::error_code failed;
  const std::string dir = std::filesystem::current_path(failed).string();
  const char* verb = missing.size() == 1 ? " is" : " are";
  if (missing.size() == kKinds) return "no world in " + dir + ": " + names + verb + " not there";
  return "the world in " + dir + " is not whole: " + names + verb + " not there";
}

}  // namespace

bool load_world(ReadOnlyWorld& world, const char* mode) {
  std::string missing;
  {
    // The session's own words about the configuration and the definition
    // files; a definition file it cannot read is left out. Where a world
    // file is missing they would only hide the one line that matters, and
    // the definitions would have no world to name.
    SessionWords said(true);
    FatalEndingsThrow survive;
    try {
      DoConfigFile();
    } catch (const ProgramEnded&) {
      world.refusals.push_back({"iconfig.def", -1, said.last_line(), "scratch-path"});
    }
    missing = missing_world_files();
    if (!missing.empty()) said.keep_quiet();
    for (void (*load)() : {ie_LoadDefs, me_LoadDefs, re_LoadDefs, ze_LoadDefs}) {
      if (!missing.empty()) break;
      try {
        load();
      } catch (const ProgramEnded&) {
        const ReadingEnded ended = take_reading_ended();
        world.refusals.push_back({ended.file, ended.offset, said.last_line(), "definition-file"});
        std::printf("orvocli: a definition file cannot be read whole; its names are left out\n");
      }
    }
  }
  if (!missing.empty()) {
    std::fprintf(stderr, "orvocli %s: %s\n", mode, missing.c_str());
    return false;
  }
  // The four files are read at the same time: copying them costs more than
  // anything else here.
  Read read[kKinds];
  int err[kKinds];
  std::vector<std::function<void()>> reads;
  for (int k = 0; k < kKinds; ++k)
    reads.push_back([&, k] {
      read[k] = read_settled(world_file(static_cast<Kind>(k)), world.files[k]);
      err[k] = errno;
    });
  run_tasks(reads);
  for (int k = 0; k < kKinds; ++k) {
    WorldFile& wf = world_file(static_cast<Kind>(k));
    WorldText& t = world.files[k];
    switch (read[k]) {
      case Read::kWhole:
        break;
      case Read::kUnreadable:
        std::fprintf(stderr, "orvocli: %s: %s\n", wf.path.c_str(), std::strerror(err[k]));
        return false;
      case Read::kChanging:
        std::fprintf(stderr, "orvocli %s: %s changed while it was read\n", mode, wf.path.c_str());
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

void read_help(ReadOnlyWorld& world) {
  SessionWords said(false);
  FatalEndingsThrow survive;
  try {
    ReadHelpFile();
  } catch (const ProgramEnded&) {
    const ReadingEnded ended = take_reading_ended();
    world.refusals.push_back({ended.file, ended.offset, said.last_line(), "help-file"});
  }
  FreeHelp();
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
