// The mobile editor: the numbered field menu and its eighteen field editors.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "deflist.h"
#include "editor.h"
#include "iedit.h"
#include "medit.h"
#include "text.h"

namespace {

// Asks for new values of a mobile's fields, with one function in me_edit for each menu entry.
// me_EditMobile hands that table to edit_record together with the display and the menu question;
// each function gets the session and the mobile and changes the mobile in place. Most pass a
// single field to a helper of RecordEditSession, while edit_dice and edit_choice serve the fields
// that need several questions or a definition list. The first entry differs: it makes a clone and
// leaves the edited mobile's number alone.
void edit_dice(RecordEditSession& s, const char* label, int32_t& number, int32_t& size,
               int32_t& add, const char* add_label, const char* add_unchanged) {
  // Dice of 3, 8 and 10 show as 3d8+10; the plus sign is fixed, so an add of -2 shows as 3d8+-2.
  std::printf("Old %s: %ldd%ld+%ld\n", label, static_cast<long>(number), static_cast<long>(size),
              static_cast<long>(add));
  std::printf("Enter new number of dices: ");
  // Each part is passed by reference and asked for on its own, so one can change while the other
  // two stay.
  s.number(number, "Number of dices unchanged.\n");
  std::printf("Enter new size of dice: ");
  s.number(size, "Size of dice unchanged.\n");
  std::printf("Enter new %s: ", add_label);
  s.number(add, add_unchanged);
}

// A choice from a definition list, values 0..max.
void edit_choice(RecordEditSession& s, uint8_t& value, const DefList& list, const char* heading,
                 const char* unknown, const char* what, const char* unchanged) {
  std::printf("%s", heading);
  me_PrintChoice(list, value, unknown);
  print_two_columns(list, 0);
  // A value read from the file may lie beyond the list, so it is compared with list.max before it
  // is used to look up a name.
  std::printf("Please enter Number of %s (%s):", what,
              value > list.max ? "*UNKNOWN*" : list.name(value));
  // The upper bound is also held to what a uint8_t can store: a list with a max of 300 would still
  // take only 0 to 255. Both arguments of std::min must have one type, hence the int64_t.
  s.number(value, unchanged, 0, std::min<int64_t>(list.max, UINT8_MAX));
}

void me_EditNr(RecordEditSession& s, mob_data& m) {
  // The clone takes the values as they stand in the editor; the edited
  // mobile keeps its own number.
  if (std::optional<int16_t> v = s.new_number("Mobile", m.virt_number)) s.clone_to(*v);
}

void me_EditLongDesc(RecordEditSession& s, mob_data& m) {
  std::printf("Old LongDesc: %s\n", txt(m.long_descr));
  std::printf("Enter New LongDesc (End with ~):\n");
  s.required_text(m.long_descr, "LongDesc");
}

// In menu order: selection n runs entry n - 1.
void (*const me_edit[])(RecordEditSession&, mob_data&) = {
    me_EditNr,
    [](RecordEditSession& s, mob_data& m) {
      s.line_field(m.name, "Name List", "List", "Name List");
    },
    [](RecordEditSession& s, mob_data& m) {
      s.line_field(m.short_descr, "ShortDesc", "ShortDesc", "ShortDesc");
    },
    me_EditLongDesc,
    [](RecordEditSession& s, mob_data& m) {
      s.text_field(m.description, "Description", "Description unchanged.\n");
    },
    [](RecordEditSession& s, mob_data& m) {
      s.bits(s.context.defs.mobiles.actions, m.flags,
             "\nOld Actions:", "Ilegal Input. Try again.\n");
    },
    [](RecordEditSession& s, mob_data& m) {
      s.bits(s.context.defs.items.affects, m.affected_by,
             "\nOld Affects:", "Illegal Input. Try again.\n");
    },
    [](RecordEditSession& s, mob_data& m) {
      s.number_field("alignment", m.alignment, "Alignment unchanged.");
    },
    [](RecordEditSession& s, mob_data& m) { s.number_field("level", m.level, "Level unchanged."); },
    [](RecordEditSession& s, mob_data& m) { s.number_field("thac0", m.thac0, "Thac0 unchanged."); },
    [](RecordEditSession& s, mob_data& m) { s.number_field("armor", m.armor, "Armor unchanged."); },
    [](RecordEditSession& s, mob_data& m) {
      edit_dice(s, "Hitpoints", m.hitnodice, m.hitsizedice, m.hitadd, "hit-add",
                "Hit-add unchanged.");
    },
    [](RecordEditSession& s, mob_data& m) {
      edit_dice(s, "Damage", m.damnodice, m.damsizedice, m.damadd, "dam-add", "Dam-add unchanged.");
    },
    // Gold and experience are written as unsigned numbers; gold takes only those.
    [](RecordEditSession& s, mob_data& m) {
      // The field is a signed int32_t, so amounts above INT32_MAX are held as negative numbers:
      // 3000000000 fits only as -1294967296. The unsigned display and the unsigned output of the
      // writers turn it back.
      s.number_field("gold", m.gold, "Gold unchanged.", 0, UINT32_MAX, Shown::as_unsigned);
    },
    [](RecordEditSession& s, mob_data& m) {
      // Experience takes the whole range of its int32_t field, negative answers included, where
      // gold starts at 0.
      s.number_field("ExpPoints", m.exp, "ExpPoints unchanged.", INT32_MIN, INT32_MAX,
                     Shown::as_unsigned);
    },
    [](RecordEditSession& s, mob_data& m) {
      edit_choice(s, m.position, s.context.defs.mobiles.positions, "Old Position:", me_unknown_pos,
                  "position", "Position unchanged.\n");
    },
    [](RecordEditSession& s, mob_data& m) {
      // Chooses from the same list as the position above, so a number names the same entry in both
      // fields.
      edit_choice(s, m.default_pos, s.context.defs.mobiles.positions,
                  "Old Default Position:", me_unknown_pos, "position",
                  "Default Position unchanged.\n");
    },
    [](RecordEditSession& s, mob_data& m) {
      edit_choice(s, m.sex, s.context.defs.mobiles.sexes, "Old Sex:", me_unknown_sex, "Sex",
                  "Sex unchanged.\n");
    },
};

}  // namespace

void me_EditMobile(const KindContext& context, const KindOf<mob_data>& kind, int nr) {
  // The menu's size is taken from the table, so an entry added to me_edit extends the range of
  // selections by itself. An entry put in the middle shifts the numbers of those after it, and the
  // display must then follow.
  const RecordEditing<mob_data> editing{
      .kind = kind,
      .tells_read_faults = true,
      .menu = {me_edit, static_cast<int>(std::size(me_edit)), print_mob, ask_menu_number},
  };
  edit_record(editing, context, nr);
}
