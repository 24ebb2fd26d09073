// Where a line the simulation makes goes in a zone's command list. A place is
// an index into zone_data::lines: the new line goes before the line there.
#pragma once

#include <cstddef>
#include <string>

#include "zedit.h"

// The first place for a new line: where a builder would look for it. A room
// with no lines at all takes its first line after the zone's last line of a
// room, so that the lines kept after the last command stay before the S line.
// A mobile: after the room's last mobile, else before its first item, else
// before its first D line.
size_t ze_place_mob(const zone_data& zon, const ZoneRoom& room);
// An item: after the room's last item, else after its last mobile, else
// before its first D line.
size_t ze_place_obj(const zone_data& zon, const ZoneRoom& room);
// What a mobile wears: after its last E line when the simulation made the
// mobile (E lines before G lines, as the writer always wrote them), else
// after its last E or G line; without any, after its M line.
size_t ze_place_eq(const zone_data& zon, const ze_mob& mob);
// What a mobile carries: after its last E or G line, else after its M line.
size_t ze_place_give(const zone_data& zon, const ze_mob& mob);
// What an item holds: after its last P line, else after its O line.
size_t ze_place_put(const zone_data& zon, const ze_obj& obj);
// A door without a D line: after the room's last D line, else after its
// last mobile's or item's lines.
size_t ze_place_door(const zone_data& zon, const ZoneRoom& room);

// Inserts `text`, a line in the writer's form, at `place`, or further on past
// each line whose meaning it would change there: a line read from the file
// whose if-flag would depend on it, a G or E line that would go to a new
// mobile, a P line that would put into a new item. A G or E line never moves
// past an M line, nor a P line past a line that loads its container: where
// no place keeps every meaning, the line goes to `place`, and standard error
// says which line's meaning changes. Gives the new line's id.
ze_lineid ze_insert_made(zone_data& zon, size_t place, std::string text);
