// Records from the numbers of their text, narrowed to their fields as the
// readers narrow them.
#include "records.h"

#include "directions.h"

namespace {

// A number held modulo 2^32, as a 32-bit signed value, then cut to the field.
template <class T>
T as(long long v) {
  // The order of the casts gives the wrapping: 4294967295 becomes -1, and 70000 cut to a 16-bit
  // field becomes 4464.
  return static_cast<T>(static_cast<int32_t>(static_cast<uint32_t>(v)));
}

// The numbers of a shape, by position.
struct Numbers {
  // Only a reference to the numbers of the shape, so the shape must outlive this object.
  const std::vector<long long>& n;
  template <class T>
  void into(T& field, size_t i) const {
    // The field's own type decides the narrowing. The index is not tested: callers pass only
    // shapes that are whole.
    field = as<T>(n[i]);
  }
};

}  // namespace

obj_data item_from(const RecordSpan& r, const RecordShape& s) {
  obj_data o;
  Numbers n{s.numbers};
  obj_flag_data& f = o.obj_flags;
  o.virt_number = r.virt;
  o.in_room = -1;
  n.into(f.type_flag, 0);
  n.into(f.extra_flags, 1);
  n.into(f.wear_flags, 2);
  for (size_t i = 0; i < 4; ++i) n.into(f.value[i], 3 + i);
  n.into(f.weight, 7);
  n.into(f.cost, 8);
  n.into(f.cost_per_day, 9);
  // Applies are pairs from position 10 on. With two of them the loop reads 10 to 13 and leaves
  // next at 14, where the affect bits stand if the shape has them.
  size_t next = 10;
  for (int slot = 0; slot < s.applies; ++slot, next += 2) {
    n.into(o.affected[slot].location, next);
    n.into(o.affected[slot].modifier, next + 1);
  }
  if (s.affect_bits) n.into(f.bitvector, next);
  return o;
}

mob_data mobile_from(const RecordSpan& r, const RecordShape& s) {
  mob_data m;
  Numbers n{s.numbers};
  m.virt_number = r.virt;
  n.into(m.flags, 0);
  n.into(m.affected_by, 1);
  n.into(m.alignment, 2);
  m.form_letter = s.form;
  // The first three numbers are common to both forms; from position 3 on the letter decides what a
  // number means. The simple form ends at 16 and returns early, so abilities, mana, move and class
  // are not set from the text.
  if (s.form == kSimpleMobLetter) {
    m.form_flags = 1;
    n.into(m.level, 3);
    n.into(m.thac0, 4);
    n.into(m.armor, 5);
    n.into(m.hitnodice, 6);
    n.into(m.hitsizedice, 7);
    n.into(m.hitadd, 8);
    n.into(m.damnodice, 9);
    n.into(m.damsizedice, 10);
    n.into(m.damadd, 11);
    n.into(m.gold, 12);
    n.into(m.exp, 13);
    n.into(m.position, 14);
    n.into(m.default_pos, 15);
    n.into(m.sex, 16);
    return m;
  }
  m.form_flags = 0;
  ability_data& a = m.abilities;
  n.into(a.str, 3);
  n.into(a.intel, 4);
  n.into(a.wis, 5);
  n.into(a.dex, 6);
  n.into(a.con, 7);
  // The hit points are a range L..H, held as the dice 1d(H-L+1)+(L-1).
  const uint32_t low = as<uint32_t>(s.numbers[8]), high = as<uint32_t>(s.numbers[9]);
  m.hitnodice = 1;
  // A range of 10 to 25 becomes 1d16+9, which again gives 10 to 25. The arithmetic is unsigned so
  // that extreme numbers wrap instead of overflowing a signed value.
  m.hitsizedice = static_cast<int32_t>(high - low + 1u);
  m.hitadd = static_cast<int32_t>(low - 1u);
  n.into(m.armor, 10);
  n.into(m.mana, 11);
  // The text holds one number for mana and one for move; each fills both the current value and the
  // maximum.
  m.max_mana = m.mana;
  n.into(m.move, 12);
  m.max_move = m.move;
  n.into(m.gold, 13);
  n.into(m.exp, 14);
  n.into(m.position, 15);
  n.into(m.default_pos, 16);
  n.into(m.sex, 17);
  n.into(m.class_, 18);
  n.into(m.level, 19);
  n.into(m.unused_value, 20);
  n.into(m.weight, 21);
  n.into(m.height, 22);
  for (size_t i = 0; i < 3; ++i) n.into(m.condition[i], 23 + i);
  // The last five numbers, at positions 26 to 30.
  for (size_t i = 0; i < 5; ++i) n.into(m.apply_saving_throw[i], 26 + i);
  return m;
}

room_data room_from(const RecordSpan& r, const RecordShape& s) {
  room_data room;
  Numbers n{s.numbers};
  room.virt_number = r.virt;
  n.into(room.zone_nr, 0);
  n.into(room.flags, 1);
  n.into(room.sector, 2);
  for (size_t d = 0; d < kDirections; ++d) {
    // A negative entry means that the room has no exit in this direction. Otherwise it is the
    // position of the first of three numbers in a row: with 6, the door flag is number 6, the key
    // 7 and the target room 8.
    if (s.exit_number[d] < 0) continue;
    const size_t at = static_cast<size_t>(s.exit_number[d]);
    room_exit& e = room.exits[d];
    e.isset = 1;
    n.into(e.doorflag, at);
    n.into(e.keynumber, at + 1);
    n.into(e.toroomno, at + 2);
  }
  return room;
}

zone_data zone_from(const RecordSpan& r, const RecordShape& s) {
  zone_data z;
  Numbers n{s.numbers};
  z.virt_number = r.virt;
  n.into(z.top, 0);
  n.into(z.lifespan, 1);
  n.into(z.reset_mode, 2);
  return z;
}
