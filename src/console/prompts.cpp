
/*
 * A typed line goes from AskYesNo to is_answer_for, which compares over the answer's own length:
 * "YE" is accepted for "yes", "yess" and an empty line are not.
 */
#include "prompts.h"

#include "console.h"
// The yes/no question and the case-insensitive comparison of beginnings.

namespace {
char lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

int16_t AskYesNo(Console& console, const char* wstr) {
  std::string line;
  console.read_line(line, 254);
  return is_answer_for(line, wstr) ? 1 : 0;
}

bool is_answer_for(const std::string& answer, const char* wstr) {
  return !answer.empty() && strnccmp(answer.c_str(), wstr, static_cast<int>(answer.size())) == 0;
}

int16_t strnccmp(const char* wstr1, const char* wstr2, int wint) {
  for (; wint > 0; --wint, ++wstr1, ++wstr2) {
    // Strings that end together agree; going on would read past both terminators.
    if (*wstr1 == '\0' && *wstr2 == '\0') return 0;
    if (lower(*wstr1) != lower(*wstr2)) return 1;
  }
  return 0;
}
