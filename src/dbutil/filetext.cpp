#include "filetext.h"

#include <cstdio>

#include "file_ptr.h"

std::string file_text(const std::string& path) {
  std::string text;
  FilePtr f(std::fopen(path.c_str(), "rb"));
  if (!f) return text;
  char buf[1 << 16];
  for (size_t got; (got = std::fread(buf, 1, sizeof buf, f.get())) > 0;) text.append(buf, got);
  return text;
}
