// The room display as the room commands and the room editor print it: one
// printed line (or lines) per field, for the fixture rooms more than one
// test shows and for the default room.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

using RoomFields = std::array<std::string, 13>;

inline const std::string kRoomValuesHead = "\nRoom-Values:\n--------------\n";

// The display of a room with these fields.
inline std::string room_display(const RoomFields& fields) {
  std::string s = kRoomValuesHead;
  for (const std::string& line : fields) s += line;
  return s;
}

// `fields` with the lines of some selections replaced.
inline RoomFields with(RoomFields fields,
                       std::initializer_list<std::pair<int, std::string>> changes) {
  for (const auto& [selection, line] : changes) fields[selection - 1] = line;
  return fields;
}

// Room 3001 of the test world, the start room: the square.
inline const RoomFields kFields3001 = {
    " 1.)  Room-Nr       : 3001\n",
    " 2.)  Room-Name     : The Temple Square\n",
    " 3.)  Room-Desc     : You stand in a wide square before the old temple.\n" +
        std::string(22, ' ') + "\n",
    " 4.)  Room-Zone     : 30\n",
    " 5.)  Room-Flags    : INDOORS  \n",
    " 6.)  Room-Sector   : CITY\n",
    " 7.)  Exit-North to : [3002] DoorFlags: None\n",
    " 8.)  Exit-East  to : [3100] DoorFlags: None\n",
    " 9.)  Exit-South to : [3003] door oak Key(3021) DoorFlags: ISDOOR  PICKPROOF  \n",
    "10.)  Exit-West  to : <NOT SET>\n",
    "11.)  Exit-Up    to : <NOT SET>\n",
    "12.)  Exit-Down  to : <NOT SET>\n",
    "13.)  Extra-Desc    : Set (Not viewed)\n",
};

// The default room, as a new room file or a created room holds it, under `nr`.
inline RoomFields dummy_room_fields(int nr) {
  return {
      " 1.)  Room-Nr       : " + std::to_string(nr) + "\n",
      " 2.)  Room-Name     : A dummy room\n",
      " 3.)  Room-Desc     : You are standing inside a dummy room, which should get real.\n",
      " 4.)  Room-Zone     : 0\n",
      " 5.)  Room-Flags    : None\n",
      " 6.)  Room-Sector   : INSIDE\n",
      " 7.)  Exit-North to : <NOT SET>\n",
      " 8.)  Exit-East  to : <NOT SET>\n",
      " 9.)  Exit-South to : <NOT SET>\n",
      "10.)  Exit-West  to : <NOT SET>\n",
      "11.)  Exit-Up    to : <NOT SET>\n",
      "12.)  Exit-Down  to : <NOT SET>\n",
      "13.)  Extra-Desc    : <NOT SET>\n",
  };
}

// Room 3003 of the test world, the vault below the square: the default room's
// fields where it differs.
inline const RoomFields kFields3003 = with(
    dummy_room_fields(3003),
    {{2, " 2.)  Room-Name     : The Temple Vault\n"},
     {3, " 3.)  Room-Desc     : A cold vault beneath the temple.\n" + std::string(22, ' ') + "\n"},
     {4, " 4.)  Room-Zone     : 30\n"},
     {5, " 5.)  Room-Flags    : DARK  INDOORS  \n"},
     {7, " 7.)  Exit-North to : [3001] door oak Key(3021) DoorFlags: ISDOOR  PICKPROOF  \n"}});
