// Name searches over a world file. Every search reads the names straight from
// the file in index order; nothing is cached, so nothing can go stale.
#include <cctype>
#include <cstdio>

#include "store.h"
#include "strext.h"

namespace {

// Reads over a record's # line as the format "#%d\n" does: the #, white
// space, a sign and the digits, then all white space after them. Where that
// does not match, the rest of the line goes too: the string starts on the next
// line. A list reads this line of every record, so it is read here by hand.
void skip_hash_line(FILE* f) {
  int c = getc_unlocked(f);
  bool matched = false;
  if (c == '#') {
    do c = getc_unlocked(f);
    while (std::isspace(c));
    if (c == '+' || c == '-') c = getc_unlocked(f);
    if (c >= '0' && c <= '9') {
      matched = true;
      do c = getc_unlocked(f);
      while (c >= '0' && c <= '9');
      while (std::isspace(c)) c = getc_unlocked(f);
    }
  }
  if (c != EOF) std::ungetc(c, f);
  if (!matched)
    while ((c = getc_unlocked(f)) != EOF && c != '\n') {
    }
}

}  // namespace

Text WorldFile::first_string(int nr) const {
  seek(nr);
  skip_hash_line(f);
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
