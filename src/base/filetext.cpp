/*
 * Reads in binary chunks, so an empty file gives an empty string, not none.
 */
#include "filetext.h"

#include <cerrno>
#include <cstdio>

#include "file_ptr.h"

std::optional<std::string> file_text(const std::string& path) {
  FilePtr f(std::fopen(path.c_str(), "rb"));
  if (!f) return std::nullopt;
  std::string text;
  char buf[1 << 16];
  for (size_t got; (got = std::fread(buf, 1, sizeof buf, f.get())) > 0;) text.append(buf, got);
  if (std::ferror(f.get())) {
    // fread need not set errno, but callers are promised a reason.
    if (errno == 0) errno = EIO;
    return std::nullopt;
  }
  return text;
}
