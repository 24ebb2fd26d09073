// The state of a running session: made as the session starts and passed to
// every command, which hands on to what it calls the parts they need.
#pragma once

#include <string>
#include <vector>

#include "console.h"
#include "definitions.h"
#include "iedit.h"
#include "kinds.h"
#include "medit.h"
#include "orvosim.h"
#include "redit.h"
#include "settings.h"
#include "text.h"

// The help file's texts: the one of each command, by its place in the
// command table (absent where the file has none).
struct HelpTexts {
  std::vector<Text> of;
};

struct SessionState {
  explicit SessionState(Console& console) : console(console) {}

  Console& console;          // the builder's terminal, the command line's
  WorldFiles files;          // what it works on
  std::string last_command;  // what `!` repeats
  bool quit = false;         // the builder confirmed the end
  Settings settings;         // of the configuration file
  HelpTexts help;
  World world{files, settings};  // the simulation: where the builder stands, the game's view
  Definitions defs;              // of the definition files
  // The kinds' descriptors, over the files; the rooms' reach the simulation.
  const KindOf<obj_data> item_kind = make_item_kind(files.items);
  const KindOf<mob_data> mobile_kind = make_mobile_kind(files.mobiles);
  const KindOf<room_data> room_kind = make_room_kind(files.rooms, room_kind_reach(world));

  // What the kinds' displays and editors read of the session.
  KindContext kinds() const { return {settings, defs, console}; }
  // The descriptor of `kind`.
  const RecordKind& kind(Kind kind) const;
};
