// The simulator's views: the full look at a room with what its zone places
// there, the view in one direction, a placed mobile's equipment and
// inventory, a placed item's contents, and the exit list.
#include <cstdio>

#include "directions.h"
#include "gamenotes.h"
#include "gameview.h"
#include "iedit.h"
#include "index.h"
#include "medit.h"
#include "orvosim.h"
#include "redit.h"
#include "text.h"
#include "zedit.h"

namespace {

// A room that is not in the room file cannot be shown; say so instead.
void no_such_room(const World& world) {
  std::printf("*** Room [%d] does not exist in the room file!\n", world.place.room);
}

// A name of a definition list, or a notice when the list has none for it.
const char* door_state_name(const ZoneDefinitions& defs, int16_t state) {
  // A state the list lacks still yields a printable string, so the caller can hand the result
  // straight to printf.
  return defs.doors.has(state) ? defs.doors.name(state)
                               : "*UNKNOWN* - PLEASE REPORT OR UPDATE -ZDOORS.DEF-!!!";
}

// The short description of an item, one line.
void look_item_line(const WorldFile& items, int16_t nr) {
  Text sdesc = ie_ReadSDesc(items, nr);
  if (sdesc)
    std::printf("%s\n", sdesc->c_str());
  else
    std::printf("Nonexisting Obj [%d].\n", nr);
}

// `id` is an index into the items of the game's state, not an item number, and has no range check
// here; it must come from the same view.
const GameItem& item_of(World& world, int id) {
  return game_view(world.views).state.items[static_cast<size_t>(id)];
}

// Goes one level deep: a container in the list gets its own line, but what it holds is not listed.
void sim_lookinv(World& world, const SmallList<int, 2>& inv) {
  for (int id : inv) look_item_line(world.files.items, item_of(world, id).nr);
}

// What the game has in the room after its boot-time reset.
void sim_look(World& world, const room_data& room) {
  std::printf("%s [%d]\n", txt(room.name), room.virt_number);
  std::printf("%s", txt(room.description));
  const GameRoom& here = game_room(world.views, room.virt_number);
  // What stands here comes from the game's state, while the texts are read from the world files by
  // each entry's `nr`.
  for (int id : here.mobiles) {
    const int16_t nr = game_view(world.views).state.mobiles[static_cast<size_t>(id)].nr;
    Text ldesc = me_ReadLDesc(world.files.mobiles, nr);
    // Printed with no line end added, unlike an item's text below, so a line break has to come
    // from the description itself.
    if (ldesc)
      std::printf("%s", ldesc->c_str());
    else
      std::printf("Nonexisting Mob [%d].\n", nr);
  }
  for (int id : here.items) {
    const int16_t nr = item_of(world, id).nr;
    Text ldesc = ie_ReadLDesc(world.files.items, nr);
    if (ldesc)
      std::printf("%s\n", ldesc->c_str());
    else
      std::printf("Nonexisting Obj [%d].\n", nr);
  }
}

void sim_lookdir(const ZoneDefinitions& defs, const GameRoom& here, const room_data& room,
                 int dir) {
  const room_exit& exit = room.exits[dir];
  if (exit.isset == 1 && exit.gen_desc)
    std::printf("%s\n", exit.gen_desc->c_str());
  else
    std::printf("You see nothing special.\n");
  // The name and key come from the room file, the state from the game's view. With door name
  // "gate" and key 3021 this prints "Door (gate) Key [3021] is " and the state's name; key number
  // -1 leaves the key out.
  if (exit.isset == 1 && exit.doorname) {
    std::printf("Door (%s) ", exit.doorname->c_str());
    if (exit.keynumber != -1) std::printf("Key [%d]", exit.keynumber);
    std::printf(" is %s.\n", door_state_name(defs, here.doors[dir].state));
  }
}

void sim_exits(const room_data& room) {
  std::printf("Exits:\n");
  for (int d = 0; d < kDirections; ++d) {
    const room_exit& exit = room.exits[d];
    std::printf("%s: ", direction_labels[d]);
    if (exit.isset == 1)
      std::printf("[%d]", exit.toroomno);
    else
      std::printf("None");
    // Either string also ends the line begun above, and it serves as the format itself, so neither
    // may contain a percent sign.
    std::printf(exit.isset == 1 && exit.gen_desc ? " (Description Set)\n" : "\n");
  }
}

}  // namespace

