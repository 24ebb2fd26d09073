// The numbered field list of a mobile, shared by mshow and the editor.
#include <cstdio>

#include "deflist.h"
#include "iedit.h"
#include "medit.h"
#include "text.h"

// Prints a mobile as the numbered list of its fields, with flag words and coded values turned into
// names from the loaded definitions. print_mob runs from top to bottom and stops early for a
// mobile that is not simple. The two notices stand in for a position or sex beyond its list.
const char me_unknown_pos[] = "*UNKNOWN* - PLEASE REPORT OR UPDATE -MPOS.DEF-!!!\n";
const char me_unknown_sex[] = "*UNKNOWN* - PLEASE REPORT OR UPDATE -MSEX.DEF-!!!\n";

// The notices end in a newline of their own and the names do not, so only the name branch adds
// one. A value equal to list.max is still looked up.
void me_PrintChoice(const DefList& list, int v, const char* unknown) {
  if (v > list.max)
    std::printf("%s", unknown);
  else
    std::printf("%s\n", list.name(v));
}

void PrintActions(const MobileDefinitions& defs, uint32_t wact) {
  print_flag_names(defs.actions, wact);
}

void print_mob(const KindContext& context, const mob_data& m) {
  const MobileDefinitions& defs = context.defs.mobiles;
  std::printf("\nMobile-Values:\n--------------\n");
  std::printf("1.)  Mob-Nr       : %d\n", m.virt_number);
  std::printf("2.)  Mob-NameList : %s\n", txt(m.name));
  std::printf("3.)  Mob-ShortDesc: %s\n", txt(m.short_descr));
  std::printf("4.)  Mob-LongDesc : %s\n", txt(m.long_descr));
  std::printf("5.)  Mob-Desc     ");
  if (m.description)
    std::printf(": %s\n", m.description->c_str());
  else
    std::printf(": <NOT SET>\n");
  std::printf("6.)  Mob-Actions  : ");
  PrintActions(defs, m.flags);
  std::printf("7.)  Mob-Affects  : ");
  // The affect names come from the item definitions, not from the mobile ones.
  PrintAffects(context.defs.items, m.affected_by);
  std::printf("8.)  Mob-Alignment: %d\n", m.alignment);
  // Such a mobile ends after field 8; fields 9 to 18 are not printed.
  if (!m.simple()) {
    std::printf("--> OLD MONSTERS NOT YET SUPPORTED! <--\n");
    return;
  }
  std::printf("9.)  Mob-Level    : %d\n", m.level);
  std::printf("10.) Mob-Thac0    : %d\n", m.thac0);
  std::printf("11.) Mob-ArmorCl. : %d\n", m.armor);
  std::printf("12.) Mob-Hitpoints: %ldd%ld+%ld\n", static_cast<long>(m.hitnodice),
              static_cast<long>(m.hitsizedice), static_cast<long>(m.hitadd));
  std::printf("13.) Mob-Damage   : %ldd%ld+%ld\n", static_cast<long>(m.damnodice),
              static_cast<long>(m.damsizedice), static_cast<long>(m.damadd));
  // Going through uint32_t first keeps the sign from spreading into a wider long: a stored -1
  // prints as 4294967295.
  std::printf("14.) Mob-Gold     : %lu\n",
              static_cast<unsigned long>(static_cast<uint32_t>(m.gold)));
  std::printf("15.) Mob-ExpPoints: %ld\n", static_cast<long>(m.exp));
  std::printf("16.) Mob-Position : ");
  me_PrintChoice(defs.positions, m.position, me_unknown_pos);
  std::printf("17.) Mob-DefPos   : ");
  me_PrintChoice(defs.positions, m.default_pos, me_unknown_pos);
  std::printf("18.) Mob-Sex      : ");
  me_PrintChoice(defs.sexes, m.sex, me_unknown_sex);
}
