#include "filetext.h"

#include <sys/stat.h>

#include <cstdio>

#include "file_ptr.h"

std::string file_text(const std::string& path) {
  std::string text;
  FilePtr f(std::fopen(path.c_str(), "rb"));
  if (!f) return text;
  // Its size at once: a large file grown by doubling held twice its size.
  struct stat st;
  if (fstat(fileno(f.get()), &st) == 0 && st.st_size > 0)
    text.reserve(static_cast<size_t>(st.st_size));
  char buf[1 << 16];
  for (size_t got; (got = std::fread(buf, 1, sizeof buf, f.get())) > 0;) text.append(buf, got);
  return text;
}
