// Where a line the simulation makes goes, and the rule that keeps every line
// of the file meaning what it meant. At reset the game runs a zone's lines in
// order: a non-zero if-flag asks whether the line before ran, G and E go to
// the mobile of the latest M, a P goes into the latest item of its number.
#include "zplace.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "chars.h"

namespace {

constexpr size_t kNoPlace = SIZE_MAX;

// Where each line stands now, by id.
class LinePlaces {
 public:
  explicit LinePlaces(const zone_data& zon)
      : at_(static_cast<size_t>(zon.last_line) + 1, kNoPlace) {
    for (size_t i = 0; i < zon.lines.size(); ++i) at_[static_cast<size_t>(zon.lines[i].id)] = i;
  }
  size_t operator[](ze_lineid id) const { return at_[static_cast<size_t>(id)]; }

 private:
  std::vector<size_t> at_;
};

// The first and the last place of a group of lines.
class LineSpan {
 public:
  explicit LineSpan(const LinePlaces& places) : places_(places) {}
  void add(ze_lineid id) {
    const size_t at = places_[id];
    if (at == kNoPlace) return;
    first_ = std::min(first_, at);
    last_ = last_ == kNoPlace ? at : std::max(last_, at);
  }
  void add(const std::vector<ze_held>& held) {
    for (const ze_held& h : held) add(h.line);
  }
  void add(const ze_mob& m) {
    add(m.line);
    for (const ze_mob_eq& e : m.eq) add(e.line);
    add(m.inv);
  }
  void add(const ze_obj& o) {
    add(o.line);
    add(o.inv);
  }
  void add_doors(const ZoneRoom& room) {
    for (const auto& lines : room.door_lines)
      for (const ze_door_line& d : lines) add(d.line);
  }
  void add_room(const ZoneRoom& room) {
    for (const ze_mob& m : room.mobs) add(m);
    for (const ze_obj& o : room.objs) add(o);
    add_doors(room);
  }
  bool empty() const { return last_ == kNoPlace; }
  size_t before() const { return first_; }
  size_t after() const { return last_ + 1; }

 private:
  const LinePlaces& places_;
  size_t first_ = kNoPlace;
  size_t last_ = kNoPlace;
};

// A room without lines: right before the zone's S line, where the writer
// has always put a room it met last.
size_t place_of_new_room(const zone_data& zon) {
  return zon.lines.size();
}

// Before the room's first D line, else as a room without lines.
size_t place_before_doors(const zone_data& zon, const ZoneRoom& room, const LinePlaces& places) {
  LineSpan doors(places);
  doors.add_doors(room);
  return doors.empty() ? place_of_new_room(zon) : doors.before();
}

// After the last line of `span`, else after the entry's own line `own`.
size_t place_after(const LineSpan& span, ze_lineid own, const LinePlaces& places) {
  return span.empty() ? places[own] + 1 : span.after();
}

// What a line is to the game.
struct Command {
  char letter = 0;  // 0: a comment or a blank line, which leave the last result as it was
  const ResetCommand* command = nullptr;  // none for a line a reset does not run
  int v[kResetNumbers] = {};              // if-flag, then the arguments
  int got = 0;

