// Name searches over a world file. Every search reads the names straight from
// the file in index order; nothing is cached, so nothing can go stale.
#include <cstdio>

#include "store.h"
#include "strext.h"

Text WorldFile::first_string(int nr) const {
  seek(nr);
  int virt;
  if (std::fscanf(f, "#%d\n", &virt) != 1) {
    // Not a number after the #: the string starts on the next line.
    int c;
    while ((c = std::getc(f)) != EOF && c != '\n') {
    }
  }
  return fread_string(f);
}

Text WorldFile::matching_name(int nr, const char* pattern) const {
  Text name = first_string(nr);
  if (name && name_list_matches(pattern, *name)) return name;
  return std::nullopt;
}

int WorldFile::find_nth(int nr, const char* pattern) const {
  if (nr < 1) return -1;
  int count = 0;
  for (int i = 0; i <= top; ++i)
    if (matching_name(i, pattern) && ++count == nr) return i;
  return -1;
}

void WorldFile::list_matches(const char* heading, const char* pattern) const {
  std::printf("%s\n", heading);
  std::printf("-------------------------\n");
  for (int nr = 0; nr <= top; ++nr)
    if (Text name = matching_name(nr, pattern))
      std::printf("[%4.4d] %s\n", virtual_at(nr), name->c_str());
}
