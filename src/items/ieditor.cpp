// The item editor: the numbered field menu and the field editors of the
// fields that are one value each.
#include <cstdio>

#include "editor.h"
#include "iedit.h"

namespace {

// Hands an accepted number to ie_doclone; when ask_new_number gives none, no clone is made. This
// function leaves ie_changed alone, since the clone is no edit of wobj itself.
void ie_EditNr(obj_data& wobj) {
  // The clone is written at once; the item being edited keeps its number.
  if (auto v = ask_new_number("Item", wobj.virt_number)) ie_doclone(wobj, *v);
}

// Fields 2 to 4 share one message for an unchanged text.
void edit_line(Text& field, const char* field_name) {
  // The flag is only raised here, so an unchanged text does not wipe out the mark of an earlier
  // edit.
  if (edit_text_line(field, field_name, "Description unchanged.\n")) ie_changed = 1;
}

void ie_EditNameList(obj_data& wobj) {
  std::printf("Old Name List: %s\n", txt(wobj.name));
  std::printf("Enter New List :");
  edit_line(wobj.name, "Name List");
}

void ie_EditShortDesc(obj_data& wobj) {
  std::printf("Old ShortDesc: %s\n", txt(wobj.short_description));
  std::printf("Enter New ShortDesc :");
  edit_line(wobj.short_description, "ShortDesc");
}

void ie_EditLongDesc(obj_data& wobj) {
  std::printf("Old LongDesc: %s\n", txt(wobj.description));
  std::printf("Enter New LongDesc :");
  edit_line(wobj.description, "LongDesc");
}

void ie_EditActDesc(obj_data& wobj) {
  if (wobj.action_description)
    std::printf("Old ActionDesc:\n%s\n", wobj.action_description->c_str());
  else
    std::printf("Old ActionDesc: <NOT SET>\n");
  ie_changed = 1;  // even when nothing new comes
  std::printf("Enter New ActionDesc (End with ~):\n");
  // Absence has two layers here: without an outer value the old text stays, while an outer value
  // holding an absent Text clears the description.
  std::optional<Text> t = ask_multi_text("ActionDesc");
  if (!t) return;
  wobj.action_description = *t;
  if (!*t) std::printf("Description cleared.\n");
}

void ie_EditType(obj_data& wobj) {
  int8_t& type = wobj.obj_flags.type_flag;
  std::printf("Old Type:");
  if (it_list.has(type))
    std::printf("%s\n", it_list.name(type));
  else
    std::printf("%s", ie_unknown_type);
  print_two_columns(it_list, 1);
  std::printf("Please enter Number of type (%s):", ie_NameOrUnknown(it_list, type));
  int32_t n = ask_menu_number();
  // The type is kept in a signed byte, so both the list's top and 127 bound it. Were the list's
  // top 200, 127 would be taken and 128 refused.
  if (n >= 1 && n <= it_list.max && n <= INT8_MAX) {
    type = static_cast<int8_t>(n);
    ie_changed = 1;
  } else {
    std::printf("Type unchanged.\n");
  }
}

void edit_bits(const DefList& list, uint32_t& bits, const char* heading, const char* bad) {
  if (toggle_bits(list, bits, heading, bad)) ie_changed = 1;
}

void ie_EditExtras(obj_data& wobj) {
  edit_bits(iex_list, wobj.obj_flags.extra_flags, "\nOld Extras:", "Ilegal Input. Try again.\n");
}

void ie_EditWear(obj_data& wobj) {
  edit_bits(iw_list, wobj.obj_flags.wear_flags, "\nOld Wears:", "Ilegal Input. Try again.\n");
}

// write_object puts these bits in the record only when ie_affbitvec is on and at least one bit is
// set.
void ie_EditAffects(obj_data& wobj) {
  edit_bits(ipa_list, wobj.obj_flags.bitvector, "\nOld Affects:", "Illegal Input. Try again.\n");
}

// The prompt of a plain number field; nothing (and the unchanged message)
// unless a number in the field's range lo..hi was typed.
std::optional<int64_t> ask_field(const char* prompt, const char* unchanged, int64_t lo,
                                 int64_t hi) {
  std::printf("%s", prompt);
  // Callers narrow the result with a static_cast, so lo and hi must lie within the field's own
  // type: 70000 typed for a weight is outside 0..65535 and never reaches the cast.
  std::optional<int64_t> v = ask_number_in(lo, hi);
  // The old value is not compared, so typing the same number again counts as a change.
  if (v)
    ie_changed = 1;
  else
    std::printf("%s", unchanged);
  return v;
}

void ie_EditWeight(obj_data& wobj) {
  std::printf("Old weight: %d\n", wobj.obj_flags.weight);
  if (auto v = ask_field("Enter new weight: ", "Weight unchanged.", 0, UINT16_MAX))
    wobj.obj_flags.weight = static_cast<uint16_t>(*v);
}

// The top of the range, 4294967295, does not fit a signed 32-bit number, which is why ask_field
// works in 64 bits.
void ie_EditCost(obj_data& wobj) {
  std::printf("Old cost: %lu\n", static_cast<unsigned long>(wobj.obj_flags.cost));
  if (auto v = ask_field("Enter new cost: ", "Cost unchanged.", 0, UINT32_MAX))
    wobj.obj_flags.cost = static_cast<uint32_t>(*v);
}

void ie_EditCPD(obj_data& wobj) {
  std::printf("Old cost per day: %lu\n", static_cast<unsigned long>(wobj.obj_flags.cost_per_day));
  if (auto v = ask_field("Enter new cost per day: ", "Cost per day unchanged.", 0, UINT32_MAX))
    wobj.obj_flags.cost_per_day = static_cast<uint32_t>(*v);
}

// Unlike weight and costs, the timer is signed and may be set from -32768 to 32767.
void ie_EditTimer(obj_data& wobj) {
  std::printf("Old timer: %d\n", wobj.obj_flags.timer);
  if (auto v = ask_field("Enter new timer: ", "Timer unchanged.", INT16_MIN, INT16_MAX))
    wobj.obj_flags.timer = static_cast<int16_t>(*v);
}

void ie_EditApply(obj_data& wobj) {
  print_two_columns(ia_list, 1);
  std::printf("0.) None\n");
  for (int i = 0; i < 2; ++i) {
    obj_affected_type& slot = wobj.affected[i];
    std::printf("Which %d. apply (%s): ", i + 1, ie_NameOrUnknown(ia_list, slot.location));
    std::optional<int32_t> v = ask_number();
    // A refused answer falls back on the slot's present location and goes on from there, so the
    // modifier can be changed alone: with location 5, an answer of -1 keeps 5 and still asks for
    // the modifier.
    if (!v || *v < 0 || *v > ia_list.max || *v > INT8_MAX) {
      std::printf("Apply unchanged.\n");
      v = slot.location;
    }
    if (*v == 0) {
      // An empty slot kept as it was counts as a change too.
      slot = {0, 0};
      ie_changed = 1;
      continue;
    }
    // Compared before the slot is overwritten, so choosing the same location again is not a change
    // by itself.
    if (*v != slot.location) ie_changed = 1;
    slot.location = static_cast<int8_t>(*v);
    std::printf("Which modifier (%d): ", slot.modifier);
    int64_t m = leading_value(read_answer());
    // A 0 counts as no new modifier, and the old one then stays even under a newly chosen
    // location. Choosing apply 0 is what sets the modifier back to 0.
    if (m != 0 && m >= INT16_MIN && m <= INT16_MAX) {
      slot.modifier = static_cast<int16_t>(m);
      ie_changed = 1;
    } else {
      std::printf("Modifier unchanged.\n");
    }
  }
}

}  // namespace

