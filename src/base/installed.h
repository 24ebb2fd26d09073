// The help and definition files installed with the tool (<prefix>/share/orvocli,
// found from the executable's own location), for worlds that lack them.
#pragma once

#include <string>

#include "file_ptr.h"

// The directory of the installed files, ending in '/'; empty when the tool
// does not run from an installation that has it (a build tree, say).
const std::string& installed_dir();

// Opens `path` for reading; when that fails, the file `name` installed with
// the tool, if there is one, and then sets `*from_install`.
FilePtr open_or_installed(const std::string& path, const char* name, bool* from_install = nullptr);

// After the caller's own message about a file that open_or_installed could
// not open: the line on standard error that names the file and why.
void report_unopened(const std::string& path);
