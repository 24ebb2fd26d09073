// The definition lists of each kind: the names the world's *.def files give
// the values of its records' fields. The session reads them as it starts,
// each kind its own, and check and map read theirs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "deflist.h"
#include "text.h"

struct WeaponType {  // a weapon type of iweapons.def
  int16_t nr;
  Text str;
};

// What the four values of an item type mean (itvals.def).
struct ValueMeanings {
  int16_t special[4];  // how the editor edits value i
  Text str[4];         // its label, when `used`
  bool used[4];        // false: the value is "<NOT USED>" and not edited
};

struct Spell {  // a spell of ispells.def
  int16_t nr, potion, scroll, wand, staff;
  Text str;
};

struct ItemDefinitions {
  DefList types;       // itypes.def: entry k names type k
  DefList wears;       // iwears.def: entry k+1 names wear bit k
  DefList extras;      // iextras.def: entry k+1 names extra bit k
  DefList affects;     // ipaffect.def: entry k+1 names affect bit k (items and mobiles)
  DefList applies;     // iapplies.def: entry k names apply location k
  DefList liquids;     // iliquids.def: entry k+1 names liquid k
  DefList containers;  // icontain.def: entry k+1 names container bit k
  std::vector<WeaponType> weapon_types;       // in file order
  std::vector<ValueMeanings> value_meanings;  // one per item type 0..types.max
  std::vector<Spell> spells;                  // in file order
};

struct MobileDefinitions {
  DefList sexes;      // msex.def: value v names entry v
  DefList positions;  // mpos.def: value v names entry v
  DefList classes;    // mclass.def: value v names entry v; only check reads it
  DefList actions;    // mactions.def: entry k+1 names action bit k
};

struct RoomDefinitions {
  DefList doors;    // rdoors.def: entry k+1 names door bit k
  DefList flags;    // rflags.def: entry k+1 names room bit k
  DefList sectors;  // rsects.def: entry v+1 names sector v
};

struct ZoneDefinitions {
  DefList wears;   // zwears.def: wear positions
  DefList resets;  // zresets.def: reset modes
  DefList doors;   // zdoors.def: door states
};

struct Definitions {
  ItemDefinitions items;
  MobileDefinitions mobiles;
  RoomDefinitions rooms;
  ZoneDefinitions zones;
  // The files the installation supplied where the world lacked them, until
  // report_installed_defs names them.
  std::vector<std::string> taken_from_install;
};
