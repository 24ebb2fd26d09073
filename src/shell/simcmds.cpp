// The simulation commands: walking and looking around, and changing what the
// active zone places in the current room.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

#include "activezone.h"
#include "deflist.h"
#include "gamenotes.h"
#include "gameview.h"
#include "iedit.h"
#include "index.h"
#include "kinds.h"
#include "medit.h"
#include "orvocli.h"
#include "orvosim.h"
#include "prompts.h"
#include "redit.h"
#include "zedit.h"

namespace {

// A record of the kind's file: its virtual number, or -1.
int record_in_file(const WorldFile& wf, const std::string& word) {
  return resolve_word(
      word, [&wf](int16_t v) { return wf.real_number(v) < 0 ? -1 : v; },
      [&wf](int n, const char* pattern) { return wf.find_nth_virtual(n, pattern); });
}

// Each resolver below finds a word in the session's world.
int item_in_file(World& world, const std::string& word) {
  return record_in_file(world.files.items, word);
}
int mobile_in_file(World& world, const std::string& word) {
  return record_in_file(world.files.mobiles, word);
}

// A mobile (item) the game has in the current room: its position, or -1.
int mobile_in_view(World& world, const std::string& word) {
  const GameRoom& here = game_room(world.views, world.place.room);
  return resolve_word(
      word, [&](int16_t v) { return game_find_mobile(world.views, here, 1, v); },
      [&](int n, const char* p) { return game_find_mobile(world.views, here, n, p); });
}

int item_in_view(World& world, const std::string& word) {
  const GameRoom& here = game_room(world.views, world.place.room);
  return resolve_word(
      word, [&](int16_t v) { return game_find_item(world.views, here, 1, v); },
      [&](int n, const char* p) { return game_find_item(world.views, here, n, p); });
}

// A placed mobile (item) of the current room in the active zone: its
// position, or -1.
int mobile_in_room(World& world, const std::string& word) {
  const ZoneRoom* node = sim_current_zone_room(world);
  return resolve_word(
      word, [node](int16_t v) { return ze_FindNrMobRoom(1, v, node); },
      [&world, node](int n, const char* p) {
        return ze_FindMobRoom(world.files.mobiles, n, p, node);
      });
}

int item_in_room(World& world, const std::string& word) {
  const ZoneRoom* node = sim_current_zone_room(world);
  return resolve_word(
      word, [node](int16_t v) { return ze_FindNrItemRoom(1, v, node); },
      [&world, node](int n, const char* p) {
        return ze_FindItemRoom(world.files.items, n, p, node);
      });
}

using Resolver = int (*)(World& world, const std::string& word);

// Runs `resolve` on `word`; a negative result prints the not-found message.
bool resolved(World& world, Resolver resolve, const std::string& word, int& result) {
  result = resolve(world, word);
  if (result < 0) dc_NotFound();
  return result >= 0;
}

// The first entry of `list`, from entry 0, whose name begins with `word`
// (case ignored), or -1.
int16_t name_starting(const DefList& list, const std::string& word) {
  for (int16_t k = 0; list.has(k); ++k)
    if (list.str[k] &&
        strnccmp(word.c_str(), list.str[k]->c_str(), static_cast<int>(word.size())) == 0)
      return k;
  return -1;
}

int current_real_room(const World& world) {
  return world.files.rooms.real_number(world.place.room);
}

void walk(SessionState& session, int dir) {
  World& world = session.world;
  int16_t target = sim_GetExit(world, current_real_room(world), dir);
  if (target == -1) {
    std::printf("No exit in this direction.\n");
    return;
  }
  int nr = world.files.rooms.real_number(target);
  if (nr < 0)
    dc_NotFound();
  else
    sim_DoGoto(session.console, world, nr);
}

// The direction a word names, or -1.
int direction_of(const std::string& word) {
  return argument_word(Arg::kDirection, word);
}

// 'M' or 'O' when a word names MOB or OBJ, else 0.
char mob_or_obj(const std::string& word) {
  switch (argument_word(Arg::kMobOrObj, word)) {
    case kMobWord:
      return 'M';
    case kObjWord:
      return 'O';
    default:
      return 0;
  }
}

// A word resolved in the mobile file (`kind` 'M') or the item file.
bool in_file(World& world, char kind, const std::string& word, int& nr) {
  return resolved(world, kind == 'M' ? mobile_in_file : item_in_file, word, nr);
}

// The max-exist a load writes on its M or O line: the word after the mobile
// or item, a number from 1 to 32767; 99 without it; none for anything else.
std::optional<int16_t> load_maxexist(const std::vector<std::string>& w) {
  if (w.size() < 3) return kLoadedMaxExist;
  if (w.size() > 3) return std::nullopt;
  const std::string& word = w[2];
  int value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value < 1 || value > INT16_MAX)
    return std::nullopt;
  return static_cast<int16_t>(value);
}

