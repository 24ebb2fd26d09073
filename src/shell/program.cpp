// Start-up and shut-down, in the order the databases depend on each other.
#include "program.h"

#include <malloc.h>

#include "activezone.h"
#include "deflist.h"
#include "earlyindex.h"
#include "fatal.h"
#include "gamezonefile.h"
#include "iedit.h"
#include "kinds.h"
#include "medit.h"
#include "orvocli.h"
#include "orvosim.h"
#include "redit.h"
#include "zedit.h"

namespace {

void run_session(SessionState& session) {
  // The threads that read files alongside a session are brief: one heap for
  // all of them keeps its memory to what it holds, where a heap of its own
  // for each would keep what each once took. The modes, which hold whole
  // files and take them apart on many threads, keep a heap for each.
  mallopt(M_ARENA_MAX, 1);
  // Large tables come straight from the system, as pages it has not handed
  // out yet: the threshold stays where it is, and a table of zeros costs
  // only the pages written.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  DoConfigFile(session.settings, session.files);
  // Each world file is indexed on a thread of its own while the definition
  // files are read and the world files opened in turn; the zone file's thread
  // goes on to read what each zone can reach, for the simulator's first view.
  GameFileReach& reach = session.world.views.file_reach;
  start_early_indexing(
      {{&session.files.items},
       {&session.files.mobiles},
       {&session.files.rooms},
       {&session.files.zones, [&reach](int fd, const std::vector<index_data>& index, int16_t top) {
          prepare_zone_reach(reach, fd, index, top);
        }}});
  // However the session ends, no thread writes into it any more.
  struct Stopped {
    WorldFiles& files;
    ~Stopped() { stop_early_indexing({&files.items, &files.mobiles, &files.rooms, &files.zones}); }
  } early_indexing{session.files};
  Definitions& defs = session.defs;
  ie_InitIEdit(session.console, session.files.items, defs.items, defs.taken_from_install);
  me_InitMEdit(session.console, session.files.mobiles, defs.mobiles, defs.taken_from_install);
  re_InitREdit(session.console, session.files.rooms, defs.rooms, defs.taken_from_install);
  ze_InitZEdit(session.console, session.world.zone, defs.zones, defs.taken_from_install);
  report_installed_defs(defs.taken_from_install);
  sim_InitOrvoSim(session.world);
  ReadHelpFile(session.help);
  SimulateOrvoCli(session);
  shut_down(session);
}

}  // namespace

void run_orvocli(Console& console) {
  // Made before anything can end the session, so that an ending finds it whole.
  SessionState session{console};
  try {
    run_session(session);
  } catch (const SessionEnds& ended) {
    end_session(ended);
  } catch (ProgramEnded& ended) {
    // A damaged file ended it, which nobody can be asked about: what the
    // builder changed in the active zone is kept.
    ended.tell();
    ze_RescueActiveZone(session.world.zone, session.console.rescue_naming());
    throw;
  }
}

void end_session(const SessionEnds& ended) {
  // What ended it has been said, and what was not written kept.
  if (ended.status != 0) end_program_refused();
  end_program();
}

void shut_down(SessionState& session) {
  ie_CloseIEdit(session.files.items);
  me_CloseMEdit(session.files.mobiles);
  re_CloseREdit(session.files.rooms);
  ze_CloseZEdit(session.console, session.world.zone);
}
