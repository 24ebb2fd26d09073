// Items: their shape, and their values against the item definition files.
#include <algorithm>

#include "checks.h"
#include "deflist.h"
#include "iedit.h"
#include "pieces.h"
#include "records.h"
#include "shape.h"
#include "text.h"

namespace {

std::string item_name(int16_t v) {
  return "item " + std::to_string(v);
}

// `at`: where the value stands; its line is counted only for a finding.
void check_bits(Findings& out, const CheckContext& c, const obj_data& o, const DefList& list,
                uint32_t bits, const char* what, const char* file, size_t at) {
  // A result of 0 means that all set bits are named or that the list has a negative max, so the
  // path, line and text are built only when there is something to report.
  if (uint32_t u = unnamed_bits(list, bits))
    out.warning(c.path(kItems), c.line(kItems, at), "unnamed-bit",
                item_name(o.virt_number) + ": " + bit_numbers(u) + " of its " + what +
                    " named by no entry of " + file);
}

void check_value(Findings& out, const CheckContext& c, const obj_data& o, int i, size_t at) {
  const ItemDefinitions& defs = c.world.defs.items;
  // The type is the index into value_meanings, so it is bounded here first. A type beyond the
  // table gives its values no meaning to check; check_item holds the type itself against the type
  // list.
  if (o.obj_flags.type_flag < 0 ||
      static_cast<size_t>(o.obj_flags.type_flag) >= defs.value_meanings.size())
    return;
  const ValueMeanings& meaning = defs.value_meanings[static_cast<size_t>(o.obj_flags.type_flag)];
  if (!meaning.used[i]) return;
  const int v = o.obj_flags.value[i];
  // A lambda, so that the text is put together only when a finding needs it.
  auto name = [&] {
    return item_name(o.virt_number) + ": its value " + std::to_string(i) + " (" +
           txt(meaning.str[i]) + ") ";
  };
  // The number in special picks which definition list the value is held to; a number not listed
  // here leaves the value unchecked.
  switch (meaning.special[i]) {
    // Zero and negative values pass, and so does every value when no spells are defined. Otherwise
    // the value must equal the nr of some spell, which need not be its position in the table.
    case 1:
      // A spell slot may be left empty.
      if (v > 0 && !defs.spells.empty() &&
          std::none_of(defs.spells.begin(), defs.spells.end(),
                       [v](const Spell& s) { return s.nr == v; }))
        out.error(c.path(kItems), c.line(kItems, at), "value-range",
                  name() + std::to_string(v) + " is no spell of ispells.def");
      break;
    // Unlike a spell slot, 0 gets no exemption here: it must be the nr of a weapon type too.
    case 2:
      if (!defs.weapon_types.empty() &&
          std::none_of(defs.weapon_types.begin(), defs.weapon_types.end(),
                       [v](const WeaponType& w) { return w.nr == v; }))
        out.error(c.path(kItems), c.line(kItems, at), "value-range",
                  name() + std::to_string(v) + " is no weapon type of iweapons.def");
      break;
    case 3:
      // The cast keeps the low 16 bits, so a value of -1 is looked up as bits 0 to 15 and not as
      // all 32.
      check_bits(out, c, o, defs.containers, static_cast<uint16_t>(v), "container flags",
                 "icontain.def", at);
      break;
    case 4:
      // Liquid v is entry v + 1 of the list, which is why the message ends at max - 1: with max 16
      // the liquids run from 0 to 15. The value is widened before the addition so that the largest
      // int cannot overflow.
      if (outside(defs.liquids, static_cast<long long>(v) + 1))
        out.error(c.path(kItems), c.line(kItems, at), "value-range",
                  name() + std::to_string(v) + " is no liquid of iliquids.def (0 to " +
                      std::to_string(defs.liquids.max - 1) + ")");
      break;
    default:
      break;
  }
}

void check_item(Findings& out, const CheckContext& c, const obj_data& o, const RecordShape& s) {
  const std::string& path = c.path(kItems);
  const ItemDefinitions& defs = c.world.defs.items;
  const obj_flag_data& f = o.obj_flags;
  // Maps the position of a number in the record to its place in the text. The positions are those
  // item_from reads: 0 type, 1 extra flags, 2 wear flags, 3 to 6 the values, 7 to 9 weight and
  // costs.
  auto at = [&s](size_t i) { return s.number_at[i]; };
  if (outside(defs.types, f.type_flag))
    out.error(path, c.line(kItems, at(0)), "value-range",
              item_name(o.virt_number) + ": " +
                  outside_list("type", f.type_flag, defs.types, "itypes.def"));
  check_bits(out, c, o, defs.extras, f.extra_flags, "extra flags", "iextras.def", at(1));
  check_bits(out, c, o, defs.wears, f.wear_flags, "wear flags", "iwears.def", at(2));
  for (int i = 0; i < 4; ++i) check_value(out, c, o, i, at(static_cast<size_t>(3 + i)));
  // The applies follow the ten fixed numbers, so the first location stands at 10.
  size_t next = 10;
  for (const obj_affected_type& a : o.affected) {
    if (a.location == 0) break;
    if (outside(defs.applies, a.location))
      out.error(path, c.line(kItems, at(next)), "value-range",
                item_name(o.virt_number) + ": " +
                    outside_list("apply location", a.location, defs.applies, "iapplies.def"));
    // An apply is two numbers, location and modifier: after two applies next is 14, the position
    // of the affect bits.
    next += 2;
  }
  if (c.world.settings.item_affect_bits && next < s.number_at.size())
    check_bits(out, c, o, defs.affects, f.bitvector, "affect bits", "ipaffect.def", at(next));
}

}  // namespace

void check_items(CheckContext& c, Findings& out) {
  const WorldText& t = c.world.files[kItems];
  const std::vector<RecordSpan>& records = c.layout[kItems].records;
  // Each piece gives the types of its items, by number.
  struct Facts {
    int16_t virt;
    int type;
    uint32_t extras;
  };
  using Types = std::vector<Facts>;
  // While the pieces run, c is only read; each piece gathers its findings and facts in its own p.
  // The shared tables are written afterwards, in the loop below.
  const auto pieces =
      in_pieces<Types>(records.size(), pieces_for(t.text.size()), out, [&](Piece<Types>& p) {
        RecordShape s;
        for (size_t i = p.begin; i < p.end; ++i) {
          const RecordSpan& r = records[i];
          item_shape(t, r, c.world.settings.item_affect_bits, p.found, s);
          // item_from takes numbers by position without a bounds test, so a record that is not
          // whole must not reach it. Such a record leaves no facts either.
          if (!s.whole) continue;
          const obj_data o = item_from(r, s);
          // The facts are kept before the values are checked, so an item with findings still has
          // its type and extra flags on record.
          p.result.push_back({o.virt_number, o.obj_flags.type_flag, o.obj_flags.extra_flags});
          check_item(p.found, c, o, s);
        }
      });
  // In file order: of two items of one number, the later one's facts count.
  for (const Piece<Types>& p : pieces)
    for (const Facts& f : p.result) {
      // The cast turns a negative number into a valid index: -1 lands at 65535.
      c.item_type[static_cast<uint16_t>(f.virt)] = f.type;
      c.item_extras[static_cast<uint16_t>(f.virt)] = f.extras;
    }
}
