// Field 13 of the item editor: the four values, each edited as itvals.def
// says for the item's type.
#include <cstdio>

#include "deflist.h"
#include "editor.h"
#include "iedit.h"
#include "text.h"

namespace {

void edit_plain(RecordEditSession& s, int32_t& value, const char* label) {
  std::printf("%s (%d):", label, value);
  s.number(value, "Value unchanged.\n");
}

// Offers the spells allowed for `type` in two columns and lets one be chosen.
void edit_spell(RecordEditSession& s, int32_t& value, const char* label, int type) {
  const std::vector<Spell>& spells = s.context.defs.items.spells;
  std::vector<int16_t> is_valid;  // list number n stands for spell is_valid[n - 1]
  const Spell* current = nullptr;
  // Inside this loop `s` is the spell and hides the session; after the loop it is the session
  // again.
  for (const Spell& s : spells) {
    int16_t allowed;
    switch (type) {
      case 2:
        allowed = s.scroll;
        break;
      case 3:
        allowed = s.wand;
        break;
      case 4:
        allowed = s.staff;
        break;
      case 10:
        allowed = s.potion;
        break;
      default:
        std::printf("** ERROR IN -ITVALS.DEF-. PLEASE REPORT OR CORRECT!!!\n");
        continue;
    }
    if (allowed != 1) continue;
    is_valid.push_back(s.nr);
    const int n = static_cast<int>(is_valid.size());
    std::printf("%.2d.) %-34.34s", n, txt(s.str));
    // An odd entry leaves its line open for a second column, and the check after the loop closes a
    // last row that has one entry.
    std::printf(n % 2 ? " " : "\n");
    if (s.nr == value) current = &s;
  }
  if (is_valid.size() % 2) std::printf("\n");
  std::printf("%s ", label);
  if (current)
    std::printf("(%s) ", txt(current->str));
  else
    std::printf("(UNKNOWN OR ILLEGAL) ");
  // The choice is a place in the shown list, not a spell number. If spells 4, 9 and 12 exist and 9
  // is not allowed, is_valid holds 4 and 12, and choice 2 stores 12.
  if (auto n = s.choose(1, static_cast<int64_t>(is_valid.size()), "Spell-Type unchanged.\n"))
    value = is_valid[static_cast<size_t>(*n) - 1];
}

// The whole list is shown, so choice k is entry k - 1 and that entry's own `nr` is stored. When
// several entries share a number, the first is shown as the current one.
void edit_weapon(RecordEditSession& s, int32_t& value, const char* label) {
  const std::vector<WeaponType>& types = s.context.defs.items.weapon_types;
  const WeaponType* current = nullptr;
  int n = 0;
  for (const WeaponType& w : types) {
    std::printf("%.2d.) %s\n", ++n, txt(w.str));
    if (!current && w.nr == value) current = &w;
  }
  std::printf("%s ", label);
  if (current)
    std::printf("(%s):", txt(current->str));
  else
    std::printf("(invalid):");
  if (auto k = s.choose(1, n, "Weapon-Type unchanged.\n"))
    value = types[static_cast<size_t>(*k) - 1].nr;
}

// Entry n stands for bit n - 1. With a value of 5, choosing 2 flips the bit worth 2 and gives 7,
// and choosing it again gives 5. Each toggle is applied at once and counts as a change, even if a
// later one undoes it.
void edit_container(RecordEditSession& s, int32_t& value, const char* label) {
  const ItemDefinitions& defs = s.context.defs.items;
  print_two_columns(defs.containers, 1);
  for (;;) {
    std::printf("%s (", label);
    PrintContainer(defs, static_cast<uint32_t>(value));
    std::printf(").\n");
    std::printf("Enter 0 to quit or the Number to toggle :");
    int32_t n = ask_menu_number(s.console);
    if (n == 0) return;
    if (n >= 1 && n <= defs.containers.max) {
      // A value has 32 bits; a name beyond them toggles nothing.
      if (n <= 32) value = static_cast<int32_t>(static_cast<uint32_t>(value) ^ (1u << (n - 1)));
      s.note_change();
    } else {
      std::printf("Ilegal Input. Try again.\n");
    }
  }
}

// The value counts from 0 but the list from 1, hence the + 1 for display and the - 1 for storing:
// choice 3 stores 2, which is shown as entry 3.
void edit_liquid(RecordEditSession& s, int32_t& value, const char* label) {
  const DefList& liquids = s.context.defs.items.liquids;
  print_two_columns(liquids, 1);
  std::printf("%s (%s): ", label, ie_NameOrUnknown(liquids, value + 1));
  if (auto n = s.choose(1, liquids.max, "Liquid-Type unchanged.\n"))
    value = static_cast<int32_t>(*n - 1);
}

}  // namespace

// The item's type selects a row of meanings, and each used value goes to the editor its `special`
// number names. The fields are edited in place, so values already changed stay changed if a later
// prompt is interrupted.
void ie_EditValues(RecordEditSession& s, obj_data& wobj) {
  const ItemDefinitions& defs = s.context.defs.items;
  const int type = wobj.obj_flags.type_flag;
  if (!defs.types.has(type)) {
    std::printf("%s", ie_unknown_type);
    return;
  }
  // Without itvals.def no value has a meaning to edit.
  if (static_cast<size_t>(type) >= defs.value_meanings.size()) return;
  const ValueMeanings& meaning = defs.value_meanings[static_cast<size_t>(type)];
  for (int i = 0; i < 4; ++i) {
    // A value without an entry in itvals.def is passed over without a prompt and keeps its number.
    if (!meaning.used[i]) continue;
    int32_t& value = wobj.obj_flags.value[i];
    const char* label = txt(meaning.str[i]);
    switch (meaning.special[i]) {
      case 0:
        edit_plain(s, value, label);
        break;
      case 1:
        // The type goes along because each spell says separately for which types it is allowed.
        edit_spell(s, value, label, type);
        break;
      case 2:
        edit_weapon(s, value, label);
        break;
      case 3:
        edit_container(s, value, label);
        break;
      case 4:
        edit_liquid(s, value, label);
        break;
      default:
        // The value is left alone and the loop goes on to the next one.
        std::printf("** UNKNOWN VALUES-SPECIAL!! PLEASE REPORT OR CORRECT YOUR -ITVALS.DEF-!\n");
    }
  }
}
