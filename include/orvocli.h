// The command shell: configuration, command loop, dispatcher, help and the
// argument conventions shared by every command handler.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dutil.h"

// ---------------------------------------------------------------- command tables

class RecordKind;

using Handler = void (*)(std::string_view args);
// A record command: one of the seven, over the kind its table entry carries.
using RecordHandler = void (*)(const RecordKind& kind, std::string_view args);

// Whether a command is one of the tool's first 49 or one added after them:
// the added ones come last in their bucket and in the command list, so that
// every abbreviation keeps the command it always meant.
enum class CommandAge { kFirst, kAdded };

struct command {
  command(const char* name, Handler handler, CommandAge age = CommandAge::kFirst)
      : cmd(name), funct(handler), added(age == CommandAge::kAdded) {}
  command(const char* name, RecordHandler handler, const RecordKind& of)
      : cmd(name), record_funct(handler), kind(&of) {}

  void run(std::string_view args) const { kind ? record_funct(*kind, args) : funct(args); }

  const char* cmd;  // the command's name, lower case
  Text help;        // its help text, once the help file supplies one
  Handler funct = nullptr;
  RecordHandler record_funct = nullptr;
  const RecordKind* kind = nullptr;
  bool added = false;
};

struct hashentry {
  int16_t nr;     // commands in the bucket
  command* cmds;  // the bucket's table, in search order
};

// One bucket per letter, index = upper-case letter minus A.
extern hashentry dc_cmdhash[26];

// The first command of `letter`'s bucket whose name begins with `word`.
command* find_command(char letter, const char* word);

void DoCmdLine(const std::string& line);
// The one command whose name, or a beginning of it, `typed` comes closest
// to: within one slip (a letter added, dropped, changed or two swapped) for a
// word of up to four letters, two for a longer one. Null when no command is
// that close or two are equally close.
const char* meant_command(std::string_view typed);
void dc_NotFound();

// The command handlers, each taking the text that follows the command word.
void dc_commands(std::string_view args);
void dc_credits(std::string_view args);
void dc_version(std::string_view args);
void dc_quit(std::string_view args);
void dc_help(std::string_view args);

// ---------------------------------------------------------------- shell state

extern std::string MudName;
extern std::string lastcommand;
extern int16_t dc_quitflag;

void DoConfigFile();
// The four scratch paths, items first.
std::vector<std::string> scratch_paths();
// Puts back the default (of `defaults`, items first) of each scratch path
// that names a file the tool reads, saying so on standard error; ends the
// program when the default names one too.
void keep_scratch_paths_apart(const std::vector<std::string>& defaults);
void SimulateOrvoCli();

// Tab completion of a command line (a Completer, see dutil.h): the command
// names; the direction, door-state and wear-position words where the
// command takes one; the numbers and name words of the records the record
// and simulation commands take (of the files, or placed in the current
// room where the command takes those); and the help topics.
std::vector<Candidate> complete_command_line(std::string_view before_cursor, size_t& word_start);

void ReadHelpFile();
void FreeHelp();

// ---------------------------------------------------------------- argument conventions

// The words of an argument text, split at blanks (a tab does not separate).
std::vector<std::string> split_words(std::string_view args);
// The value of a word, held as 16-bit signed.
int16_t word_value(const std::string& word);
// A word is a number when it holds no '.' and its value is above 0 and a
// virtual number can have it (at most 32767), or it is "0".
bool is_number(const std::string& word);
// True for a word that would be a number but for its value above 32767.
bool beyond_record_numbers(const std::string& word);
// The message for a new record's number outside 0..32767.
void dc_NumberOutOfRange();

// A counted pattern "[Nr.]Pattern".
struct CountedPattern {
  int16_t count;
  std::string pattern;
};
CountedPattern split_counted(const std::string& word);

// ---------------------------------------------------------------- the record commands

// The seven record commands, written once over a kind's descriptor (kinds.h).
void kind_clone(const RecordKind& k, std::string_view args);
void kind_create(const RecordKind& k, std::string_view args);
void kind_edit(const RecordKind& k, std::string_view args);
void kind_find(const RecordKind& k, std::string_view args);
void kind_list(const RecordKind& k, std::string_view args);
void kind_purge(const RecordKind& k, std::string_view args);
void kind_show(const RecordKind& k, std::string_view args);

// Resolves a number or counted pattern to a real number; negative when not found.
int resolve_record(const RecordKind& k, const std::string& word);

// ---------------------------------------------------------------- the simulation commands

void dc_goto(std::string_view args);
void dc_look(std::string_view args);
void dc_exits(std::string_view args);
void dc_north(std::string_view args);
void dc_east(std::string_view args);
void dc_south(std::string_view args);
void dc_west(std::string_view args);
void dc_up(std::string_view args);
void dc_down(std::string_view args);
void dc_load(std::string_view args);
void dc_give(std::string_view args);
void dc_put(std::string_view args);
void dc_wear(std::string_view args);
void dc_purge(std::string_view args);
void dc_doorstate(std::string_view args);

// ---------------------------------------------------------------- the active zone's changes

// The unified diff a save of the active zone would make of the zone file.
void dc_diff(std::string_view args);
// Takes back the latest simulation change of the active zone.
void dc_undo(std::string_view args);
// Lists a zone's reset command lines with their line numbers in the file.
void dc_zcommands(std::string_view args);

// ---------------------------------------------------------------- searching

// Lists every line of every record's texts (names, descriptions, extra
// descriptions, action texts, exit texts and door names, of items,
// mobiles, rooms and zones) that holds a word matching the name pattern of
// the first word.
void dc_grep(std::string_view args);

// Resolves a number with `by_number(value)`, any other word as a counted
// pattern with `by_pattern(count, pattern)`.
template <class ByNumber, class ByPattern>
int resolve_word(const std::string& word, ByNumber by_number, ByPattern by_pattern) {
  if (is_number(word)) return by_number(word_value(word));
  CountedPattern cp = split_counted(word);
  return by_pattern(cp.count, cp.pattern.c_str());
}
