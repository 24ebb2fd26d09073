// The command loop and quit.
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "activezone.h"
#include "chars.h"
#include "console.h"
#include "interrupts.h"
#include "lineinput.h"
#include "orvocli.h"
#include "orvosim.h"
#include "prompts.h"
#include "redit.h"
#include "zedit.h"

namespace {

bool is_repetition(const std::string& line) {
  size_t i = 0;
  while (i < line.size() && is_space(line[i])) ++i;
  return i < line.size() && line[i] == '!';
}

// An interrupt while the command reads abandons it: the records it edits are
// copies and the store asks before it changes a file, so nothing is left
// half changed. A walk into another zone asks about the zone it leaves after
// the step is taken: the builder stays where the walk began.
void run_command(SessionState& session, const std::string& line) {
  const int16_t room = session.world.place.room;
  try {
    DoCmdLine(session, line);
  } catch (const InputInterrupted&) {
    session.world.place.room = room;
    std::printf("\n");
  }
}

// After a signal asked for the end there may be nobody to answer the
// question of shut-down, and there is nobody once standard output is lost: a
// changed active zone then goes to a rescue file, and so it does when that
// question is interrupted.
void offer_active_zone(Console& console, ActiveZone& active) {
  const bool answerable = !console.output_lost() &&
                          (!end_requested() || (end_signal() != SIGHUP && isatty(STDIN_FILENO)));
  try {
    if (answerable) {
      ze_saveactive(console, active);
      return;
    }
  } catch (const InputInterrupted&) {
    std::printf("\n");
  }
  ze_RescueActiveZone(active, console.rescue_naming());
}

}  // namespace

void SimulateOrvoCli(SessionState& session) {
  std::printf(" --- ORVO STYLE CLI V1.1 --- \n\n");
  const std::string& mud_name = session.settings.mud_name;
  if (!mud_name.empty()) std::printf("Running with database for %s.\n\n", mud_name.c_str());
  sim_DoLook(session.console, session.world,
             session.files.rooms.real_number(session.world.place.room));
  std::printf("\n");
  session.console.set_completer([&session](std::string_view before_cursor, size_t& word_start) {
    return complete_command_line(session, before_cursor, word_start);
  });
  // Only the tool's own interactive run catches interrupts.
  std::optional<InterruptHandlers> interrupts;
  if (session.console.started()) interrupts.emplace();
  std::string line;
  while (!session.quit && !session.console.session_ending()) {
    // At a terminal the prompt marks an active zone with unsaved changes.
    std::printf(session.console.on_terminal() && session.world.zone.changes_pending() ? "*> "
                                                                                      : "> ");
    LineResult got = session.console.read_command_line(line, 254);
    // End of input ends the loop as a confirmed quit would, so shut-down still runs.
    if (got == LineResult::kEnd) break;
    if (got == LineResult::kInterrupted) {
      std::printf("\n");
      continue;
    }
    if (line.empty()) continue;
    if (!is_repetition(line)) session.last_command = line;
    run_command(session, line);
    std::printf("\n");
  }
  offer_active_zone(session.console, session.world.zone);
  session.console.set_completer(nullptr);  // the session it completes for ends
}

void dc_quit(SessionState& session, const cmd_entry&, std::string_view) {
  std::printf("Are you sure (yes/NO)? ");
  if (AskYesNo(session.console, "yes")) session.quit = true;
}
