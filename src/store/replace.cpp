// The new contents take the world file's place by a rename when a copy beside
// it can be the same file in everything but its contents: mode, owner and
// group, extended attributes (ACLs among them), and no other names (hard
// links) that would keep the old contents. Otherwise they are written over
// the world file itself, under the protection of a journal.
#include "replace.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "fileops.h"
#include "inplace.h"
#include "journal.h"
#include "newfile.h"
#include "savefiles.h"

namespace {

Placed failed(Said& said, const std::string& message, const std::string& file, int err) {
  say(said, message);
  say_cause(said, file, err);
  return Placed::kFailed;
}

std::string cant_save(const StoreWords& words, const WorldFile& wf) {
  return std::string(words.prefix) + "Can't reopen " + wf.path + "-file for saving!\n";
}

// Copies every extended attribute of `from` to the open file `to`; false
// when one cannot be read or set.
bool copy_attributes(const std::string& from, int to) {
  ssize_t size = listxattr(from.c_str(), nullptr, 0);
  if (size < 0) return errno == ENOTSUP;
  std::vector<char> names(static_cast<size_t>(size));
  size = listxattr(from.c_str(), names.data(), names.size());
  if (size < 0) return false;
  for (size_t at = 0; at < static_cast<size_t>(size); at += std::string(&names[at]).size() + 1) {
    const char* name = &names[at];
    ssize_t n = getxattr(from.c_str(), name, nullptr, 0);
    if (n < 0) return false;
    std::vector<char> value(static_cast<size_t>(n));
    n = getxattr(from.c_str(), name, value.data(), value.size());
    if (n < 0 || fsetxattr(to, name, value.data(), static_cast<size_t>(n), 0) != 0) return false;
  }
  return true;
}

// Gives the fresh copy the world file's identity; false when some of it
// cannot be given (another owner, an attribute this process may not set).
bool take_identity(int fd, const std::string& target, const struct stat& st) {
  if (fchmod(fd, st.st_mode & 07777) != 0) return false;
  if (!copy_attributes(target, fd)) return false;
  struct stat mine;
  if (fstat(fd, &mine) != 0) return false;
  if (mine.st_uid == st.st_uid && mine.st_gid == st.st_gid) return true;
  // Changing the owner may drop set-id bits: the mode is given again.
  return fchown(fd, st.st_uid, st.st_gid) == 0 && fchmod(fd, st.st_mode & 07777) == 0;
}

// How the new contents will take the world file's place.
struct NewContents {
  std::string target;      // the file the world path names in the end
  TempFile fresh;          // the copy to rename over it, open and locked; none: written in place
  FILE* source = nullptr;  // the scratch file
  long length = 0;
  InPlaceWrite change;  // for a write in place: what it changes
  TempFile journal;     // which protects it
};

// Makes the fresh copy beside the world file. Returns kDone with `c.fresh`
// set, kDone with it empty when the copy cannot keep the file's identity
// (the caller writes in place), or kFailed.
Placed make_fresh_copy(const std::string& cant_save_message, const struct stat& st, NewContents& c,
                       Said& said) {
  // Other names of the file would keep the old contents.
  if (st.st_nlink != 1) return Placed::kDone;
  std::string name = c.target + kFreshMark + "XXXXXX";
  int fd = fileops::make_temp(name.data());
  if (fd < 0) {
    // A directory this process may not write is no reason to fail while the file may be written.
    if (errno == EACCES || errno == EPERM) return Placed::kDone;
    return failed(said, cant_save_message, name, errno);
  }
  TempFile fresh(std::move(name), fd);
  // Locked before it takes the world file's name: the world is never found unlocked.
  lock_file(fd);
  if (!take_identity(fd, c.target, st)) return Placed::kDone;
  int out_fd = fileops::duplicate(fd);
  FILE* out = out_fd >= 0 ? fileops::open_fd(out_fd, "w") : nullptr;
  if (!out && out_fd >= 0) close(out_fd);
  if (!out || !finished(out, copy_rest(c.source, out, static_cast<size_t>(c.length))))
    return failed(said, cant_save_message, fresh.path(), errno);
  c.fresh = std::move(fresh);
  return Placed::kDone;
}

// The world file's new contents in place of the old, by the rename of the
// fresh copy.
Placed rename_into_place(WorldFile& wf, const StoreWords& words, NewContents& c, Said& said) {
  if (fileops::rename(c.fresh.path().c_str(), c.target.c_str()) != 0)
    return failed(said, cant_save(words, wf), c.target, errno);
  // The new file, still open and locked, is the world file from now on.
  const int fd = c.fresh.keep();
  // The new contents are in place: a directory that cannot be synced only
  // leaves the rename less sure to survive a power failure.
  sync_directory_of(c.target);
  std::fclose(wf.f);
  wf.f = fileops::open_fd(fd, "r");
  if (!wf.f) {
    say_cause(said, c.target, errno);
    close(fd);
    say(said, std::string(words.prefix) + "Can't reopen " + wf.path + "-file for reading!\n");
    return Placed::kUnreadable;
  }
  use_read_buffer(wf);
  return Placed::kDone;
}

// Reads what a write in place changes and writes its journal.
Placed journal_write_in_place(WorldFile& wf, const StoreWords& words, const struct stat& st,
                              NewContents& c, Said& said) {
  if (!plan_write_in_place(wf.f, c.source, c.change))
    return failed(said, cant_save(words, wf), std::ferror(wf.f) ? wf.path : wf.temp_path, errno);
  const std::string journal = journal_path(wf, st);
  NewFile made = NewFile::kMade;
  c.journal = write_journal(journal, st, c.change, made);
  if (!c.journal.empty()) return Placed::kDone;
  const int err = errno;
  say(said, cant_save(words, wf));
  say_line(said, why_not_made(journal, made, err));
  return Placed::kFailed;
}

// The world file's new contents written over the old ones; the journal
// written before lets the next start-up finish this write if it is cut short.
Placed write_into_place(WorldFile& wf, const StoreWords& words, NewContents& c, Said& said) {
  const Written written = write_in_place(c.target, c.change);
  if (written == Written::kWhole) {
    c.journal = TempFile();  // the journal goes
    return Placed::kDone;
  }
  failed(said, cant_save(words, wf), c.target, errno);
  // Untouched (a full disk), the file is as it was, and the journal goes with the save.
  if (written == Written::kCutShort) {
    say_line(said, "the next start of orvocli finishes this save from " + c.journal.path());
    c.journal.keep();
  }
  return Placed::kFailed;
}

// The one step that makes the new contents the world file's: nothing before
// it has touched the world file. The world file is checked once more, as late
// as can be: a builder may have sat at the question for minutes.
Placed take_world_files_place(WorldFile& wf, const StoreWords& words, NewContents& c, Said& said) {
  if (wf.changed_on_disk()) return Placed::kChangedOutside;  // what was made for it goes
  return c.fresh.empty() ? write_into_place(wf, words, c, said)
                         : rename_into_place(wf, words, c, said);
}

}  // namespace

