// The mobile editor: the numbered field menu and its eighteen field editors.
#include "medit.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "editor.h"
#include "iedit.h"

namespace {

// Going through uint32_t keeps the widening to unsigned long from extending the sign: where long
// has 64 bits, -1 gives 4294967295 and not 18446744073709551615.
unsigned long as_unsigned(int32_t v) {
  return static_cast<uint32_t>(v);
}

// Reads a number into `field` when it lies in lo..hi (by default the range of
// the field's type); otherwise prints `refusal`.
template <class T>
void ask_field(T& field, const char* refusal, int64_t lo = std::numeric_limits<T>::min(),
               int64_t hi = std::numeric_limits<T>::max()) {
  // The range test is done on 64-bit values, before anything is narrowed to T. Without an accepted
  // number, neither the field nor me_changed is touched.
  if (std::optional<int64_t> v = ask_number_in(lo, hi)) {
    // The conversion keeps the low bits that fit T, so a caller may pass a `hi` above the maximum
    // of a signed field: 4294967295 accepted for an int32_t is stored as -1.
    field = static_cast<T>(static_cast<uint64_t>(*v));
    // Set for every accepted number, even one equal to the old value.
    me_changed = 1;
  } else {
    std::printf("%s", refusal);
  }
}

// The one-line texts: an empty (or refused) line keeps the old text.
void edit_line(Text& field, const char* old_label, const char* new_label) {
  std::printf("Old %s: %s\n", old_label, txt(field));
  std::printf("Enter New %s :", new_label);
  if (edit_text_line(field, old_label, "Description unchanged.\n")) me_changed = 1;
}

// Shows the three values in the form 3d8+10 (a negative add of -2 gives 3d8+-2), then asks for
// each on its own: refusing one keeps that value, and the next question still follows.
void edit_dice(const char* label, int32_t& number, int32_t& size, int32_t& add,
               const char* add_label, const char* add_refusal) {
  std::printf("Old %s: %ldd%ld+%ld\n", label, static_cast<long>(number), static_cast<long>(size),
              static_cast<long>(add));
  std::printf("Enter new number of dices: ");
  ask_field(number, "Number of dices unchanged.\n");
  std::printf("Enter new size of dice: ");
  ask_field(size, "Size of dice unchanged.\n");
  std::printf("Enter new %s: ", add_label);
  ask_field(add, add_refusal);
}

// A choice from a definition list, values 0..max.
void edit_choice(uint8_t& value, const DefList& list, const char* heading, const char* unknown,
                 const char* what, const char* refusal) {
  std::printf("%s", heading);
  me_PrintChoice(list, value, unknown);
  print_two_columns(list, 0);
  // A stored value can lie above the list's last entry, so it is compared with list.max before its
  // name is looked up.
  std::printf("Please enter Number of %s (%s):", what,
              value > list.max ? "*UNKNOWN*" : list.name(value));
  // The upper bound is also held to 255, what a uint8_t can store; with a longer list, 256 would
  // otherwise become 0.
  ask_field(value, refusal, 0, std::min<int64_t>(list.max, UINT8_MAX));
}

// me_doclone passes the clone to SaveToMETemp at once, so me_changed is not raised here, and the
// clone does not depend on whether the edited mobile is saved later.
void me_EditNr(mob_data& m) {
  // The clone takes the values as they stand in the editor; the edited
  // mobile keeps its own number.
  if (std::optional<int16_t> v = ask_new_number("Mobile", m.virt_number)) me_doclone(m, *v);
}

void me_EditNameList(mob_data& m) {
  edit_line(m.name, "Name List", "List");
}
void me_EditShortDesc(mob_data& m) {
  edit_line(m.short_descr, "ShortDesc", "ShortDesc");
}

void me_EditLongDesc(mob_data& m) {
  std::printf("Old LongDesc: %s\n", txt(m.long_descr));
  std::printf("Enter New LongDesc (End with ~):\n");
  std::optional<Text> t = ask_multi_text("LongDesc");
  // Both a missing result and a null text keep the old long description; a null text does not
  // clear it, as it does in me_EditDesc.
  if (t && *t) {
    m.long_descr = *t;
    me_changed = 1;
  } else {
    std::printf("Description unchanged.\n");
  }
}

void me_EditDesc(mob_data& m) {
  if (m.description)
    std::printf("Old Description:\n%s\n", m.description->c_str());
  else
    std::printf("Old Description: <NOT SET>\n");
  me_changed = 1;
  std::printf("Enter New Description (End with ~):\n");
  std::optional<Text> t = ask_multi_text("Description");
  if (!t) {
    std::printf("Description unchanged.\n");
    return;
  }
  // A null text is a valid answer here and removes the description.
  m.description = *t;
  if (!m.description) std::printf("Description cleared.\n");
}

void me_EditActions(mob_data& m) {
  if (toggle_bits(ma_list, m.flags, "\nOld Actions:", "Ilegal Input. Try again.\n")) me_changed = 1;
}

void me_EditAffects(mob_data& m) {
  if (toggle_bits(ipa_list, m.affected_by, "\nOld Affects:", "Illegal Input. Try again.\n"))
    me_changed = 1;
}

void me_EditAlignment(mob_data& m) {
  std::printf("Old alignment: %d\n", m.alignment);
  std::printf("Enter new alignment: ");
  // Without explicit bounds, ask_field takes whatever the field's type can hold; no narrower game
  // range is applied. Level, thac0, armor and experience work the same way.
  ask_field(m.alignment, "Alignment unchanged.");
}

void me_EditLevel(mob_data& m) {
  std::printf("Old level: %d\n", m.level);
  std::printf("Enter new level: ");
  ask_field(m.level, "Level unchanged.");
}

void me_EditThac0(mob_data& m) {
  std::printf("Old thac0: %d\n", m.thac0);
  std::printf("Enter new thac0: ");
  ask_field(m.thac0, "Thac0 unchanged.");
}

void me_EditArmor(mob_data& m) {
  std::printf("Old armor: %d\n", m.armor);
  std::printf("Enter new armor: ");
  ask_field(m.armor, "Armor unchanged.");
}

void me_EditHitpoints(mob_data& m) {
  edit_dice("Hitpoints", m.hitnodice, m.hitsizedice, m.hitadd, "hit-add", "Hit-add unchanged.");
}

void me_EditDamage(mob_data& m) {
  edit_dice("Damage", m.damnodice, m.damsizedice, m.damadd, "dam-add", "Dam-add unchanged.");
}

void me_EditGold(mob_data& m) {
  std::printf("Old gold: %lu\n", as_unsigned(m.gold));
  std::printf("Enter new gold: ");
  // With these bounds 3000000000 is accepted, and as_unsigned shows the same 32 bits as 3000000000
  // the next time.
  ask_field(m.gold, "Gold unchanged.", 0, UINT32_MAX);  // written as an unsigned number
}

void me_EditExp(mob_data& m) {
  std::printf("Old ExpPoints: %lu\n", as_unsigned(m.exp));
  std::printf("Enter new ExpPoints: ");
  ask_field(m.exp, "ExpPoints unchanged.");
}

void me_EditPosition(mob_data& m) {
  edit_choice(m.position, mp_list, "Old Position:", me_unknown_pos, "position",
              "Position unchanged.\n");
}

// Shares mp_list with me_EditPosition, so a change to that list alters the choices of both fields.
void me_EditDefPos(mob_data& m) {
  edit_choice(m.default_pos, mp_list, "Old Default Position:", me_unknown_pos, "position",
              "Default Position unchanged.\n");
}

void me_EditSex(mob_data& m) {
  edit_choice(m.sex, ms_list, "Old Sex:", me_unknown_sex, "Sex", "Sex unchanged.\n");
}

// In menu order: selection n runs entry n - 1.
void (*const me_edit[])(mob_data&) = {
    me_EditNr,       me_EditNameList,  me_EditShortDesc, me_EditLongDesc, me_EditDesc,
    me_EditActions,  me_EditAffects,   me_EditAlignment, me_EditLevel,    me_EditThac0,
    me_EditArmor,    me_EditHitpoints, me_EditDamage,    me_EditGold,     me_EditExp,
    me_EditPosition, me_EditDefPos,    me_EditSex,
};
// Taken from the table's size, so a new editor added there is counted without a change here.
constexpr int kFieldCount = sizeof(me_edit) / sizeof(me_edit[0]);

}  // namespace

// Edits wmob in place and saves nothing itself; the result is the mode that me_EditMobile hands to
// SaveToMETemp.
int16_t EditAllMob(mob_data& wmob) {
  return run_field_menu(wmob, me_edit, kFieldCount, print_mob);
}

void me_EditMobile(int nr) {
  // me_changed is shared by all the field editors, so it must be cleared before the menu runs, or
  // an earlier edit would cause this mobile to be saved.
  me_changed = 0;
  MobPtr m = read_mobile(nr, RecordNumber::kReal);
  tell_read_faults("Mobile", m->virt_number, m->faults, me_world.f);
  // The menu has to finish before me_changed is tested, since the field editors set it; when
  // nothing changed, the mode goes unused.
  int16_t mode = EditAllMob(*m);
  // A number change may have put a clone before this mobile, so the record
  // to replace is the one that holds its number now.
  if (me_changed) SaveToMETemp(me_GetRealNumber(m->virt_number), mode, m.get());
}
