// The scratch file and the journal are made anew for every save, so that
// nothing planted at their names (a link to another file, a file of another
// user holding other modes) is ever written through.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

// How making a file anew ended.
enum class NewFile {
  kMade,        // made, open and locked
  kBusy,        // another save holds the file there locked, and did not let go in time
  kLink,        // a symbolic link stands there: never followed, never removed
  kNotRegular,  // a directory, a device or a pipe stands there
  kNotRemoved,  // a file an earlier save left there cannot be removed (errno: why)
  kFailed,      // the new file cannot be created (errno: why)
};

// Makes `path` anew, open for reading and writing, locked, with the mode
// bits `mode` or narrower (the umask applies). A regular file an earlier
// save of any user left there is removed first, once no save holds it
// locked; that is waited for up to `wait`. `fd` is the new file's on kMade.
NewFile make_new_file(const std::string& path, mode_t mode, std::chrono::milliseconds wait,
                      int& fd);

// Why `path` could not be made anew; `err` is the error number a failure left.
std::string why_not_made(const std::string& path, NewFile why, int err);
