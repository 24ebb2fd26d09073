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

#include "fatal.h"
#include "file_ptr.h"
#include "iedit.h"
#include "index.h"
#include "journal.h"
#include "medit.h"
#include "pieces.h"
#include "redit.h"
#include "zedit.h"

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
std::string missing_world_files(WorldFiles& files) {
  std::vector<std::string> missing;
  for (int k = 0; k < kKinds; ++k) {
    const std::string& path = files.of(static_cast<Kind>(k)).path;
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

bool load_world(ReadOnlyWorld& world, const char* mode, const SessionReaders& readers) {
  std::string missing;
  {
    // The session's own words about the configuration and the definition
    // files; a definition file it cannot read is left out. Where a world
    // file is missing they would only hide the one line that matters, and
    // the definitions would have no world to name.
    SessionWords said(true);
    try {
      readers.config(world.settings, world.opened);
    } catch (ProgramEnded& ended) {
      ended.tell();
      world.refusals.push_back({"iconfig.def", -1, said.last_line(), "scratch-path"});
    }
    missing = missing_world_files(world.opened);
    if (!missing.empty()) said.keep_quiet();
    Definitions& defs = world.defs;
    std::vector<std::string>& taken = defs.taken_from_install;
    const std::function<void()> loads[] = {
        [&] { ie_LoadDefs(world.opened.items.dbpath, defs.items, taken); },
        [&] { me_LoadDefs(world.opened.mobiles.dbpath, defs.mobiles, taken); },
        [&] { re_LoadDefs(world.opened.rooms.dbpath, defs.rooms, taken); },
        [&] { ze_LoadDefs(world.opened.zones.dbpath, defs.zones, taken); },
    };
    for (const std::function<void()>& load : loads) {
      if (!missing.empty()) break;
      try {
        load();
      } catch (ProgramEnded& ended) {
        ended.tell();
        world.refusals.push_back(
            {ended.reading().file, ended.reading().offset, said.last_line(), "definition-file"});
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
      read[k] = read_settled(world.opened.of(static_cast<Kind>(k)), world.files[k]);
      err[k] = errno;
    });
  run_tasks(reads);
  for (int k = 0; k < kKinds; ++k) {
    WorldFile& wf = world.opened.of(static_cast<Kind>(k));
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

void read_help(ReadOnlyWorld& world, const SessionReaders& readers) {
  SessionWords said(false);
  try {
    readers.help();
  } catch (ProgramEnded& ended) {
    ended.tell();
    world.refusals.push_back(
        {ended.reading().file, ended.reading().offset, said.last_line(), "help-file"});
  }
}

bool index_world(ReadOnlyWorld& world) {
  for (int k = 0; k < kKinds; ++k) {
    WorldFile& wf = world.opened.of(static_cast<Kind>(k));
    bool ok = false;
    {
      StdoutToStderr quiet;
      try {
        wf.index = generate_indices(wf.f, &wf.top);
        ok = !wf.index.empty();
      } catch (ProgramEnded& ended) {
        ended.tell();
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

void close_world(ReadOnlyWorld& world) {
  for (int k = 0; k < kKinds; ++k) {
    WorldFile& wf = world.opened.of(static_cast<Kind>(k));
    if (wf.f) std::fclose(wf.f);
    wf.f = nullptr;
    wf.index.clear();
  }
}
