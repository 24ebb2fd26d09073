// The grep command: the words of every text of every record, matched with
// the name patterns.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "directions.h"
#include "iedit.h"
#include "index.h"
#include "medit.h"
#include "orvocli.h"
#include "redit.h"
#include "strext.h"
#include "text.h"
#include "zedit.h"

namespace {

// The blanks and the punctuation around words in a description; a `'` or
// `-` inside a word belongs to it.
bool ends_a_word(char c) {
  // Whatever is not listed here counts as part of a word, digits and underscores included, so
  // "guard's" stays whole while "red/blue" is two words.
  static constexpr std::string_view kBetween = " \t\r\n.,;:!?\"()[]{}<>/";
  return kBetween.find(c) != std::string_view::npos;
}

// Tries the pattern on one word after another and stops at the first that fits, so a line is
// reported once however many of its words match.
bool word_matches(const std::string& pattern, std::string_view line) {
  std::string word;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && ends_a_word(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !ends_a_word(line[i])) ++i;
    // Separators at the end of a line lead here with nothing after them; without this test the
    // pattern would be tried on an empty word.
    if (i == start) continue;
    // The view has no terminating null, which strpcmp needs, so each word is copied into a buffer
    // reused for the whole line.
    word.assign(line, start, i - start);
    if (strpcmp(pattern.c_str(), word.c_str()) == 0) return true;
  }
  return false;
}

// Prints each line of one record's texts that holds a matching word.
class RecordSearch {
 public:
  RecordSearch(const std::string& pattern, const char* kind, int16_t number, const Text& name)
      : pattern_(pattern), kind_(kind), number_(number), name_(name ? *name : "") {}

  // A text's lines end in LF CR in memory, or LF alone.
  void text(const char* field, const Text& text) {
    // A record may lack a text; a null one holds no lines and leaves the result as it was.
    if (!text) return;
    std::string_view rest = *text;
    while (!rest.empty()) {
      const size_t end = rest.find('\n');
      std::string_view line = rest.substr(0, end);
      // The last line may have no LF. The rest must then be emptied outright, because npos + 1
      // wraps to 0 and the same line would come round forever.
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
      // For "One.\n\rTwo" the LF is at 4: the line is "One.", the rest "\rTwo", and dropping the
      // CR makes the next line start at "Two".
      if (!rest.empty() && rest.front() == '\r') rest.remove_prefix(1);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (!word_matches(pattern_, line)) continue;
      // The line is a view into the middle of the text, so its length has to go along with the
      // pointer.
      std::printf("%s [%d] %s (%s): %.*s\n", kind_, number_, name_.c_str(), field,
                  static_cast<int>(line.size()), line.data());
      found_ = true;
    }
  }
  bool found() const { return found_; }

 private:
  // Kept by reference: the pattern string must outlive this object, which search_kind makes anew
  // for each record.
  const std::string& pattern_;
  const char* kind_;
  int16_t number_;
  std::string name_;
  bool found_ = false;
};

// Searches every record of a kind: `read` reads one by its real number,
// `texts` gives its texts to the search.
template <class Read, class Texts>
bool search_kind(const std::string& pattern, const WorldFile& wf, const char* kind, Read read,
                 Texts texts) {
  bool found = false;
  // The top is itself a valid real number, hence the <=; a negative top means no rounds at all.
  for (int nr = 0; nr <= wf.top; ++nr) {
    const auto record = read(wf, nr, RecordNumber::kReal);
    if (!record) continue;
    // The loop counts real numbers, but the printed lines carry the virtual number.
    RecordSearch s(pattern, kind, record->virt_number, record->name);
    texts(s, *record);
    found |= s.found();
  }
  return found;
}

bool search_items(const WorldFiles& files, const Settings& settings, const std::string& pattern) {
  // Reading an item also takes the settings, so this wraps read_object in the three-argument form
  // that search_kind calls.
  const auto read = [&settings](const WorldFile& wf, int nr, RecordNumber by) {
    return read_object(wf, settings, nr, by);
  };
  return search_kind(pattern, files.items, "item", read, [](RecordSearch& s, const obj_data& item) {
    s.text("names", item.name);
    s.text("description", item.description);
    s.text("short description", item.short_description);
    s.text("action description", item.action_description);
    for (const extra_descr_data& extra : item.ex_description) {
      s.text("extra keywords", extra.keyword);
      s.text("extra description", extra.description);
    }
  });
}

bool search_mobiles(const WorldFiles& files, const std::string& pattern) {
  return search_kind(pattern, files.mobiles, "mobile", read_mobile,
                     [](RecordSearch& s, const mob_data& mob) {
                       s.text("names", mob.name);
                       s.text("short description", mob.short_descr);
                       s.text("long description", mob.long_descr);
                       s.text("description", mob.description);
                     });
}

bool search_rooms(const WorldFiles& files, const std::string& pattern) {
  return search_kind(pattern, files.rooms, "room", read_room,
                     [](RecordSearch& s, const room_data& room) {
                       s.text("name", room.name);
                       s.text("description", room.description);
                       for (int dir = 0; dir < kDirections; ++dir) {
                         const room_exit& exit = room.exits[dir];
                         // Only a value of exactly 1 marks an exit whose texts are searched.
                         if (exit.isset != 1) continue;
                         const std::string way = kDirectionWords[dir];
                         // The joined label is a temporary that lasts until the call returns,
                         // which is enough because text() does not keep the pointer.
                         s.text((way + " exit").c_str(), exit.gen_desc);
                         s.text((way + " door").c_str(), exit.doorname);
                       }
                       for (const extra_desc& extra : room.extra) {
                         s.text("extra keywords", extra.key);
                         s.text("extra description", extra.desc);
                       }
                     });
}

bool search_zones(const WorldFiles& files, const std::string& pattern) {
  return search_kind(pattern, files.zones, "zone", read_zone_header,
                     [](RecordSearch& s, const zone_data& zone) { s.text("name", zone.name); });
}

}  // namespace

void dc_grep(SessionState& session, const cmd_entry& cmd, std::string_view args) {
  const std::vector<std::string> w = split_words(args);
  if (w.empty()) {
    cmd.print_usage();
    return;
  }
  // Items are searched apart from the loop below because only their search needs the settings.
  bool found = search_items(session.files, session.settings, w[0]);
  for (bool (*search)(const WorldFiles&, const std::string&) :
       {search_mobiles, search_rooms, search_zones})
    found |= search(session.files, w[0]);
  if (!found) dc_NotFound();
}
