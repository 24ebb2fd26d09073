// Pattern comparison for name searches.
#include "strext.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// One piece of a pattern: it matches one character of the string, any run of
// characters (*), or only the end of the string (a ! that ends the pattern).
struct PatternPiece {
  enum Kind { kStar, kAny, kChar, kSet, kAtEnd };
  PatternPiece(Kind k, char ch = 0, std::string_view members = {}) : kind(k), c(ch), set(members) {}
  Kind kind;
  char c;                // kChar
  std::string_view set;  // kSet: its members
};

std::vector<PatternPiece> pieces_of(const char* p) {
  std::vector<PatternPiece> pieces;
  for (; *p; ++p) {
    switch (*p) {
      case '*':
        pieces.emplace_back(PatternPiece::kStar);
        break;
      case '?':
        pieces.emplace_back(PatternPiece::kAny);
        break;
      case '[': {
        // Up to the next ], or to the end of the pattern when there is none.
        const char* end = std::strchr(p + 1, ']');
        size_t members = end ? static_cast<size_t>(end - (p + 1)) : std::strlen(p + 1);
        pieces.emplace_back(PatternPiece::kSet, 0, std::string_view(p + 1, members));
        p = end ? end : p + members;
        break;
      }
      case '!':
        if (p[1] == '\0') {
          pieces.emplace_back(PatternPiece::kAtEnd);
        } else {
          pieces.emplace_back(PatternPiece::kChar, *++p);
        }
        break;
      default:
        pieces.emplace_back(PatternPiece::kChar, *p);
    }
  }
  return pieces;
}

bool matches_one(const PatternPiece& piece, char c) {
  switch (piece.kind) {
    case PatternPiece::kAny:
      return true;
    case PatternPiece::kChar:
      return c == piece.c;
    default:
      return piece.set.find(c) != std::string_view::npos;
  }
}

}  // namespace

// Whether the pattern from piece k on matches the string from position i on,
// for every i, worked out from the last piece back: a run of stars costs no
// more than one, where trying every start for every star again would take
// time that grows with the power of the stars.
int strpcmp(const char* p, const char* s) {
  const std::vector<PatternPiece> pieces = pieces_of(p);
  const size_t len = std::strlen(s);
  // The end of the pattern matches only the end of the string.
  std::vector<char> next(len + 1, 0), here(len + 1);
  next[len] = 1;
  for (size_t k = pieces.size(); k-- > 0;) {
    const PatternPiece& piece = pieces[k];
    if (piece.kind == PatternPiece::kStar && k + 1 == pieces.size()) {
      std::fill(here.begin(), here.end(), 1);  // the whole rest, nothing included
    } else if (piece.kind == PatternPiece::kStar) {
      // The rest of the pattern from this character or any later one (not
      // from the string's end), or, once the string has ended, from its end.
      here[len] = next[len];
      for (size_t i = len; i-- > 0;) here[i] = next[i] || (i + 1 < len && here[i + 1]);
    } else if (piece.kind == PatternPiece::kAtEnd) {
      std::fill(here.begin(), here.end(), 0);
      here[len] = 1;
    } else {
      here[len] = 0;
      for (size_t i = 0; i < len; ++i) here[i] = matches_one(piece, s[i]) && next[i + 1];
    }
    std::swap(next, here);
  }
  return next[0] ? 0 : 1;
}

bool name_list_matches(const char* pattern, const std::string& list) {
  // The words between blanks, taken one at a time into one string: a
  // list search asks this of every record.
  std::string word;
  size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && list[i] == ' ') ++i;
    size_t start = i;
    while (i < list.size() && list[i] != ' ') ++i;
    if (i == start) continue;
    word.assign(list, start, i - start);
    if (strpcmp(pattern, word.c_str()) == 0) return true;
  }
  return false;
}
