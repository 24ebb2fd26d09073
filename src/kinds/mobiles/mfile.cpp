// The mobile file: reading and writing records in both forms, and the
// lookups by virtual number.
#include <cstdio>
#include <iterator>
#include <string>

#include "index.h"
#include "kinds.h"
#include "medit.h"
#include "record_reader.h"
#include "text.h"

// Turns the records of the mobile file into mob_data and back. read_mobile takes the part both
// forms share, then the form letter sends the rest to read_simple or read_detailed; write_mobile
// picks its layout by form_flags, which those two set. The reader and writer of a form must keep
// the same values in the same order. Text left after the last value is kept in the record's faults
// and written out again behind it. OpenMobFile starts a new file with me_defaultmob.
const mob_data me_defaultmob = [] {
  mob_data m;
  m.name = "noname monster";
  m.short_descr = "Noname Monster";
  m.long_descr = "The Noname Monster is waiting here for nothing.";
  m.description = "You see a dummy Monster.";
  m.hitnodice = m.hitsizedice = m.hitadd = 1;
  m.damnodice = m.damsizedice = m.damadd = 1;
  m.position = m.default_pos = 9;
  m.class_ = 1;
  m.level = 1;
  m.weight = m.height = 1;
  m.condition[0] = m.condition[1] = m.condition[2] = -1;
  m.hit = m.max_hit = 20;
  m.move = m.max_move = 80;
  m.gold = 15;
  m.thac0 = 1;
  m.exp = 20;
  // Bit 0 makes this a simple mobile, so a new file gets none of the class, weight, height,
  // conditions, hit and move points or abilities set here.
  m.form_flags = 1;
  // In the order of ability_data's members, so the 0 is str_add.
  m.abilities = {10, 0, 10, 10, 10, 10};
  return m;
}();

