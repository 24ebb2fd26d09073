// Layer shell: the command table, loop, config, help, completion and the program
//
// The command shell: configuration, command loop, dispatcher, help and the
// argument conventions shared by every command handler.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lineinput.h"
#include "numbers.h"
#include "recordformat.h"
#include "sessionstate.h"
#include "text.h"

// ---------------------------------------------------------------- command tables

class RecordKind;
struct cmd_entry;

// A command's handler: it takes its own entry (for its usage and kind) and
// the text that follows the command word.
using Handler = void (*)(SessionState&, const cmd_entry& cmd, std::string_view args);

// What an argument of a command is, which says how Tab completes it.
enum class Arg : uint8_t {
  kNone,          // nothing is offered
  kOwnRecord,     // a record of the command's kind
  kRoom,          // a room of the room file
  kItem,          // an item of the item file
  kMobOrObj,      // MOB or OBJ (argument_words)
  kMobObjOrAll,   // MOB, OBJ or ALL (argument_words)
  kRecordOfWord,  // a record of the file the argument before names (MOB or OBJ)
  kPlacedMobile,  // a mobile the active zone placed in the current room
  kPlacedItem,    // an item the active zone placed in the current room
  kCommand,       // a command's name
  kLookAt,        // AT or IN (argument_words), or a direction
  kDirection,     // a direction (argument_words)
  kDoorState,     // a name of the door-state list
  kWearPosition,  // a name of the wear-position list
};

inline constexpr size_t kMostArgs = 3;

// One command: everything the dispatcher, the completion, the help and the
// handler know of it.
struct cmd_entry {
  const char* name = nullptr;            // lower case
  const char* usage = nullptr;           // printed when its arguments do not fit
  std::array<Arg, kMostArgs> args = {};  // its arguments, in order
  Handler handler = nullptr;
  std::optional<Kind> kind = std::nullopt;  // the kind a record command works on
  bool pages = false;                       // its output may run long and it asks nothing
  // One of the tool's first 49 commands or one added after them: the added
  // ones come last among their letter's and in the command list, so that
  // every abbreviation keeps the command it always meant.
  bool added = false;

  void run(SessionState& session, std::string_view args_text) const {
    handler(session, *this, args_text);
  }
  void print_usage() const;
};

// Every command, one entry each, grouped by first letter from A to Z;
// among a letter's commands the order is the search order.
std::span<const cmd_entry> command_table();

// The first command of `letter` whose name begins with `word`.
const cmd_entry* find_command(char letter, const char* word);

void DoCmdLine(SessionState& session, const std::string& line);
// The one command whose name, or a beginning of it, `typed` comes closest
// to: within one slip (a letter added, dropped, changed or two swapped) for a
// word of up to four letters, two for a longer one. Null when no command is
// that close or two are equally close.
const char* meant_command(std::string_view typed);
void dc_NotFound();

// The command handlers, each taking the text that follows the command word.
void dc_commands(SessionState&, const cmd_entry& cmd, std::string_view args);
void dc_credits(SessionState&, const cmd_entry& cmd, std::string_view args);
void dc_version(SessionState&, const cmd_entry& cmd, std::string_view args);
void dc_quit(SessionState&, const cmd_entry& cmd, std::string_view args);
void dc_help(SessionState&, const cmd_entry& cmd, std::string_view args);

// ---------------------------------------------------------------- shell state

// Reads iconfig.def into `settings` and the world files' paths.
void DoConfigFile(Settings& settings, WorldFiles& files);
// The four scratch paths, items first.
std::vector<std::string> scratch_paths(WorldFiles& files);
// Puts back the default (of `defaults`, items first) of each scratch path
// that names a file the tool reads, saying so on standard error; ends the
// program when the default names one too.
void keep_scratch_paths_apart(WorldFiles& files, const std::vector<std::string>& defaults);
void SimulateOrvoCli(SessionState& session);

// Tab completion of a command line (a Completer, see lineinput.h, once it is
// given the session): the command
// names; the direction, door-state and wear-position words where the
// command takes one; the numbers and name words of the records the record
// and simulation commands take (of the files, or placed in the current
// room where the command takes those); and the help topics.
std::vector<Candidate> complete_command_line(const SessionState& session,
                                             std::string_view before_cursor, size_t& word_start);

// Reads the help file into `texts`, saying what it cannot use.
void ReadHelpFile(HelpTexts& texts);

// ---------------------------------------------------------------- argument conventions

