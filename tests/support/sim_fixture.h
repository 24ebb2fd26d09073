// The test world as the simulator sees it: the zone file with zone 30's
// reset commands replaced, the rooms' looks, and sessions of simulation
// commands with the save question at quit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session.h"

// Zone 30's command lines in the fixture, all for room 3001 in the order the
// store writes them: the guard 3000 wielding 3010 and carrying 3011, the
// sword 3020 holding 3021, the south door closed.
inline const std::string kGuard = "M 0 3000 5 3001\nE 1 3010 99 16\nG 1 3011 99\n";
inline const std::string kSword = "O 0 3020 1 3001\nP 1 3021 99 3020\n";
inline const std::string kSouthDoor = "D 0 3001 2 1\n";
inline const std::string kZone30Lines = kGuard + kSword + kSouthDoor;

// The zone file with the given command lines for zones 30 and 31, and more
// records after them.
inline std::string zone_file(const std::string& zone30, const std::string& zone31 = "",
                             const std::string& more = "") {
  return "#30\nTesting Grounds~\n3099 15 2\n" + zone30 + "S\n#31\nThe Annex~\n3199 10 1\n" +
         zone31 + "S\n" + more + "#99\n$~\n";
}

inline const std::string kLook3002 =
    "The North Avenue [3002]\nA broad avenue runs north and south.\n\r";
inline const std::string kLook3003 =
    "The Temple Vault [3003]\nA cold vault beneath the temple.\n\r";
inline const std::string kLook3050 = "A Lonely Hut [3050]\nA hut that belongs to no zone.\n\r";
inline const std::string kLook3100 = "The Annex Hall [3100]\nA quiet hall.\n\r";

inline const char* const kSaveZone = "Do you really want to SAVE the changes (YES/no)? ";
inline const char* const kNoValidZone = "There exists no valid zone for this room.\n";
inline const char* const kCreateZone40 =
    "Creating Dummy-Zone at [40].\nDo you really want to CREATE/CLONE the zone (YES/no)? ";
// Zone 40 as the simulator makes it, before and after something is placed in
// it: after zone 31, the last, whose top it keeps, so that no room changes
// its zone in the game.
inline std::string zone40(const std::string& lines = "") {
  return "#40\nDummy-Zone~\n3199 0 0\n" + lines + "S\n";
}

// One command line, followed by the answers to the questions it asks (one
// line each), and what it prints.
struct Step {
  std::string command;
  std::string output;
};

// The input and expected output of a session that runs `steps`, then quits;
// `save_answer`, when given, answers the save question at shut-down. `start`
// is what the world prints before its first prompt.
struct Script {
  std::string input;
  std::string output;
};
inline Script script(const std::vector<Step>& steps,
                     const std::optional<std::string>& save_answer = std::nullopt,
                     const std::string& start = startup()) {
  Script s;
  std::vector<std::string> outputs;
  for (const Step& st : steps) {
    s.input += st.command + "\n";
    outputs.push_back(st.output);
  }
  s.input += "quit\ny\n";
  s.output = session_out(outputs, true, start);
  if (save_answer) {
    s.input += *save_answer + "\n";
    s.output += kSaveZone;
    if (*save_answer == "no") s.output += "Not Done.\n";
  }
  return s;
}
