// The item editor: the numbered field menu and the field editors of the
// fields that are one value each.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "console.h"
#include "deflist.h"
#include "editor.h"
#include "extradesc.h"
#include "iedit.h"
#include "numbers.h"
#include "text.h"

namespace {

// The copy is made from the record in memory, so it carries edits that are not saved yet.
void ie_EditNr(RecordEditSession& s, obj_data& wobj) {
  // The clone is written at once; the item being edited keeps its number.
  if (auto v = s.new_number("Item", wobj.virt_number)) s.clone_to(*v);
}

// Only the type changes here. The four values keep their numbers, and ie_EditValues reads them
// under the new type's meanings from then on.
void ie_EditType(RecordEditSession& s, obj_data& wobj) {
  const DefList& types = s.context.defs.items.types;
  int8_t& type = wobj.obj_flags.type_flag;
  std::printf("Old Type:");
  if (types.has(type))
    std::printf("%s\n", types.name(type));
  else
    std::printf("%s", ie_unknown_type);
  print_two_columns(types, 1);
  std::printf("Please enter Number of type (%s):", ie_NameOrUnknown(types, type));
  // type_flag is a signed byte, so the list's end is capped: with 200 types the highest choice is
  // 127.
  s.number(type, "Type unchanged.\n", 1, std::min<int64_t>(types.max, INT8_MAX));
}

// Both slots are asked for in one pass. Keeping a slot's location does not skip its modifier, so a
// modifier can be changed alone.
void ie_EditApply(RecordEditSession& s, obj_data& wobj) {
  const DefList& applies = s.context.defs.items.applies;
  print_two_columns(applies, 1);
  std::printf("0.) None\n");
  for (int i = 0; i < 2; ++i) {
    obj_affected_type& slot = wobj.affected[i];
    std::printf("Which %d. apply (%s): ", i + 1, ie_NameOrUnknown(applies, slot.location));
    std::optional<int64_t> v = ask_number_in(s.console, 0, std::min<int64_t>(applies.max, INT8_MAX),
                                             std::to_string(slot.location));
    // The old location stands in for the missing answer and takes the same path below: 0 empties
    // the slot, another number leads on to the modifier question.
    if (!v) {
      std::printf("Apply unchanged.\n");
      v = slot.location;
    }
    if (*v == 0) {
      // An empty slot kept as it was counts as a change too.
      slot = {0, 0};
      s.note_change();
      continue;
    }
    // The comparison has to come before the assignment, which would make the two equal and hide
    // the change.
    if (*v != slot.location) s.note_change();
    slot.location = static_cast<int8_t>(*v);
    std::printf("Which modifier (%d): ", slot.modifier);
    // The answer is held in 64 bits so that the range is checked before narrowing: 40000 is
    // refused instead of wrapping to -25536. An answer of 0 also leaves the modifier as it was, so
    // 0 gets in only by emptying the slot. Typing the present non-zero number again still counts
    // as a change.
    int64_t m = leading_value(s.console.read_answer(std::to_string(slot.modifier)));
    if (m != 0 && m >= INT16_MIN && m <= INT16_MAX) {
      slot.modifier = static_cast<int16_t>(m);
      s.note_change();
    } else {
      std::printf("Modifier unchanged.\n");
    }
  }
}

// Field 16 hands this to edit_extra_descriptions. The two member pointers say which texts of an
// entry are the keywords and the description, and the functions show and edit the latter.
const ExtraDescEditing<extra_descr_data> item_extras{
    .keywords = &extra_descr_data::keyword,
    .description = &extra_descr_data::description,
    .show_description = [](const Text& t) { std::printf("%s\n", txt(t)); },
    .edit_description =
        [](EditSession& s, Text& t) {
          std::printf("Old Description:\n%s\n", txt(t));
          std::printf("Enter New Description (End with ~):\n");
          s.required_text(t, "Description");
        },
    .next_unset = ": <NOT SET>\n",
    .delete_choice = 5,
    .illegal_choice = "",
    .read_choice = ask_menu_number,
};

// In menu order: selection n runs entry n - 1.
void (*const ie_edit[])(RecordEditSession&, obj_data&) = {
    ie_EditNr,
    [](RecordEditSession& s, obj_data& o) {
      s.line_field(o.name, "Name List", "List", "Name List");
    },
    [](RecordEditSession& s, obj_data& o) {
      s.line_field(o.short_description, "ShortDesc", "ShortDesc", "ShortDesc");
    },
    [](RecordEditSession& s, obj_data& o) {
      s.line_field(o.description, "LongDesc", "LongDesc", "LongDesc");
    },
    [](RecordEditSession& s, obj_data& o) { s.text_field(o.action_description, "ActionDesc", ""); },
    ie_EditType,
    [](RecordEditSession& s, obj_data& o) {
      s.bits(s.context.defs.items.extras, o.obj_flags.extra_flags,
             "\nOld Extras:", "Ilegal Input. Try again.\n");
    },
    [](RecordEditSession& s, obj_data& o) {
      s.bits(s.context.defs.items.wears, o.obj_flags.wear_flags,
             "\nOld Wears:", "Ilegal Input. Try again.\n");
    },
    [](RecordEditSession& s, obj_data& o) {
      s.number_field("weight", o.obj_flags.weight, "Weight unchanged.");
    },
    [](RecordEditSession& s, obj_data& o) {
      s.number_field("cost", o.obj_flags.cost, "Cost unchanged.");
    },
    [](RecordEditSession& s, obj_data& o) {
      s.number_field("cost per day", o.obj_flags.cost_per_day, "Cost per day unchanged.");
    },
    [](RecordEditSession& s, obj_data& o) {
      s.number_field("timer", o.obj_flags.timer, "Timer unchanged.");
    },
    ie_EditValues,
    ie_EditApply,
    [](RecordEditSession& s, obj_data& o) {
      // These bits reach the file only when the item was read with affect_bits on, which
      // write_object checks before it writes a B section.
      s.bits(s.context.defs.items.affects, o.obj_flags.bitvector,
             "\nOld Affects:", "Illegal Input. Try again.\n");
    },
    [](RecordEditSession& s, obj_data& o) {
      edit_extra_descriptions(s, o.ex_description, item_extras);
    },
};

}  // namespace

// `nr` is a real number, a place in the file and not the number the builder sees. The members left
// out stay null, so edit_record reads through the kind and keeps unconfirmed changes in a rescue
// file.
void ie_EditItem(const KindContext& context, const KindOf<obj_data>& kind, int nr) {
  const RecordEditing<obj_data> editing{
      .kind = kind,
      .tells_read_faults = true,
      .menu = {ie_edit, static_cast<int>(std::size(ie_edit)), print_obj, ask_menu_number},
      // An item the file holds under no number stays unsaved.
      .store =
          [&kind](Console& console, int at, StoreMode mode, const obj_data& o) {
            // `at` is looked up again after the menu and is -1 when no record has the number.
            // Because this function replaces the kind's store, edit_record never sets its
            // `written`, and a `saved` function added above would not run.
            if (at >= 0) kind.save(console, at, mode, &o);
          },
  };
  edit_record(editing, context, nr);
}