void sim_DoLook(Console& console, World& world, int nr) {
  if (nr < 0) {
    no_such_room(world);
    return;
  }
  std::unique_ptr<room_data> room = read_room(world.files.rooms, nr, RecordNumber::kReal);
  // Looking again within one zone skips the switch, which would offer a save, read the zone afresh
  // and drop its undo steps. After a room of zone 30, another of zone 30 leaves the active zone
  // alone.
  if (room->zone_nr != world.place.shown_zone) {
    ze_make_active(console, world.zone, room->zone_nr);
    // Recorded even when the zone file has no such zone, so later looks in that zone do not try to
    // load it again.
    world.place.shown_zone = room->zone_nr;
    note_zone_entered(world.views, room->zone_nr);
  }
  note_room_entered(world.views, *room);
  sim_look(world, *room);
}

void sim_DoGoto(Console& console, World& world, int nr) {
  // Set before the look, because the game's view reads the current place.
  world.place.room = world.files.rooms.virtual_at(nr);
  sim_DoLook(console, world, nr);
}

void sim_DoExits(const World& world, int nr) {
  if (nr < 0) {
    no_such_room(world);
    return;
  }
  sim_exits(*read_room(world.files.rooms, nr, RecordNumber::kReal));
}

int16_t sim_GetExit(const World& world, int nr, int dir) {
  if (nr < 0) return -1;
  std::unique_ptr<room_data> room = read_room(world.files.rooms, nr, RecordNumber::kReal);
  // An exit that is not set gives the same -1 as a negative room number. `dir` indexes the array
  // unchecked, so the caller keeps it within 0 to kDirections - 1.
  return room->exits[dir].isset == 1 ? room->exits[dir].toroomno : -1;
}

void sim_LookDir(World& world, const ZoneDefinitions& defs, int dir) {
  // The current place holds a virtual number, hence the lookup by kVirtual, where the look and the
  // exit list take real ones.
  std::unique_ptr<room_data> room =
      read_room(world.files.rooms, world.place.room, RecordNumber::kVirtual);
  if (!room) {
    no_such_room(world);
    return;
  }
  sim_lookdir(defs, game_room(world.views, room->virt_number), *room, dir);
}

void sim_LookMobile(World& world, const ZoneDefinitions& defs, int nr) {
  const GameRoom& here = game_room(world.views, world.place.room);
  // With two mobiles here, positions 0 and 1 pass and 2 or -1 prints nothing.
  if (nr < 0 || nr >= static_cast<int>(here.mobiles.size())) return;
  const GameMobile& mob =
      game_view(world.views)
          .state.mobiles[static_cast<size_t>(here.mobiles[static_cast<size_t>(nr)])];
  std::printf("The Mobile has equipted:\n");
  for (const GameWorn& e : mob.eq) {
    // Valid wear positions run from 1 to the list's maximum, so 0 is reported as invalid too; the
    // item is still shown after the notice.
    if (e.pos < 1 || e.pos > defs.wears.max)
      std::printf("On invalid position: ");
    else
      std::printf("%s : ", defs.wears.name(e.pos));
    look_item_line(world.files.items, item_of(world, e.item).nr);
  }
  std::printf("You peek into the inventory:\n");
  sim_lookinv(world, mob.inv);
}

void sim_LookItem(World& world, int nr) {
  const GameRoom& here = game_room(world.views, world.place.room);
  if (nr < 0 || nr >= static_cast<int>(here.items.size())) return;
  std::printf("The Item contains:\n");
  // The position picks an id from the room's list, and the id then picks the item whose contents
  // are shown.
  sim_lookinv(world, item_of(world, here.items[static_cast<size_t>(nr)]).contents);
}