// Why exit `dir` of the current room cannot take door state `state`, or none.
// The game cannot boot on a door state of an exit that is not there, and an
// exit without a door (door flags 0) that is closed can never be opened.
const char* door_refusal(const World& world, int dir, int16_t state) {
  int nr = current_real_room(world);
  std::unique_ptr<room_data> room =
      nr < 0 ? nullptr : read_room(world.files.rooms, nr, RecordNumber::kReal);
  if (!room || room->exits[dir].isset != 1) return "No exit in this direction.\n";
  if (room->exits[dir].doorflag == 0 && state != 0) return "No door in this direction.\n";
  return nullptr;
}

// An item of the file and, in the current room, the placed entry `in_room`
// resolves; false (after the message) when either is missing or not found.
bool item_and_target(World& world, const cmd_entry& cmd, const std::vector<std::string>& w,
                     Resolver in_room, int& item, int& target) {
  if (w.empty()) {
    cmd.print_usage();
    return false;
  }
  if (!resolved(world, item_in_file, w[0], item)) return false;
  if (w.size() < 2) {
    cmd.print_usage();
    return false;
  }
  return resolved(world, in_room, w[1], target);
}

}  // namespace

// ---------------------------------------------------------------- walking and looking

void dc_goto(SessionState& session, const cmd_entry& cmd, std::string_view args) {
  std::vector<std::string> w = split_words(args);
  if (w.empty()) {
    cmd.print_usage();
    return;
  }
  int nr = resolve_record(session.room_kind, w[0]);
  if (nr < 0)
    dc_NotFound();
  else
    sim_DoGoto(session.console, session.world, nr);
}

void dc_look(SessionState& session, const cmd_entry& cmd, std::string_view args) {
  World& world = session.world;
  std::vector<std::string> w = split_words(args);
  if (w.empty()) {
    sim_DoLook(session.console, world, current_real_room(world));
    return;
  }
  const int at_or_in = argument_word(Arg::kLookAt, w[0]);
  int pos;
  if (at_or_in == kAtWord) {
    if (w.size() >= 2 && resolved(world, mobile_in_view, w[1], pos))
      sim_LookMobile(world, session.defs.zones, pos);
  } else if (at_or_in == kInWord) {
    if (w.size() >= 2 && resolved(world, item_in_view, w[1], pos)) sim_LookItem(world, pos);
  } else if (int dir = direction_of(w[0]); dir >= 0) {
    sim_LookDir(world, session.defs.zones, dir);
  } else {
    cmd.print_usage();
  }
}

void dc_exits(SessionState& session, const cmd_entry& cmd, std::string_view args) {
  if (!split_words(args).empty())
    cmd.print_usage();
  else
    sim_DoExits(session.world, current_real_room(session.world));
}

void dc_north(SessionState& session, const cmd_entry&, std::string_view) {
  walk(session, 0);
}
void dc_east(SessionState& session, const cmd_entry&, std::string_view) {
  walk(session, 1);
}
void dc_south(SessionState& session, const cmd_entry&, std::string_view) {
  walk(session, 2);
}
void dc_west(SessionState& session, const cmd_entry&, std::string_view) {
  walk(session, 3);
}
void dc_up(SessionState& session, const cmd_entry&, std::string_view) {
  walk(session, 4);
}
void dc_down(SessionState& session, const cmd_entry&, std::string_view) {
  walk(session, 5);
}

// ---------------------------------------------------------------- changing the active zone

namespace {

// Around every change of the active zone: the point `undo` goes back to, and
// the notes of what the game does otherwise than the change would have it.
class ZoneChange {
 public:
  explicit ZoneChange(SessionState& session)
      : undo_(session.world.zone, session.last_command), game_(session.world.views) {}
  void done() const { game_.after_change(); }

