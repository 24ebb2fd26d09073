// The full display of an item; also the item editor's menu.
#include <cstdio>

#include "deflist.h"
#include "iedit.h"
#include "text.h"

// The text ends its own line, so callers print it with a bare "%s", while a name from the list
// needs a newline added.
const char* const ie_unknown_type = "*UNKNOWN* - PLEASE REPORT OR UPDATE -ITYPES.DEF-!!!\n";

// A number the list lacks gives a placeholder without a newline, so the result can stand inside a
// line, such as the parentheses of a prompt.
const char* ie_NameOrUnknown(const DefList& list, int k) {
  return list.has(k) ? list.name(k) : "*UNKNOWN*";
}

namespace {

void print_apply(const ItemDefinitions& defs, const obj_affected_type& slot) {
  std::printf("%s (%d)", ie_NameOrUnknown(defs.applies, slot.location), slot.modifier);
}

}  // namespace

// The printed numbers 1 to 16 are the choices of the item editor: choice n runs entry n - 1 of
// ie_edit. A field added, removed or moved here must be changed there too, or the builder picks
// one field and edits another.
void print_obj(const KindContext& context, const obj_data& wobj) {
  const ItemDefinitions& defs = context.defs.items;
  const obj_flag_data& fl = wobj.obj_flags;
  std::printf("\n");
  std::printf("Item-Values:\n");
  std::printf("------------\n");
  std::printf("1.)  Item-Nr       : %d\n", wobj.virt_number);
  std::printf("2.)  Item-NameList : %s\n", txt(wobj.name));
  std::printf("3.)  Item-ShortDesc: %s\n", txt(wobj.short_description));
  std::printf("4.)  Item-LongDesc : %s\n", txt(wobj.description));
  std::printf("5.)  Item-ActDesc  ");
  // An absent text is dealt with first, so the branch for type 5 never dereferences one. Other
  // types only say that a text is set.
  if (!wobj.action_description)
    std::printf(": <NOT SET>\n");
  else if (fl.type_flag == 5)
    std::printf(": %s\n", wobj.action_description->c_str());
  else
    std::printf("-> Set   (Not viewed)\n");
  std::printf("6.)  Item-Type     : ");
  if (defs.types.has(fl.type_flag))
    std::printf("%s\n", defs.types.name(fl.type_flag));
  else
    std::printf("%s", ie_unknown_type);
  std::printf("7.)  Item-Extras   : ");
  PrintExtras(defs, fl.extra_flags);
  std::printf("8.)  Item-Wear     : ");
  PrintWears(defs, fl.wear_flags);
  std::printf("9.)  Item-Weigth   : %u\n", static_cast<unsigned>(fl.weight));
  std::printf("10.) Item-Cost     : %lu\n", static_cast<unsigned long>(fl.cost));
  std::printf("11.) Item-Cost/Day : %lu\n", static_cast<unsigned long>(fl.cost_per_day));
  std::printf("12.) Item-Timer    : %d\n", fl.timer);
  std::printf("13.) Values[0..3]  : %d %d %d %d\n", fl.value[0], fl.value[1], fl.value[2],
              fl.value[3]);
  std::printf("14.) Item-Apply    : ");
  print_apply(defs, wobj.affected[0]);
  std::printf(" - ");
  print_apply(defs, wobj.affected[1]);
  std::printf("\n");
  std::printf("15.) Item-Affects  : ");
  PrintAffects(defs, fl.bitvector);
  std::printf("16.) Item-ExtraDesc");
  // Each ending brings its own colon or arrow, which is why the label before it has none.
  std::printf(wobj.ex_description.empty() ? ": <NOT SET>\n" : "-> Set   (Not viewed)\n");
}