namespace {

namespace F = mobile_format;

// Dice written as number, 'd', size, '+', add; a part missing is a misfit,
// since the writer would write a number the file does not have.
void read_dice(RecordReader& in, const NumberFormat<int32_t>& field, int32_t& number, int32_t& size,
               int32_t& add) {
  number = in.number(field);
  // Each joined call has to come before the number it introduces: 2d6+3 gives 2, 6 and 3, while in
  // 2d6 the add is taken from `missing`.
  size = in.joined(kDiceSize) ? in.number(field) : in.missing(field);
  add = in.joined(kDiceAdd) ? in.number(field) : in.missing(field);
}

// The gold is written as an unsigned number but held signed.
int32_t read_gold(RecordReader& in) {
  // 4294967295 in the file is held as -1, and the writers' cast to uint32_t brings it back.
  return static_cast<int32_t>(in.number(F::kGold));
}

// 32-bit arithmetic that wraps instead of overflowing.
int32_t wrap_add(int32_t a, int32_t b) {
  // Signed overflow is undefined, so the sum is made unsigned. Wrapping also lets wrap_add undo
  // wrap_sub exactly, so even an extreme hit point range is written back as it was read.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t wrap_sub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

void read_simple(RecordReader& in, mob_data& m) {
  // write_mobile chooses the layout by this bit. Fields the simple form does not have keep the
  // initial values of mob_data.
  m.form_flags = 1;
  m.level = in.number(F::kLevel);
  m.thac0 = in.number(F::kThac0);
  m.armor = in.number(F::kArmor);
  read_dice(in, F::kHitDice, m.hitnodice, m.hitsizedice, m.hitadd);
  read_dice(in, F::kDamageDice, m.damnodice, m.damsizedice, m.damadd);
  m.gold = read_gold(in);
  m.exp = in.number(F::kExperience);
  m.position = in.number(F::kPosition);
  m.default_pos = in.number(F::kDefaultPosition);
  m.sex = in.number(F::kSex);
}

void read_detailed(RecordReader& in, mob_data& m) {
  m.form_flags = 0;
  for (int8_t* a :
       {&m.abilities.str, &m.abilities.intel, &m.abilities.wis, &m.abilities.dex, &m.abilities.con})
    *a = in.number(F::kAbility);
  // The hit points are a range L..H, held as the dice 1d(H-L+1)+(L-1).
  int32_t low = in.number(F::kHitPoints), high = in.number(F::kHitPoints);
  // A range of 20 30 becomes size 11 and add 19: 1d11+19 gives 20 at least and 30 at most.
  m.hitnodice = 1;
  m.hitsizedice = wrap_add(wrap_sub(high, low), 1);
  m.hitadd = wrap_sub(low, 1);
  m.armor = in.number(F::kArmor);
  // The file has one number for both the current and the maximum value; write_detailed writes the
  // current one.
  m.mana = m.max_mana = in.number(F::kMana);
  m.move = m.max_move = in.number(F::kMovement);
  m.gold = read_gold(in);
  m.exp = in.number(F::kExperience);
  m.position = in.number(F::kPosition);
  m.default_pos = in.number(F::kDefaultPosition);
  m.sex = in.number(F::kSex);
  m.class_ = in.number(F::kClass);
  m.level = in.number(F::kLevel);
  m.unused_value = in.number(F::kUnusedValue);
  m.weight = in.number(F::kWeight);
  m.height = in.number(F::kHeight);
  // The loops below read as many numbers as the arrays hold, so a changed array size would shift
  // every later value in the record.
  static_assert(std::size(decltype(m.condition){}) == F::kConditions &&
                std::size(decltype(m.apply_saving_throw){}) == F::kSavingThrows);
  for (int8_t& c : m.condition) c = in.number(F::kCondition);
  for (int16_t& s : m.apply_saving_throw) s = in.number(F::kSavingThrow);
}

void write_simple(FILE* fl, const mob_data& m) {
  std::fprintf(fl, "%d %d %d %ldd%ld+%ld %ldd%ld+%ld\n", m.level, m.thac0, m.armor,
               static_cast<long>(m.hitnodice), static_cast<long>(m.hitsizedice),
               static_cast<long>(m.hitadd), static_cast<long>(m.damnodice),
               static_cast<long>(m.damsizedice), static_cast<long>(m.damadd));
  // Cast to uint32_t first: where unsigned long has 64 bits, a direct cast would print a gold of
  // -1 as 18446744073709551615 instead of 4294967295.
  std::fprintf(fl, "%lu %ld\n", static_cast<unsigned long>(static_cast<uint32_t>(m.gold)),
               static_cast<long>(m.exp));
  std::fprintf(fl, "%d %d %d\n", m.position, m.default_pos, m.sex);
}

void write_detailed(FILE* fl, const mob_data& m) {
  const ability_data& a = m.abilities;
  std::fprintf(fl, "%d %d %d %d %d\n", a.str, a.intel, a.wis, a.dex, a.con);
  // Turns the dice back into the range: 1d11+19 gives 20 and 30. The number of dice plays no part,
  // since read_detailed sets it to 1.
  std::fprintf(fl, "%ld %ld\n", static_cast<long>(wrap_add(m.hitadd, 1)),
               static_cast<long>(wrap_add(m.hitadd, m.hitsizedice)));
  std::fprintf(fl, "%d %d %d %lu %ld\n", m.armor, m.mana, m.move,
               static_cast<unsigned long>(static_cast<uint32_t>(m.gold)), static_cast<long>(m.exp));
  std::fprintf(fl, "%d %d %d %d %d %ld %d %d\n", m.position, m.default_pos, m.sex, m.class_,
               m.level, static_cast<long>(m.unused_value), m.weight, m.height);
  std::fprintf(fl, "%d %d %d\n", m.condition[0], m.condition[1], m.condition[2]);
  const int16_t* s = m.apply_saving_throw;
  std::fprintf(fl, "%d %d %d %d %d\n", s[0], s[1], s[2], s[3], s[4]);
}

}  // namespace

MobPtr read_mobile(const WorldFile& wf, int nr, RecordNumber by) {
  if (by == RecordNumber::kVirtual) {
    nr = wf.real_number(static_cast<int16_t>(nr));
    // Only a lookup by virtual number can return no mobile; KindOf reads by real number and uses
    // the result without a test.
    if (nr < 0) return nullptr;
  }
  auto m = std::make_unique<mob_data>();
  // The reader is given the mobile's own faults to fill, so the mobile must exist first. Each call
  // below takes the next value of the record, so their order is the file's order.
  RecordReader in(wf, nr, m->faults);
  m->virt_number = in.hash_number();
  m->name = in.text();
  m->short_descr = in.text();
  m->long_descr = in.text();
  m->description = in.text();
  m->flags = in.number(F::kActionFlags);
  m->affected_by = in.number(F::kAffectFlags);
  m->alignment = in.number(F::kAlignment);
  m->form_letter = in.letter();
  // Any other letter is read as the detailed form and stays in form_letter, so a save writes that
  // same letter.
  if (m->form_letter == kSimpleMobLetter)
    read_simple(in, *m);
  else
    read_detailed(in, *m);
  // Nothing after the form's last value is read.
  in.keep_unread_from(in.at());
  m->mob_number = static_cast<int16_t>(nr);
  return m;
}

void write_mobile(FILE* fl, const mob_data& m) {
  std::fprintf(fl, "#%d\n", m.virt_number);
  fwrite_string(fl, m.name);
  fwrite_string(fl, m.short_descr);
  fwrite_string(fl, m.long_descr);
  fwrite_string(fl, m.description);
  // The letter follows form_flags, so it cannot disagree with the layout written after it.
  std::fprintf(fl, "%lu %lu %d %c\n", static_cast<unsigned long>(m.flags),
               static_cast<unsigned long>(m.affected_by), m.alignment,
               m.simple() ? kSimpleMobLetter : m.form_letter);
  if (m.simple())
    write_simple(fl, m);
  else
    write_detailed(fl, m);
  std::fputs(m.faults.unread.c_str(), fl);
}

int OpenMobFile(Console& console, WorldFile& wf) {
  // Used only when the file has to be created. The lambda captures nothing, which lets it convert
  // to the plain function pointer open_world_file takes.
  open_world_file(console, wf, [](FILE* fl) {
    write_mobile(fl, me_defaultmob);
    std::fprintf(fl, "#19999\n$~\n");
  });
  // Needs the index that open_world_file has just built. Duplicates do not change the result, and
  // a failed opening leaves as SessionEnds, so the return value is 0 in every case.
  report_duplicate_numbers(wf.path.c_str(), wf.index, wf.top, wf.f);
  return 0;
}

Text me_ReadName(const WorldFile& wf, int nr) {
  // Strings are counted from 0 in the order read_mobile reads them: name 0, short description 1,
  // long description 2, description 3.
  return wf.string_of(static_cast<int16_t>(nr), 0);
}

Text me_ReadLDesc(const WorldFile& wf, int nr) {
  return wf.string_of(static_cast<int16_t>(nr), 2);
}
