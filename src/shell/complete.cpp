// What Tab completes: the command word, then the words of the commands that
// take a direction, a door state or a wear position.

#include "chars.h"
#include "orvocli.h"
#include "zedit.h"

namespace {

bool begins_with(std::string_view name, std::string_view typed) {
  return typed.size() <= name.size() &&
         strnccmp(typed.data(), name.data(), static_cast<int>(typed.size())) == 0;
}

void add_matching(std::vector<std::string>& out, std::string_view name, std::string_view typed) {
  if (!begins_with(name, typed)) return;
  for (const std::string& have : out)
    if (have == name) return;
  out.emplace_back(name);
}

// A definition list's names up to their first blank: the command takes one
// word and compares it with the beginning of the names.
void add_list_words(std::vector<std::string>& out, const DefList& list, std::string_view typed) {
  for (int k = 0; list.has(k); ++k) {
    if (!list.str[k]) continue;
    std::string_view name = *list.str[k];
    add_matching(out, name.substr(0, name.find(' ')), typed);
  }
}

void add_directions(std::vector<std::string>& out, std::string_view typed) {
  for (const char* d : kDirectionWords) add_matching(out, d, typed);
}

// The candidates for argument `n` (from 0) of command `cmd`.
std::vector<std::string> argument_words(const command& cmd, size_t n, std::string_view typed) {
  std::vector<std::string> out;
  const std::string_view name = cmd.cmd;
  if (name == "look" && n == 0) {
    for (const char* w : {"at", "in"}) add_matching(out, w, typed);
    add_directions(out, typed);
  } else if (name == "doorstate" && n == 0) {
    add_directions(out, typed);
  } else if (name == "doorstate" && n == 1) {
    add_list_words(out, zd_list, typed);
  } else if (name == "wear" && n == 2) {
    add_list_words(out, zw_list, typed);
  }
  return out;
}

}  // namespace

std::vector<std::string> complete_command_line(std::string_view before_cursor, size_t& word_start) {
  std::vector<std::string_view> words;
  size_t i = 0;
  for (;;) {
    while (i < before_cursor.size() && is_space(before_cursor[i])) ++i;
    size_t start = i;
    while (i < before_cursor.size() && !is_space(before_cursor[i])) ++i;
    if (i == before_cursor.size()) {
      word_start = start;
      break;
    }
    words.push_back(before_cursor.substr(start, i - start));
  }
  const std::string_view typed = before_cursor.substr(word_start);
  std::vector<std::string> out;
  if (words.empty()) {
    for (const hashentry& h : dc_cmdhash)
      for (int k = 0; k < h.nr; ++k) add_matching(out, h.cmds[k].cmd, typed);
    return out;
  }
  const std::string first(words.front());
  const command* cmd = find_command(first[0], first.c_str());
  if (!cmd) return out;
  return argument_words(*cmd, words.size() - 1, typed);
}