// The words of an argument text, split at blanks (a tab does not separate).
std::vector<std::string> split_words(std::string_view args);
// True for a word that would be a number but for its value above 32767.
bool beyond_record_numbers(const std::string& word);
// The message for a new record's number outside 0..32767.
void dc_NumberOutOfRange();

// The words an argument of kind `arg` takes, lower case, in the order Tab
// offers them; none for a kind that takes no fixed words.
std::span<const char* const> argument_words(Arg arg);
// The place in argument_words(arg) of the word whose first letter `word`
// begins with, case ignored (only the first letter counts); -1 for none.
int argument_word(Arg arg, std::string_view word);
// The places of the words of Arg::kMobObjOrAll (kMobOrObj: the first two)
// and of Arg::kLookAt.
enum MobObjWord { kMobWord, kObjWord, kAllWord };
enum LookWord { kAtWord, kInWord };

// A counted pattern "[Nr.]Pattern".
struct CountedPattern {
  int16_t count;
  std::string pattern;
};
CountedPattern split_counted(const std::string& word);

// ---------------------------------------------------------------- the record commands

// The seven record commands, written once over the kind's descriptor
// (kinds.h) their entry carries.
void kind_clone(SessionState&, const cmd_entry& cmd, std::string_view args);
void kind_create(SessionState&, const cmd_entry& cmd, std::string_view args);
void kind_edit(SessionState&, const cmd_entry& cmd, std::string_view args);
void kind_find(SessionState&, const cmd_entry& cmd, std::string_view args);
void kind_list(SessionState&, const cmd_entry& cmd, std::string_view args);
void kind_purge(SessionState&, const cmd_entry& cmd, std::string_view args);
void kind_show(SessionState&, const cmd_entry& cmd, std::string_view args);

// Resolves a number or counted pattern to a real number; negative when not found.
int resolve_record(const RecordKind& k, const std::string& word);

// ---------------------------------------------------------------- the simulation commands

void dc_goto(SessionState&, const cmd_entry& cmd, std::string_view args);
void dc_look(SessionState&, const cmd_entry& cmd, std::string_view args);
void dc_exits(SessionState&, const cmd_entry& cmd, std::string_view args);
void dc_north(SessionState&, const cmd_entry& cmd, std::string_view args);
void dc_east(SessionState&, const cmd_entry& cmd, std::string_view args);
void dc_south(SessionState&, const cmd_entry& cmd, std::string_view args);
void dc_west(SessionState&, const cmd_entry& cmd, std::string_view args);
void dc_up(SessionState&, const cmd_entry& cmd, std::string_view args);
void dc_down(SessionState&, const cmd_entry& cmd, std::string_view args);
void dc_load(SessionState&, const cmd_entry& cmd, std::string_view args);
void dc_give(SessionState&, const cmd_entry& cmd, std::string_view args);
void dc_put(SessionState&, const cmd_entry& cmd, std::string_view args);
void dc_wear(SessionState&, const cmd_entry& cmd, std::string_view args);
void dc_purge(SessionState&, const cmd_entry& cmd, std::string_view args);
void dc_doorstate(SessionState&, const cmd_entry& cmd, std::string_view args);

// ---------------------------------------------------------------- the active zone's changes

// The unified diff a save of the active zone would make of the zone file.
void dc_diff(SessionState&, const cmd_entry& cmd, std::string_view args);
// Takes back the latest simulation change of the active zone.
void dc_undo(SessionState&, const cmd_entry& cmd, std::string_view args);
// Lists a zone's reset command lines with their line numbers in the file.
void dc_zcommands(SessionState&, const cmd_entry& cmd, std::string_view args);
void dc_zreset(SessionState&, const cmd_entry& cmd, std::string_view args);

// ---------------------------------------------------------------- searching

// Lists every line of every record's texts (names, descriptions, extra
// descriptions, action texts, exit texts and door names, of items,
// mobiles, rooms and zones) that holds a word matching the name pattern of
// the first word.
void dc_grep(SessionState&, const cmd_entry& cmd, std::string_view args);

// Resolves a number with `by_number(value)`, any other word as a counted
// pattern with `by_pattern(count, pattern)`.
template <class ByNumber, class ByPattern>
int resolve_word(const std::string& word, ByNumber by_number, ByPattern by_pattern) {
  if (is_number(word)) return by_number(word_value(word));
  CountedPattern cp = split_counted(word);
  return by_pattern(cp.count, cp.pattern.c_str());
}
