// The argument conventions every command shares.
#include <cstdio>
#include <span>

#include "directions.h"
#include "numbers.h"
#include "orvocli.h"
#include "prompts.h"

// Splits at the space character only, so a tab stays inside a word. Runs of spaces give no empty
// words.
std::vector<std::string> split_words(std::string_view args) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < args.size()) {
    while (i < args.size() && args[i] == ' ') ++i;
    size_t start = i;
    while (i < args.size() && args[i] != ' ') ++i;
    if (i > start) words.emplace_back(args.substr(start, i - start));
  }
  return words;
}

// 32767 is still accepted and 32768 is beyond. A word with a dot, such as a counted name, is never
// taken as too large.
bool beyond_record_numbers(const std::string& word) {
  return word.find('.') == std::string::npos && leading_value(word) > INT16_MAX;
}

void dc_NumberOutOfRange() {
  std::printf("*** Numbers of new records go from 0 to 32767!\n");
}

std::span<const char* const> argument_words(Arg arg) {
  static constexpr const char* kMobObjAll[] = {"mob", "obj", "all"};
  static constexpr const char* kAtIn[] = {"at", "in"};
  switch (arg) {
    case Arg::kMobOrObj:
      // Leaves out "all", the third word of the shared table.
      return std::span(kMobObjAll).first(2);
    case Arg::kMobObjOrAll:
      return kMobObjAll;
    case Arg::kLookAt:
      return kAtIn;
    case Arg::kDirection:
      return kDirectionWords;
    default:
      return {};
  }
}

// Returns the position in argument_words, or -1. Only one character is compared, so "orc" counts
// as "obj" and gives 1 for Arg::kMobOrObj.
int argument_word(Arg arg, std::string_view word) {
  if (word.empty()) return -1;
  const std::span<const char* const> words = argument_words(arg);
  for (size_t i = 0; i < words.size(); ++i)
    if (strnccmp(word.data(), words[i], 1) == 0) return static_cast<int>(i);
  return -1;
}

// "3.sword" becomes 3 and "sword"; without a dot the count is 1. Only the first dot splits, so
// "2.a.b" keeps "a.b" as its pattern.
CountedPattern split_counted(const std::string& word) {
  size_t dot = word.find('.');
  if (dot == std::string::npos) return {1, word};
  return {word_value(word.substr(0, dot)), word.substr(dot + 1)};
}
