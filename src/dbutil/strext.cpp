// Pattern comparison for name searches.
#include "strext.h"

#include <cstring>

// Returns 0 when all of `s` matches, else 1, never an order as strcmp gives; letter case counts.
// Only `*` recurses, to try the rest of the pattern at different places.
int strpcmp(const char* p, const char* s) {
  for (;;) {
    switch (*p) {
      case '\0':
        return *s == '\0' ? 0 : 1;
      case '*':
        if (p[1] == '\0') return 0;
        if (*s == '\0') return strpcmp(p + 1, s);
        // For "*rd" on "sword" the tails "sword", "word" and "ord" fail before "rd" matches.
        for (; *s; ++s)
          if (strpcmp(p + 1, s) == 0) return 0;
        return 1;
      case '?':
        if (*s == '\0') return 1;
        break;
      case '[': {
        const char* end = std::strchr(p + 1, ']');
        // An unclosed set runs to the pattern's end. Members are literal: "[a-c]" takes a, - or c,
        // and "[]" matches nothing.
        size_t members = end ? static_cast<size_t>(end - (p + 1)) : std::strlen(p + 1);
        if (*s == '\0' || !std::memchr(p + 1, *s, members)) return 1;
        p = end ? end : p + 1 + members - 1;  // the walk goes on after the set
        break;
      }
      case '!':
        ++p;
        if (*p == '\0') return *s == '\0' ? 0 : 1;
        if (*p != *s) return 1;
        break;
      default:
        // This also catches the end of `s`, since *p is not '\0' here, so ++s cannot pass the
        // terminator.
        if (*p != *s) return 1;
    }
    ++p;
    ++s;
  }
}

std::vector<std::string> split_blank_words(const std::string& list) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && list[i] == ' ') ++i;
    size_t start = i;
    while (i < list.size() && list[i] != ' ') ++i;
    // Trailing blanks leave `start` at the end and add no empty word.
    if (i > start) words.push_back(list.substr(start, i - start));
  }
  return words;
}

bool name_list_matches(const char* pattern, const std::string& list) {
  // The words of split_blank_words, taken one at a time into one string: a
  // list search asks this of every record.
  std::string word;
  size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && list[i] == ' ') ++i;
    size_t start = i;
    while (i < list.size() && list[i] != ' ') ++i;
    // An empty word after trailing blanks would match "*"; a list without words matches no
    // pattern.
    if (i == start) continue;
    word.assign(list, start, i - start);
    if (strpcmp(pattern, word.c_str()) == 0) return true;
  }
  return false;
}
