// The help and definition files installed with the tool (<prefix>/share/orvocli,
// found from the executable's own location), for worlds that lack them.
#pragma once

#include <string>

#include "file_ptr.h"

// The directory of the installed files, ending in '/'; empty when the tool
// does not run from an installation that has it (a build tree, say).
const std::string& installed_dir();

// A file opened for reading, and why the one asked for could not be.
struct OpenedFile {
  FilePtr file;
  bool from_install = false;  // the installed file stands in for it
  int error = 0;              // why the file asked for did not open
};

// Opens `path` for reading; when that fails, the file `name` installed with
// the tool, if there is one.
OpenedFile open_or_installed(const std::string& path, const char* name);