 private:
  ZoneUndoPoint undo_;
  FailuresBefore game_;
};

}  // namespace

void dc_load(SessionState& session, const cmd_entry& cmd, std::string_view args) {
  std::vector<std::string> w = split_words(args);
  const char kind = w.empty() ? 0 : mob_or_obj(w[0]);
  if (!kind) {
    cmd.print_usage();
    return;
  }
  if (w.size() < 2) return;
  std::optional<int16_t> maxexist = load_maxexist(w);
  if (!maxexist) {
    cmd.print_usage();
    return;
  }
  int nr;
  if (!in_file(session.world, kind, w[1], nr)) return;
  const ZoneChange change(session);
  (kind == 'M' ? ze_LoadMobile : ze_LoadItem)(session.console, session.world.zone,
                                              session.files.rooms, session.world.place.room,
                                              static_cast<int16_t>(nr), *maxexist);
  change.done();
}

void dc_purge(SessionState& session, const cmd_entry& cmd, std::string_view args) {
  std::vector<std::string> w = split_words(args);
  const int16_t room = session.world.place.room;
  if (!w.empty() && argument_word(Arg::kMobObjOrAll, w[0]) == kAllWord) {
    const ZoneChange change(session);
    ze_PurgeAll(session.world.zone, room);
    change.done();
    return;
  }
  const char kind = w.empty() ? 0 : mob_or_obj(w[0]);
  int nr;
  if (!kind) {
    cmd.print_usage();
  } else if (w.size() >= 2 && in_file(session.world, kind, w[1], nr)) {
    const ZoneChange change(session);
    if (!(kind == 'M' ? ze_PurgeMobile : ze_PurgeItem)(session.world.zone, room,
                                                       static_cast<int16_t>(nr)))
      dc_NotFound();
    change.done();
    note_still_there(session.world.views, room, kind, static_cast<int16_t>(nr));
  }
}

void dc_give(SessionState& session, const cmd_entry& cmd, std::string_view args) {
  int item, mob;
  if (!item_and_target(session.world, cmd, split_words(args), mobile_in_room, item, mob)) return;
  const ZoneChange change(session);
  ze_GiveItemMob(session.world.zone, session.world.place.room, static_cast<int16_t>(item), mob);
  change.done();
}

void dc_put(SessionState& session, const cmd_entry& cmd, std::string_view args) {
  int item, container;
  if (!item_and_target(session.world, cmd, split_words(args), item_in_room, item, container))
    return;
  const ZoneChange change(session);
  ze_GiveItemItem(session.world.zone, session.world.place.room, static_cast<int16_t>(item),
                  container);
  change.done();
}

void dc_wear(SessionState& session, const cmd_entry& cmd, std::string_view args) {
  std::vector<std::string> w = split_words(args);
  int item, mob;
  if (!item_and_target(session.world, cmd, w, mobile_in_room, item, mob)) return;
  const int16_t pos = w.size() < 3 ? 0 : name_starting(session.defs.zones.wears, w[2]);
  if (pos < 0) {
    std::printf("Unknown WearPosition.\n");
    return;
  }
  const ZoneChange change(session);
  if (w.size() < 3)
    ze_GiveItemMob(session.world.zone, session.world.place.room, static_cast<int16_t>(item), mob);
  else
    ze_WearItemMob(session.world.zone, session.world.place.room, static_cast<int16_t>(item), mob,
                   pos);
  change.done();
}

void dc_doorstate(SessionState& session, const cmd_entry& cmd, std::string_view args) {
  std::vector<std::string> w = split_words(args);
  if (w.size() < 2) {
    cmd.print_usage();
    return;
  }
  // The state is looked at before the direction.
  int16_t state = name_starting(session.defs.zones.doors, w[1]);
  if (state < 0) {
    std::printf("Unknown DoorState.\n");
    return;
  }
  int dir = direction_of(w[0]);
  if (dir < 0) {
    std::printf("Invalid direction.\n");
    return;
  }
  if (const char* refusal = door_refusal(session.world, dir, state)) {
    std::printf("%s", refusal);
    return;
  }
  const ZoneChange change(session);
  ze_DoorState(session.console, session.world.zone, session.files.rooms, session.world.place.room,
               dir, state);
  change.done();
  note_door(session.world.views, session.defs.zones, session.world.place.room, dir, state);
}
