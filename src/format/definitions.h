// The definition lists of each kind: the names the world's *.def files give
// the values of its records' fields. The session reads them as it starts,
// each kind its own, and check and map read theirs.
#pragma once

#include <string>
#include <vector>

#include "deflist.h"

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
  MobileDefinitions mobiles;
  RoomDefinitions rooms;
  ZoneDefinitions zones;
  // The files the installation supplied where the world lacked them, until
  // report_installed_defs names them.
  std::vector<std::string> taken_from_install;
};
