// What a misspelt command word was probably meant to be.
#include <algorithm>
#include <string>
#include <vector>

#include "orvocli.h"

namespace {

char lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The fewest single-letter insertions, deletions, changes and swaps of two
// neighbours that turn `typed` into some beginning of `name`: a command may
// be typed abbreviated, so the letters after the abbreviation cost nothing.
size_t distance_to_a_beginning(std::string_view typed, std::string_view name) {
  const size_t n = typed.size(), m = name.size();
  // d[i][j]: typed's first i letters against name's first j.
  std::vector<std::vector<size_t>> d(n + 1, std::vector<size_t>(m + 1));
  for (size_t i = 0; i <= n; ++i) d[i][0] = i;
  for (size_t j = 0; j <= m; ++j) d[0][j] = j;
  for (size_t i = 1; i <= n; ++i)
    for (size_t j = 1; j <= m; ++j) {
      const bool same = lower(typed[i - 1]) == name[j - 1];
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (same ? 0 : 1)});
      if (i > 1 && j > 1 && lower(typed[i - 1]) == name[j - 2] &&
          lower(typed[i - 2]) == name[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  size_t best = n;
  for (size_t j = 1; j <= m; ++j) best = std::min(best, d[n][j]);
  return best;
}

}  // namespace

const char* meant_command(std::string_view typed) {
  // One slip in a short word, two in a longer one: more would make nearly
  // any short word look like some command.
  const size_t allowed = typed.size() <= 4 ? 1 : 2;
  const char* best = nullptr;
  size_t best_distance = allowed + 1;
  bool tied = false;
  for (const cmd_entry& c : command_table()) {
    const size_t d = distance_to_a_beginning(typed, c.name);
    if (d < best_distance) {
      best = c.name;
      best_distance = d;
      tied = false;
    } else if (d == best_distance) {
      tied = true;
    }
  }
  return tied ? nullptr : best;
}
