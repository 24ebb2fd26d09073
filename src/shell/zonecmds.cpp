// The commands that look at the active zone's changes and take them back,
// and the listing of a zone's reset command lines.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "activezone.h"
#include "filetext.h"
#include "gamereset.h"
#include "linediff.h"
#include "numbers.h"
#include "orvocli.h"
#include "orvosim.h"
#include "redit.h"
#include "strext.h"
#include "zedit.h"

void dc_diff(SessionState& session, const cmd_entry& cmd, std::string_view args) {
  if (!split_words(args).empty()) {
    cmd.print_usage();
    return;
  }
  if (!session.world.zone) {
    std::printf("*** No active zone.\n");
    return;
  }
  // Printed through "%s" because the diff carries the zone's own text, where a percent sign must
  // not be read as a format.
  std::printf("%s", ze_active_diff(session.world.zone).c_str());
}

void dc_undo(SessionState& session, const cmd_entry& cmd, std::string_view args) {
  if (!split_words(args).empty()) {
    cmd.print_usage();
    return;
  }
  // undo() takes back one change and returns its description; the optional is empty when there is
  // nothing to take back.
  if (std::optional<std::string> what = session.world.zone.undo())
    std::printf("Undone: %s\n", what->c_str());
  else
    std::printf("Nothing to undo.\n");
}

void dc_zcommands(SessionState& session, const cmd_entry& cmd, std::string_view args) {
  const std::vector<std::string> w = split_words(args);
  if (w.size() > 1 || (w.size() == 1 && !is_number(w[0]))) {
    cmd.print_usage();
    return;
  }
  // The word wins, then the active zone, then the zone of the room the builder stands in, so the
  // bare command works even with no zone active.
  const int16_t zone = !w.empty() ? word_value(w[0])
                       : session.world.zone
                           ? session.world.zone->virt_number
                           : re_RoomZone(session.files.rooms, session.world.place.room);
  const int nr = session.files.zones.real_number(zone);
  if (nr < 0) {
    dc_NotFound();
    return;
  }
  // The record's lines as the file holds them, from the one after its header.
  const std::string text = file_text(session.files.zones.path).value_or("");
  // The positions come from the index but the text is read afresh, so both ends are held to its
  // size: an unreadable file gives an empty record and prints nothing.
  const size_t begin = std::min(
      text.size(), static_cast<size_t>(session.files.zones.index[static_cast<size_t>(nr)].pos));
  // A record ends where the next index entry begins, so even the last zone needs an entry after
  // it.
  const size_t end = std::min(
      text.size(), static_cast<size_t>(session.files.zones.index[static_cast<size_t>(nr) + 1].pos));
  const std::string_view record(text.data() + begin, end - begin);
  // Line numbers are those of the whole file, from 1: with 11 newlines before the record, its
  // first line is 12.
  const int first =
      1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(begin), '\n'));
  const std::optional<GameZone> read = read_game_zone(record, first);
  const std::vector<std::string_view> lines = split_lines(record);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int line = first + static_cast<int>(i);
    if (read && line < read->commands_from) continue;
    // The lines are views into `text`, not ended by a null, so each is printed by its length.
    std::printf("%5d  %.*s\n", line, static_cast<int>(lines[i].size()), lines[i].data());
  }
}