// A handler's place gives its menu number less one: ie_EditNr is field 1, ie_EditType field 6.
// Moving an entry renumbers the menu, and the length must agree with the 16 that EditAllObj
// passes.
void (*const ie_edit[16])(obj_data&) = {
    ie_EditNr,      ie_EditNameList, ie_EditShortDesc, ie_EditLongDesc,
    ie_EditActDesc, ie_EditType,     ie_EditExtras,    ie_EditWear,
    ie_EditWeight,  ie_EditCost,     ie_EditCPD,       ie_EditTimer,
    ie_EditValues,  ie_EditApply,    ie_EditAffects,   ie_EditExtraDesc,
};

int16_t EditAllObj(obj_data& wobj) {
  return run_field_menu(wobj, ie_edit, 16, print_obj);
}

// Takes the item's place in the index, not its number. ie_changed is shared by the field editors,
// so it must be cleared before the menu runs, or an earlier item's edits would cause a save here.
void ie_EditItem(int nr) {
  ie_changed = 0;
  // Reading by real index does no lookup, so the result is not null and is used unchecked; nr must
  // be a valid index.
  std::unique_ptr<obj_data> obj = read_object(nr, RecordNumber::kReal);
  tell_read_faults("Item", obj->virt_number, obj->faults, ie_world.f);
  int16_t mode = EditAllObj(*obj);
  if (!ie_changed) return;
  // A clone made through field 1 may stand before the item now.
  int at = ie_GetRealNumber(obj->virt_number);
  // Saving at the old nr could hit another record: a clone put in before an item at index 10 moves
  // that item to 11. When the number is no longer found, nothing is saved.
  if (at >= 0) SaveToIETemp(at, mode, obj.get());
}
