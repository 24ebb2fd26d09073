// What Tab completes: the command word, then each argument as the command's
// table entry says it is.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "chars.h"
#include "deflist.h"
#include "iedit.h"
#include "kinds.h"
#include "lineinput.h"
#include "medit.h"
#include "orvocli.h"
#include "orvosim.h"
#include "prompts.h"
#include "redit.h"
#include "shown_controls.h"
#include "text.h"
#include "zedit.h"

namespace {

using Candidates = std::vector<Candidate>;

bool begins_with(std::string_view name, std::string_view typed) {
  return typed.size() <= name.size() &&
         strnccmp(typed.data(), name.data(), static_cast<int>(typed.size())) == 0;
}

void add_candidate(Candidates& out, Candidate c) {
  for (const Candidate& have : out)
    if (have == c) return;
  out.push_back(std::move(c));
}

void add_matching(Candidates& out, std::string_view name, std::string_view typed) {
  if (begins_with(name, typed)) add_candidate(out, {std::string(name), {}});
}

// A definition list's names up to their first blank: the command takes one
// word and compares it with the beginning of the names.
void add_list_words(Candidates& out, const DefList& list, std::string_view typed) {
  for (int k = 0; list.has(k); ++k) {
    if (!list.str[k]) continue;
    std::string_view name = *list.str[k];
    add_matching(out, name.substr(0, name.find(' ')), typed);
  }
}

void add_words(Candidates& out, Arg arg, std::string_view typed) {
  for (const char* w : argument_words(arg)) add_matching(out, w, typed);
}

void add_command_names(Candidates& out, std::string_view typed) {
  for (const cmd_entry& c : command_table()) add_matching(out, c.name, typed);
}

// The line editor draws the words it puts into the line itself: a word with
// a control character in it is not offered.
bool drawable(std::string_view word) {
  std::string shown;
  ShownControls controls(false);
  controls.add(word, shown);
  controls.finish(shown);
  return shown == word;
}

// Record `virt` named `name` as a candidate: a typed number completes to
// its number, shown with the name; a typed word to each word of the name
// that it begins, shown with the number (the commands take any one word of
// a name). Nothing typed offers nothing.
void add_record(Candidates& out, int16_t virt, const Text& name, std::string_view typed) {
  if (typed.empty() || !name) return;
  const std::string number = std::to_string(virt);
  if (is_digit(typed[0])) {
    if (number.compare(0, typed.size(), typed) == 0)
      add_candidate(out, {number, number + " " + *name});
    return;
  }
  for (const std::string& word : split_words(*name))
    if (begins_with(word, typed) && drawable(word))
      add_candidate(out, {word, word + " [" + number + "]"});
}

void add_records(Candidates& out, const WorldFile& world, std::string_view typed) {
  if (typed.empty()) return;
  for (int nr = 0; nr <= world.top && !world.index.empty(); ++nr)
    add_record(out, world.virtual_at(nr), world.first_string(nr), typed);
}

// What the active zone placed in the current room: so few that they are
// offered with nothing typed too.
template <class Placed>
void add_placed(Candidates& out, const std::vector<Placed>& placed,
                const std::function<Text(int16_t)>& name, std::string_view typed) {
  for (const Placed& p : placed) {
    const Text n = name(p.nr);
    if (typed.empty()) {
      if (n) add_candidate(out, {std::to_string(p.nr), std::to_string(p.nr) + " " + *n});
    } else {
      add_record(out, p.nr, n, typed);
    }
  }
}

// The file a MOB or OBJ word names, or none.
const WorldFile* kind_file(const WorldFiles& files, std::string_view kind_word) {
  switch (argument_word(Arg::kMobOrObj, kind_word)) {
    case kMobWord:
      return &files.mobiles;
    case kObjWord:
      return &files.items;
    default:
      return nullptr;
  }
}

// The candidates for the argument of command `cmd` that follows the
// arguments `before`, as its table entry says the argument is.
Candidates argument_candidates(const SessionState& session, const cmd_entry& cmd,
                               const std::vector<std::string_view>& before,
                               std::string_view typed) {
  Candidates out;
  const Arg arg = before.size() < kMostArgs ? cmd.args[before.size()] : Arg::kNone;
  switch (arg) {
    case Arg::kNone:
      break;
    case Arg::kOwnRecord:
      add_records(out, session.kind(*cmd.kind).world, typed);
      break;
    case Arg::kRoom:
      add_records(out, session.files.rooms, typed);
      break;
    case Arg::kItem:
      add_records(out, session.files.items, typed);
      break;
    case Arg::kMobOrObj:
    case Arg::kMobObjOrAll:
    case Arg::kDirection:
      add_words(out, arg, typed);
      break;
    case Arg::kRecordOfWord:
      if (const WorldFile* file = kind_file(session.files, before.back()))
        add_records(out, *file, typed);
      break;
    case Arg::kPlacedMobile:
      if (const ZoneRoom* here = sim_current_zone_room(session.world))
        add_placed(
            out, here->mobs, [&](int16_t v) { return me_ReadName(session.files.mobiles, v); },
            typed);
      break;
    case Arg::kPlacedItem:
      if (const ZoneRoom* here = sim_current_zone_room(session.world))
        add_placed(
            out, here->objs, [&](int16_t v) { return ie_ReadName(session.files.items, v); }, typed);
      break;
    case Arg::kCommand:
      add_command_names(out, typed);
      break;
    case Arg::kLookAt:
      add_words(out, arg, typed);
      add_words(out, Arg::kDirection, typed);
      break;
    case Arg::kDoorState:
      add_list_words(out, session.defs.zones.doors, typed);
      break;
    case Arg::kWearPosition:
      add_list_words(out, session.defs.zones.wears, typed);
      break;
  }
  return out;
}

}  // namespace

std::vector<Candidate> complete_command_line(const SessionState& session,
                                             std::string_view before_cursor, size_t& word_start) {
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
  Candidates out;
  if (words.empty()) {
    add_command_names(out, typed);
    return out;
  }
  const std::string first(words.front());
  const cmd_entry* cmd = find_command(first[0], first.c_str());
  if (!cmd) return out;
  words.erase(words.begin());
  return argument_candidates(session, *cmd, words, typed);
}
