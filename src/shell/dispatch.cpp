// Dispatching a command line, and the information commands.
#include <cstdio>
#include <optional>

#include "chars.h"
#include "orvocli.h"
#include "pager.h"
#include "version.h"

namespace {

int bucket_of(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a';
  if (c >= 'A' && c <= 'Z') return c - 'A';
  return -1;
}

// The commands whose output may run long and that ask nothing.
bool shows_pages(const command& c) {
  if (c.kind)
    return c.record_funct == kind_list || c.record_funct == kind_find ||
           c.record_funct == kind_show;
  for (Handler h : {dc_help, dc_grep, dc_diff, dc_zcommands, dc_commands})
    if (c.funct == h) return true;
  return false;
}

// Standard output keeps its message; what was probably meant goes to
// standard error.
void unknown_command(const std::string& word) {
  std::printf("Unknown command!!!\n");
  if (const char* meant = meant_command(word)) {
    std::fflush(stdout);
    std::fprintf(stderr, "orvocli: did you mean %s?\n", meant);
  }
}

}  // namespace

command* find_command(char letter, const char* word) {
  int b = bucket_of(letter);
  if (b < 0) return nullptr;
  const hashentry& h = dc_cmdhash[b];
  int len = static_cast<int>(std::char_traits<char>::length(word));
  for (int i = 0; i < h.nr; ++i)
    if (strnccmp(word, h.cmds[i].cmd, len) == 0) return &h.cmds[i];
  return nullptr;
}

void DoCmdLine(const std::string& line) {
  size_t start = 0;
  while (start < line.size() && is_space(line[start])) ++start;
  size_t end = start;
  while (end < line.size() && !is_space(line[end])) ++end;
  std::string word = line.substr(start, end - start);
  char first = word.empty() ? '\0' : word[0];
  if (bucket_of(first) >= 0) {
    command* c = find_command(first, word.c_str());
    if (c) {
      std::optional<PagedOutput> paged;
      if (shows_pages(*c)) paged.emplace();
      c->run(std::string_view(line).substr(end));
    } else
      unknown_command(word);
  } else if (first == '!') {
    // The remembered line never begins with '!', so this cannot recurse further.
    if (!lastcommand.empty()) DoCmdLine(std::string(lastcommand));
  } else {
    std::printf("Illegal input!!!\n");
  }
}

void dc_NotFound() {
  std::printf("*** Nothing found, matching the parameter!\n");
}

void dc_commands(std::string_view) {
  // The first commands in their buckets' order, then the added ones.
  for (bool added : {false, true})
    for (const hashentry& h : dc_cmdhash)
      for (int i = 0; i < h.nr; ++i)
        if (h.cmds[i].added == added) std::printf("%s  ", h.cmds[i].cmd);
  std::printf("\n");
}

void dc_credits(std::string_view) {
  std::printf("------ CREDITS ------ \n");
  std::printf("This Program was coded by:\n");
  std::printf("Concept and Idea, OrvoCli, OrvoSim, IEdit, MEdit and ZEdit by:\n");
  std::printf("  The ORVO team\n\n");
  std::printf("Modifications and REdit by:\n");
  std::printf("  The DIRARO builders\n");
}

void dc_version(std::string_view) {
  std::printf("IEDIT   Version 1.7\n");
  std::printf("MEDIT   Version 1.2\n");
  std::printf("REDIT   Version 1.2\n");
  std::printf("ZEDIT   Version 1.1\n");
  std::printf("ORVOSIM Version 1.1\n");
  std::printf("ORVOCLI Version %s\n\n", kOrvocliVersion);
  std::printf("DIRARO Project Version 1.0 pl4\n");
}