Placed replace_world_file(WorldFile& wf, const StoreWords& words, FILE* scratch, Said& said) {
  // The scratch file is read back through a stream of its own, on the same
  // locked file: no other tool can have changed it in between.
  int in_fd = fileops::duplicate(fileno(scratch));
  FILE* in = in_fd >= 0 ? fileops::open_fd(in_fd, "r") : nullptr;
  if (!in) {
    int err = errno;
    if (in_fd >= 0) close(in_fd);
    say(said, std::string(words.prefix) + "Can't reopen temporary file for copying!");
    say_cause(said, wf.temp_path, err);
    return Placed::kFailed;
  }
  std::rewind(in);
  NewContents c;
  c.target = real_target(wf.path);
  c.source = in;
  c.length = file_length(in);
  struct stat st;
  Placed placed = Placed::kChangedOutside;
  if (stat(c.target.c_str(), &st) == 0) placed = make_fresh_copy(cant_save(words, wf), st, c, said);
  if (placed == Placed::kDone && c.fresh.empty())
    placed = journal_write_in_place(wf, words, st, c, said);
  if (placed == Placed::kDone) placed = take_world_files_place(wf, words, c, said);
  std::fclose(in);
  if (placed != Placed::kDone) return placed;
  // Sought to its start (a copy may have left the shared offset at the end),
  // the stream knows its position: telling it then costs no system call.
  std::rewind(wf.f);
  remember_identity(wf);
  return Placed::kDone;
}
