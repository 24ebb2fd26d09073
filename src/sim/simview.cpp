// The simulator's views: the full look at a room with what its zone places
// there, the view in one direction, a placed mobile's equipment and
// inventory, a placed item's contents, and the exit list.
#include <cstdio>

#include "iedit.h"
#include "medit.h"
#include "orvosim.h"
#include "redit.h"
#include "zedit.h"

namespace {

// A room that is not in the room file cannot be shown; say so instead.
void no_such_room() {
  // The number comes from the current room, because callers get here with a negative position or a
  // failed read and have no record to name.
  std::printf("*** Room [%d] does not exist in the room file!\n", sim_get_curr_room());
}

// A name of a definition list, or a notice when the list has none for it.
const char* door_state_name(int16_t state) {
  return zd_list.has(state) ? zd_list.name(state)
                            : "*UNKNOWN* - PLEASE REPORT OR UPDATE -ZDOORS.DEF-!!!";
}

// The short description of an item, one line.
void look_item_line(int16_t nr) {
  Text sdesc = ie_ReadSDesc(nr);
  if (sdesc)
    std::printf("%s\n", sdesc->c_str());
  else
    std::printf("Nonexisting Obj [%d].\n", nr);
}

void sim_lookinv(const std::vector<ze_held>& inv) {
  for (const ze_held& item : inv) look_item_line(item.nr);
}

void sim_look(const room_data& room) {
  std::printf("%s [%d]\n", txt(room.name), room.virt_number);
  std::printf("%s", txt(room.description));
  // The search covers just the active zone, so sim_DoLook has to load the room's zone before
  // calling this.
  const ze_zone* node = ze_getroom(ze_activezone.get(), room.virt_number);
  // A room in which the zone places nothing may have no node; the name and description are then
  // the whole view.
  if (!node) return;
  for (const ze_mob& m : node->mobs) {
    Text ldesc = me_ReadLDesc(m.nr);
    if (ldesc)
      std::printf("%s", ldesc->c_str());
    else
      std::printf("Nonexisting Mob [%d].\n", m.nr);
  }
  for (const ze_obj& o : node->objs) {
    Text ldesc = ie_ReadLDesc(o.nr);
    if (ldesc)
      std::printf("%s\n", ldesc->c_str());
    else
      std::printf("Nonexisting Obj [%d].\n", o.nr);
  }
}

void sim_lookdir(const ze_zone* zone, const room_data& room, int dir) {
  const dirs& exit = room.exits[dir];
  if (exit.isset == 1 && exit.gen_desc)
    std::printf("%s\n", exit.gen_desc->c_str());
  else
    std::printf("You see nothing special.\n");
  if (exit.isset == 1 && exit.doorname) {
    std::printf("Door (%s) ", exit.doorname->c_str());
    if (exit.keynumber != -1) std::printf("Key [%d]", exit.keynumber);
    // Without a node no D line has set this door, so state 0 is shown.
    std::printf(" is %s.\n", door_state_name(zone ? zone->door[dir] : 0));
  }
}

void sim_exits(const room_data& room) {
  std::printf("Exits:\n");
  for (int d = 0; d < kDirections; ++d) {
    const dirs& exit = room.exits[d];
    std::printf("%s: ", direction[d]);
    if (exit.isset == 1)
      std::printf("[%d]", exit.toroomno);
    else
      std::printf("None");
    std::printf(exit.isset == 1 && exit.gen_desc ? " (Description Set)\n" : "\n");
  }
}

}  // namespace

// Takes a position in the room file, not a room number; a negative one means the lookup failed.
void sim_DoLook(int nr) {
  if (nr < 0) {
    no_such_room();
    return;
  }
  std::unique_ptr<room_data> room = read_room(nr, RecordNumber::kReal);
  // Walking within one zone keeps the model in memory along with its unsaved changes. Crossing
  // from zone 30 to zone 31, say, makes ze_LoadZone offer those changes for saving before it
  // replaces the model.
  if (room->zone_nr != sim_currzone) {
    ze_LoadZone(room->zone_nr);
    // Set even when the zone is not in the file, so later looks in that zone do not try the load
    // again.
    sim_currzone = room->zone_nr;
  }
  sim_look(*room);
}

void sim_DoGoto(int nr) {
  // nr must not be negative here; dc_goto and walk check it first. The room is set before the
  // look, so that later commands act on the room shown.
  sim_set_curr_room(re_world.virtual_at(nr));
  sim_DoLook(nr);
}

void sim_DoExits(int nr) {
  if (nr < 0) {
    no_such_room();
    return;
  }
  sim_exits(*read_room(nr, RecordNumber::kReal));
}

// Gives the target's room number, not its position, so walk still has to look it up. -1 stands for
// a missing room as well as a missing exit.
int16_t sim_GetExit(int nr, int dir) {
  if (nr < 0) return -1;
  std::unique_ptr<room_data> room = read_room(nr, RecordNumber::kReal);
  return room->exits[dir].isset == 1 ? room->exits[dir].toroomno : -1;
}

void sim_LookDir(int dir) {
  std::unique_ptr<room_data> room = read_room(sim_get_curr_room(), RecordNumber::kVirtual);
  if (!room) {
    no_such_room();
    return;
  }
  // No zone is loaded here: the door state comes from the zone that the last full look made
  // active.
  sim_lookdir(sim_current_node(), *room, dir);
}

void sim_LookMobile(int nr) {
  const ze_zone* node = sim_current_node();
  // nr counts from 0 within the node's mobiles, as mobile_in_room gives it; with two mobiles, 0
  // and 1 pass and 2 shows nothing.
  if (!node || nr < 0 || nr >= static_cast<int>(node->mobs.size())) return;
  const ze_mob& mob = node->mobs[static_cast<size_t>(nr)];
  std::printf("The Mobile has equipted:\n");
  for (const ze_mob_eq& e : mob.eq) {
    // A position without a name, such as 0, gets a notice instead, and the item is still listed
    // after it.
    if (e.pos < 1 || e.pos > zw_list.max)
      std::printf("On invalid position: ");
    else
      std::printf("%s : ", zw_list.name(e.pos));
    look_item_line(e.obj);
  }
  std::printf("You peek into the inventory:\n");
  sim_lookinv(mob.inv);
}

void sim_LookItem(int nr) {
  const ze_zone* node = sim_current_node();
  if (!node || nr < 0 || nr >= static_cast<int>(node->objs.size())) return;
  std::printf("The Item contains:\n");
  sim_lookinv(node->objs[static_cast<size_t>(nr)].inv);
}
