// The bundled sample world: every reference names a record that exists and
// every exit leads back, a zone saved without real changes keeps its lines,
// and a new builder can walk, look, load, give, wear, put and set a door and
// find it in the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "sim_fixture.h"
#include "text_scan.h"

namespace sim_sample_test {

namespace {

const std::string kSample = "../../world";

// What the session printed after start-up (which lists help entries of
// commands this build may not have yet).
std::string after_startup(const std::string& out) {
  size_t at = out.find("> ");
  return at == std::string::npos ? out : out.substr(at);
}

// The numbers of a world file's records, without its end marker.
std::vector<std::string> record_numbers(const std::string& file) {
  std::vector<std::string> nrs;
  std::istringstream in(fixture_file(file, kSample));
  std::string line;
  while (std::getline(in, line))
    if (line.size() > 1 && line[0] == '#') nrs.push_back(line.substr(1));
  nrs.pop_back();
  return nrs;
}

TEST(SampleWorld, EveryReferenceNamesARecord) {
  const char* const dirs[] = {"north", "east", "south", "west", "up", "down"};
  std::string input;
  // Every room, the view in every direction and every exit followed.
  for (const std::string& room : record_numbers("twld.wld")) {
    input += "goto " + room + "\n";
    for (const char* d : dirs)
      input += "look " + std::string(d) + "\ngoto " + room + "\n" + d + "\n";
  }
  // Every placed mobile and item, looked at in its room.
  std::istringstream zones(fixture_file("tzon.zon", kSample));
  std::string line;
  while (std::getline(zones, line)) {
    std::istringstream w(line);
    std::string cmd, flag, nr, max, room;
    if (!(w >> cmd >> flag >> nr >> max >> room)) continue;
    if (cmd == "M") input += "goto " + room + "\nlook at " + nr + "\n";
    if (cmd == "O") input += "goto " + room + "\nlook in " + nr + "\n";
  }
  Session s({}, kSample);
  const std::string out = after_startup(s.run(input + "quit\ny\n").out);
  for (const char* bad : {"Nonexisting", kNotFound, "*** Error in Zonefile", "R-command"})
    EXPECT_EQ(out.find(bad), std::string::npos) << bad;
  EXPECT_NE(out.find("The Mobile has equipted:\nhead : an iron helm\n"), std::string::npos);
}

// The pieces of `out` that begin with `marker`, each up to the next one.
std::vector<std::string> blocks(const std::string& out, const std::string& marker) {
  std::vector<std::string> found;
  for (size_t at = out.find(marker); at != std::string::npos;) {
    size_t next = out.find(marker, at + 1);
    found.push_back(out.substr(at, next == std::string::npos ? next : next - at));
    at = next;
  }
  return found;
}

// What a shown record gives for `label` ("Zone-Nr    : 30"): the number (with
// its sign when `sign`), or, when `whole_line`, the rest of the line; "" when
// no line shows the label.
std::string shown_value(const std::string& record, const std::string& label, bool sign = false,
                        bool whole_line = false) {
  for (const std::string& line : lines_of(record)) {
    Scan scan(line);
    scan.skip_past(label).some_of(" ").literal(": ");
    std::string value;
    if (whole_line ? scan.rest(&value).ok() : scan.number(&value, sign).ok()) return value;
  }
  return "";
}

// Every room, zone and item as the tool shows it: exits lead back, rooms lie
// in zones that exist, every key of a door or a container is a key, and the
// items give the value editor each kind of value it edits.
TEST(SampleWorld, TheRecordsFitTogether) {
  std::string input;
  for (const std::string& nr : record_numbers("twld.wld")) input += "rshow " + nr + "\n";
  for (const std::string& nr : record_numbers("tzon.zon")) input += "zshow " + nr + "\n";
  for (const std::string& nr : record_numbers("tobj.obj")) input += "ishow " + nr + "\n";
  Session s({}, kSample);
  const std::string out = after_startup(s.run(input + "quit\ny\n").out);
  ASSERT_EQ(out.find(kNotFound), std::string::npos);

  std::map<int, int> zone_top;
  for (const std::string& b : blocks(out, "Zone-Values:"))
    zone_top[std::stoi(shown_value(b, "Zone-Nr"))] = std::stoi(shown_value(b, "Zone-Top"));

  std::map<int, std::string> item_type;
  std::vector<int> container_keys;
  for (const std::string& b : blocks(out, "Item-Values:")) {
    int nr = std::stoi(shown_value(b, "Item-Nr"));
    item_type[nr] = shown_value(b, "Item-Type", false, true);
    std::istringstream values(shown_value(b, "Values[0..3]", false, true));
    int v[4] = {};
    values >> v[0] >> v[1] >> v[2] >> v[3];
    if (item_type[nr] == "CONTAINER" && v[2] != -1) container_keys.push_back(v[2]);
  }
  for (const char* type :
       {"SCROLL", "WAND", "STAFF", "POTION", "WEAPON", "CONTAINER", "DRINK CONTAINER"}) {
    bool present = false;
    for (const auto& [nr, t] : item_type) present = present || t == type;
    EXPECT_TRUE(present) << type;
  }

  const char* const dirs[] = {"North", "East", "South", "West", "Up", "Down"};
  const std::string_view word_letters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
  std::map<int, std::map<int, int>> exits;  // room -> direction -> target
  std::vector<int> door_keys;
  for (const std::string& b : blocks(out, "Room-Values:")) {
    int nr = std::stoi(shown_value(b, "Room-Nr"));
    int zone = std::stoi(shown_value(b, "Room-Zone", true));
    ASSERT_TRUE(zone_top.count(zone)) << "room " << nr << " in zone " << zone;
    EXPECT_LE(nr, zone_top[zone]) << "room " << nr;
    // "Exit-North  to : [3001] ... Key(3009) ..."
    for (const std::string& line : lines_of(b)) {
      std::string word, to, door, key;
      if (!Scan(line)
               .skip_past("Exit-")
               .some_of(word_letters, &word)
               .some_of(" ")
               .literal("to : [")
               .number(&to, true)
               .literal("]")
               .rest(&door)
               .ok())
        continue;
      int dir =
          static_cast<int>(std::find(std::begin(dirs), std::end(dirs), word) - std::begin(dirs));
      ASSERT_LT(dir, 6) << line;
      exits[nr][dir] = std::stoi(to);
      if (Scan(door).skip_past("Key(").number(&key, true).literal(")").ok())
        door_keys.push_back(std::stoi(key));
    }
  }
  ASSERT_EQ(exits.size(), record_numbers("twld.wld").size());
  for (const auto& [room, out_of] : exits)
    for (const auto& [dir, to] : out_of) {
      const int back = dir < 4 ? (dir + 2) % 4 : 9 - dir;
      EXPECT_EQ(exits[to].count(back) ? exits[to][back] : -1, room)
          << room << " " << dirs[dir] << " leads to " << to;
    }

  ASSERT_FALSE(door_keys.empty());
  ASSERT_FALSE(container_keys.empty());
  for (const std::vector<int>* keys : {&door_keys, &container_keys})
    for (int key : *keys) EXPECT_EQ(item_type[key], "KEY") << key;
}

// The help file loads without a message and gives every command a text that
// begins with the command's own usage line.
TEST(SampleWorld, EveryCommandHasItsHelp) {
  Session s({}, kSample);
  const std::string listed = s.run("cmds\nquit\ny\n").out;
  const size_t listing = listed.find("> cmds ");
  ASSERT_NE(listing, std::string::npos) << listed;
  std::istringstream names(listed.substr(listing + 2, listed.find('\n', listing) - listing - 2));
  std::vector<std::string> commands;
  std::string input;
  for (std::string name; names >> name;) {
    commands.push_back(name);
    input += "help " + name + "\n";
  }
  ASSERT_EQ(commands.size(), 54u);  // the first 49 and the five added after them
  const std::string out = s.run(input + "quit\ny\n").out;
  EXPECT_EQ(out.rfind(" --- ORVO STYLE CLI V1.1 --- \n", 0), 0u) << out.substr(0, 200);
  std::vector<std::string> texts = blocks(out, "\n> ");
  ASSERT_GE(texts.size(), commands.size());
  for (size_t i = 0; i < commands.size(); ++i) {
    std::string usage = commands[i];
    for (char& c : usage) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string head = "\n> " + usage;
    EXPECT_TRUE(texts[i].rfind(head, 0) == 0 &&
                (texts[i][head.size()] == '\n' || texts[i][head.size()] == ' '))
        << texts[i];
  }
}

// A door set and set back in one room of each zone: each zone is saved, on
// leaving it and at quit, and must come out as it was, D lines read included.
TEST(SampleWorld, SavingAZoneUnchangedKeepsItsLines) {
  Session s({}, kSample);
  std::string input;
  const char* const doors[][3] = {{"3003", "east closed", "east open"},
                                  {"3101", "east open", "east locked"},
                                  {"3201", "north locked", "north closed"}};
  for (const auto& [room, set, back] : doors)
    input += std::string("goto ") + room + "\n\ndoorstate " + set + "\ndoorstate " + back + "\n";
  const std::string out = after_startup(s.run(input + "quit\ny\n\n").out);
  size_t questions = 0;
  for (size_t at = out.find(kSaveZone); at != std::string::npos; at = out.find(kSaveZone, at + 1))
    ++questions;
  EXPECT_EQ(questions, 3u);
  EXPECT_EQ(out.find("Not Done."), std::string::npos);
  EXPECT_EQ(s.file("tzon.zon"), fixture_file("tzon.zon", kSample));
}

TEST(SampleWorld, ANewBuildersSession) {
  const std::string kGreen =
      "The Village Green [3000]\n"
      "A trampled square of grass lies at the heart of Greystone. A weathered\n\r"
      "stone marker stands in the middle, and lanes lead off in every direction.\n\r"
      "The town crier rings his handbell and clears his throat.\n\r"
      "A leather waterskin lies here.\n";
  const std::string kRow =
      "Cobbler Row [3006]\n"
      "Tiny workshops lean against one another, each with a boot or a shoe\n\r"
      "hung over its door.\n\r";
  const std::string kInnRoom =
      "The Wobbly Ladle [3004]\n"
      "Smoke, song and the smell of stew fill the low common room of the inn.\n\r"
      "A narrow stair climbs to the guest rooms.\n\r"
      "A grey alley cat is curled up between two barrels.\n\r";
  const std::string kInnItems =
      "A cask of ale stands in the corner.\n"
      "An iron-bound oak chest sits heavily against the wall.\n";
  const std::string kStair = "The stair ends at a stout door with a brass lock.\n\r\n";
  Session s({}, kSample);
  Script sc = script({
      {"west", kRow},
      {"west",
       "The West Gate [3007]\nTwo squat towers flank a gate of oak beams. It is barred shut.\n\r"
       "An old watchman leans on his halberd, squinting at passers-by.\n\r"},
      {"look at watchman",
       "The Mobile has equipted:\nhead : an iron helm\nshield : an oak shield\n"
       "wield : a broadsword\nYou peek into the inventory:\na small brass key\na heavy iron key\n"},
      {"east", kRow},
      {"east", kGreen},
      {"east",
       "Market Street [3003]\n"
       "Stalls of turnips, cheese and copper pots crowd both sides of the street.\n\r"
       "The sign of an inn creaks to the east.\n\r"
       "A plump baker kneads dough behind the counter.\n\r"},
      {"e", kInnRoom + kInnItems},
      {"look in chest", "The Item contains:\na pile of gold coins\na red potion\n"},
      {"load obj bread", "Item loaded\n"},
      {"put lantern chest", ""},
      {"load mob baker", "Mobile loaded\n"},
      {"wear ring baker finger", ""},
      {"give bread baker", ""},
      {"look", kInnRoom + "A plump baker kneads dough behind the counter.\n\r" + kInnItems +
                   "A loaf of rye bread lies here.\n"},
      {"look at baker",
       "The Mobile has equipted:\nfinger right : a silver ring\n"
       "You peek into the inventory:\na loaf of rye bread\n"},
      {"look u", kStair + "Door (door guest) Key [3009] is locked.\n"},
      {"doorstate up open", "DoorState set\n"},
      {"look u", kStair + "Door (door guest) Key [3009] is open.\n"},
      // The lantern put into the chest is the one lantern the mill's O line
      // allows: the game loads none there any more.
      {"goto Mill\n", std::string(kSaveZone) +
                          "The Old Mill [3102]\n"
                          "The great wheel groans outside; inside, millstones turn with a deep\n\r"
                          "rumble that you feel in your teeth.\n\r"},
  });
  const std::string out = s.run(sc.input).out;
  EXPECT_EQ(after_startup(out), after_startup(sc.output));

  std::string zones = fixture_file("tzon.zon", kSample);
  const std::string inn =
      "M 0 3001 1 3004\nO 0 3011 1 3004\nO 0 3008 1 3004\nP 1 3014 99 3008\nP 1 3007 99 3008\n"
      "D 0 3004 4 2\n";
  ASSERT_NE(zones.find(inn), std::string::npos);
  zones.replace(zones.find(inn), inn.size(),
                "M 0 3001 1 3004\nM 0 3000 99 3004\nE 1 3013 99 1\nG 1 3012 99\n"
                "O 0 3011 1 3004\nO 0 3008 1 3004\nP 1 3014 99 3008\nP 1 3007 99 3008\n"
                "P 1 3000 99 3008\nO 0 3012 99 3004\n");
  EXPECT_EQ(s.file("tzon.zon"), zones);
}

}  // namespace

}  // namespace sim_sample_test
