// An open temporary file holding given contents, for the tests of the
// readers and writers of world files.
#pragma once

#include <cstdio>
#include <string>

// An open temporary file holding `contents`, positioned at its start.
struct TempStream {
  explicit TempStream(const std::string& contents) {
    f = std::tmpfile();
    std::fwrite(contents.data(), 1, contents.size(), f);
    std::rewind(f);
  }
  ~TempStream() { std::fclose(f); }
  std::string all() {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF) s.push_back(static_cast<char>(c));
    return s;
  }
  FILE* f;
};
