// Dispatching a command line, and the information commands.
#include <cstdio>
#include <optional>

#include "chars.h"
#include "fatal.h"
#include "orvocli.h"
#include "pager.h"
#include "prompts.h"
#include "version.h"

namespace {

// A letter's place from A (either case); -1 for any other character.
int letter_index(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a';
  if (c >= 'A' && c <= 'Z') return c - 'A';
  return -1;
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

const cmd_entry* find_command(char letter, const char* word) {
  const int b = letter_index(letter);
  if (b < 0) return nullptr;
  const int len = static_cast<int>(std::char_traits<char>::length(word));
  for (const cmd_entry& c : command_table())
    if (letter_index(c.name[0]) == b && strnccmp(word, c.name, len) == 0) return &c;
  return nullptr;
}

void cmd_entry::print_usage() const {
  std::printf("%s", usage);
}

void DoCmdLine(SessionState& session, const std::string& line) {
  size_t start = 0;
  while (start < line.size() && is_space(line[start])) ++start;
  size_t end = start;
  while (end < line.size() && !is_space(line[end])) ++end;
  std::string word = line.substr(start, end - start);
  char first = word.empty() ? '\0' : word[0];
  if (letter_index(first) >= 0) {
    if (const cmd_entry* c = find_command(first, word.c_str())) {
      std::optional<PagedOutput> paged;
      if (c->pages) paged.emplace(session.console.output());
      try {
        c->run(session, std::string_view(line).substr(end));
      } catch (ProgramEnded& ended) {
        ended.tell();  // before the output it cut short is shown
        throw;
      }
    } else
      unknown_command(word);
  } else if (first == '!') {
    // The remembered line never begins with '!', so this cannot recurse further.
    if (!session.last_command.empty()) DoCmdLine(session, std::string(session.last_command));
  } else {
    std::printf("Illegal input!!!\n");
  }
}

void dc_NotFound() {
  std::printf("*** Nothing found, matching the parameter!\n");
}

void dc_commands(SessionState&, const cmd_entry&, std::string_view) {
  // The first commands in their letters' order, then the added ones.
  for (bool added : {false, true})
    for (const cmd_entry& c : command_table())
      if (c.added == added) std::printf("%s  ", c.name);
  std::printf("\n");
}

void dc_credits(SessionState&, const cmd_entry&, std::string_view) {
  std::printf("------ CREDITS ------ \n");
  std::printf("This Program was coded by:\n");
  std::printf("Concept and Idea, OrvoCli, OrvoSim, IEdit, MEdit and ZEdit by:\n");
  std::printf("  The ORVO team\n\n");
  std::printf("Modifications and REdit by:\n");
  std::printf("  The DIRARO builders\n");
}

void dc_version(SessionState&, const cmd_entry&, std::string_view) {
  std::printf("IEDIT   Version 1.7\n");
  std::printf("MEDIT   Version 1.2\n");
  std::printf("REDIT   Version 1.2\n");
  std::printf("ZEDIT   Version 1.1\n");
  std::printf("ORVOSIM Version 1.1\n");
  std::printf("ORVOCLI Version %s\n\n", kOrvocliVersion);
  std::printf("DIRARO Project Version 1.0 pl4\n");
}
