/*
 * Keeps a record that could not be saved by writing it to a freshly named file, which counts as
 * kept only once it is synced and closed. keep_in_rescue_file tries the world file's directory,
 * then the scratch file's, and failing both puts the record itself among the lines for standard
 * error. What there is to say gathers in a Said list: write_rescue prints it at once, while
 * keep_in_rescue_file leaves that to its caller.
 */
#include "rescue.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "savefiles.h"

namespace {

// A new rescue file in `dir`, open for writing; null when none can be made there.
FILE* new_rescue_file(const std::string& dir, const std::string& world, std::string& path) {
  // mkostemp writes the final name over the X's, so `path` names the real file afterwards. A
  // directory of "." adds no prefix: "a.obj" gives "a.obj.rescue-" and six characters.
  path = (dir == "." ? "" : dir + "/") + base_name(world) + ".rescue-XXXXXX";
  // A new name of our own: nothing planted there is ever written through.
  int fd = mkostemp(path.data(), O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return nullptr;
  FILE* f = fdopen(fd, "w");
  if (!f) {
    close(fd);
    unlink(path.c_str());
  }
  return f;
}

// Writes the record to a rescue file in `dir`; false (and no file) when that fails.
bool rescue_in(const std::string& dir, const WorldFile& wf, std::string_view record,
               std::string& path, int& err) {
  FILE* f = new_rescue_file(dir, wf.path, path);
  if (!f) {
    err = errno;
    return false;
  }
  std::fwrite(record.data(), 1, record.size(), f);
  bool ok = !std::ferror(f) && std::fflush(f) == 0 && fsync(fileno(f)) == 0;
  err = errno;
  // fclose stands first so that the stream is closed even when a write has already failed.
  ok = std::fclose(f) == 0 && ok;
  if (!ok) unlink(path.c_str());
  return ok;
}

}  // namespace

void RescueNaming::name(const std::string& path, Said& said) const {
  if (at_the_end_)
    at_the_end_->push_back(path);
  else
    say_line(said, "what was not saved is kept in " + path);
}

std::string keep_in_rescue_file(const WorldFile& wf, std::string_view record, RescueNaming naming,
                                Said& said) {
  std::string path;
  int err = 0;
  for (const std::string& dir : {directory_of(wf.path), directory_of(wf.temp_path)}) {
    if (rescue_in(dir, wf, record, path, err)) {
      naming.name(path, said);
      return path;
    }
  }
  // `path` and `err` come from the second directory's try here.
  say_cause(said, path, err);
  say_line(said, "no rescue file could be written; what was not saved follows:");
  said.push_back({true, std::string(record)});
  return {};
}

std::string write_rescue(const WorldFile& wf, std::string_view record, RescueNaming naming) {
  Said said;
  std::string path = keep_in_rescue_file(wf, record, naming, said);
  tell_said(said);
  return path;
}

void tell_output_lost(int error, const std::vector<std::string>& rescue_files) {
  std::string line = "standard output was lost";
  if (error != 0) line += std::string(" (") + std::strerror(error) + ")";
  line += ", so the session ended; ";
  if (rescue_files.empty()) {
    line += "nothing was left unsaved";
  } else {
    line += "what was not saved is kept in ";
    for (size_t i = 0; i < rescue_files.size(); ++i) line += (i ? ", " : "") + rescue_files[i];
  }
  tell(line);
}