  explicit Command(std::string_view text) {
    const size_t at = first_non_space(text);
    if (at == std::string_view::npos || text[at] == '*') return;
    letter = text[at];
    command = resetting_command(letter);
    got = ze_ScanCommand(text.substr(at + 1), v);
  }
  int if_flag() const { return got > 0 ? v[0] : 0; }
  bool gives_to_mobile() const { return letter == 'G' || letter == 'E'; }
  // Where the line's number of role `r` stands among those it holds; 0: nowhere.
  int held(ResetRole r) const {
    const int i = command ? command->at(r) : 0;
    return got > i ? i : 0;
  }
  // The item number the line loads, or -1.
  int loads() const {
    const int i = held(ResetRole::kItem);
    return i ? v[i] : -1;
  }
  bool puts_into(int item) const {
    const int i = held(ResetRole::kContainer);
    return i && v[i] == item;
  }
  // Whether the added line may stand after `line` instead of before it.
  bool may_pass(const Command& line) const {
    if (gives_to_mobile()) return line.letter != 'M';
    if (letter == 'P') return line.loads() != v[held(ResetRole::kContainer)];
    return true;
  }
};

// A line whose meaning the added line would change, standing before it.
struct Conflict {
  size_t at;
  const char* why;
};

std::optional<Conflict> first_conflict(const zone_data& zon, size_t place, const Command& added) {
  bool next_seen = false;                  // the next line that runs asks for the added one
  bool mobile_open = added.letter == 'M';  // G and E up to the next M go to it
  const int item = added.loads();          // P into it up to its next load goes into it
  bool item_open = item >= 0;
  for (size_t i = place; i < zon.lines.size(); ++i) {
    const ze_line& l = zon.lines[i];
    if (!l.written) continue;
    const Command c(l.text);
    if (!c.letter) continue;
    // Lines made by the simulation chain as the writer has always chained them.
    if (!next_seen && !l.made && c.if_flag() != 0)
      return Conflict{i, "whose if-flag then asks for it"};
    next_seen = true;
    if (mobile_open && c.gives_to_mobile()) return Conflict{i, "which then goes to the new mobile"};
    if (c.letter == 'M') mobile_open = false;
    if (item_open && c.puts_into(item)) return Conflict{i, "which then puts into the new item"};
    if (c.loads() == item) item_open = false;
    if (!mobile_open && !item_open) return std::nullopt;
  }
  return std::nullopt;
}

// Whether the added line may move from `from` past the line at `to`.
bool may_move(const zone_data& zon, size_t from, size_t to, const Command& added) {
  for (size_t i = from; i <= to; ++i)
    if (zon.lines[i].written && !added.may_pass(Command(zon.lines[i].text))) return false;
  return true;
}

}  // namespace

size_t ze_place_mob(const zone_data& zon, const ZoneRoom& room) {
  const LinePlaces places(zon);
  LineSpan span(places);
  if (!room.mobs.empty()) {
    span.add(room.mobs.back());
    return span.after();
  }
  for (const ze_obj& o : room.objs) span.add(o);
  return span.empty() ? place_before_doors(zon, room, places) : span.before();
}

size_t ze_place_obj(const zone_data& zon, const ZoneRoom& room) {
  const LinePlaces places(zon);
  LineSpan span(places);
  if (!room.objs.empty())
    span.add(room.objs.back());
  else if (!room.mobs.empty())
    span.add(room.mobs.back());
  return span.empty() ? place_before_doors(zon, room, places) : span.after();
}

size_t ze_place_eq(const zone_data& zon, const ze_mob& mob) {
  const LinePlaces places(zon);
  LineSpan span(places);
  for (const ze_mob_eq& e : mob.eq) span.add(e.line);
  const ze_line* own = ze_findline(zon, mob.line);
  if (!own || !own->made) span.add(mob.inv);
  return place_after(span, mob.line, places);
}

size_t ze_place_give(const zone_data& zon, const ze_mob& mob) {
  const LinePlaces places(zon);
  LineSpan span(places);
  for (const ze_mob_eq& e : mob.eq) span.add(e.line);
  span.add(mob.inv);
  return place_after(span, mob.line, places);
}

size_t ze_place_put(const zone_data& zon, const ze_obj& obj) {
  const LinePlaces places(zon);
  LineSpan span(places);
  span.add(obj.inv);
  return place_after(span, obj.line, places);
}

size_t ze_place_door(const zone_data& zon, const ZoneRoom& room) {
  const LinePlaces places(zon);
  LineSpan span(places);
  span.add_doors(room);
  if (span.empty()) span.add_room(room);
  return span.empty() ? place_of_new_room(zon) : span.after();
}

ze_lineid ze_insert_made(zone_data& zon, size_t place, std::string text) {
  const Command added(text);
  const std::optional<Conflict> first = first_conflict(zon, place, added);
  size_t at = place;
  for (std::optional<Conflict> c = first; c; c = first_conflict(zon, at, added)) {
    if (!may_move(zon, at, c->at, added)) {
      at = place;
      std::fprintf(stderr, "orvocli: zone %d: the new line \"%s\" comes before \"%s\", %s.\n",
                   zon.virt_number, text.c_str(), zon.lines[first->at].text.c_str(), first->why);
      break;
    }
    at = c->at + 1;
  }
  const ze_lineid id = ++zon.last_line;
  zon.lines.insert(zon.lines.begin() + static_cast<long>(at),
                   ze_line{std::move(text), id, true, true});
  return id;
}
