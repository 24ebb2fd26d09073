// The command tables: one per letter, searched in table order, so that a
// short abbreviation means the earlier command of its bucket. A record
// command carries its kind.
#include "iedit.h"
#include "kinds.h"
#include "medit.h"
#include "orvocli.h"
#include "redit.h"
#include "zedit.h"

namespace {

// The count comes from the array's type, so a command added to a table is counted without further
// change. The entry points at the table and does not copy it.
template <size_t N>
constexpr hashentry bucket(command (&table)[N]) {
  return {static_cast<int16_t>(N), table};
}
constexpr hashentry kEmpty = {0, nullptr};

}  // namespace

command dc_ccmds[] = {{"cmds", dc_commands}, {"commands", dc_commands}, {"credits", dc_credits}};
// A single "d" means down, and "do" still does; doorstate needs at least "doo".
command dc_dcmds[] = {
    {"down", dc_down}, {"doorstate", dc_doorstate}, {"diff", dc_diff, CommandAge::kAdded}};
command dc_ecmds[] = {{"east", dc_east}, {"exits", dc_exits}};
command dc_gcmds[] = {{"give", dc_give}, {"goto", dc_goto}, {"grep", dc_grep, CommandAge::kAdded}};
command dc_hcmds[] = {{"help", dc_help}};
// The create, edit, find and other handlers are shared by all four record tables; the third field
// tells them which kind to work on. "ic" means iclone, since it stands before icreate, which needs
// "icr".
command dc_icmds[] = {{"iclone", kind_clone, ie_kind}, {"icreate", kind_create, ie_kind},
                      {"iedit", kind_edit, ie_kind},   {"ifind", kind_find, ie_kind},
                      {"ilist", kind_list, ie_kind},   {"ipurge", kind_purge, ie_kind},
                      {"ishow", kind_show, ie_kind}};
// Both names begin with "lo", which therefore means look; "loa" is the shortest form of load.
command dc_lcmds[] = {{"look", dc_look}, {"load", dc_load}};
command dc_mcmds[] = {{"mclone", kind_clone, me_kind}, {"mcreate", kind_create, me_kind},
                      {"medit", kind_edit, me_kind},   {"mfind", kind_find, me_kind},
                      {"mlist", kind_list, me_kind},   {"mpurge", kind_purge, me_kind},
                      {"mshow", kind_show, me_kind}};
command dc_ncmds[] = {{"north", dc_north}};
// "pu" means purge, so put has to be typed in full. Swapping the two entries would change what
// "pu" does.
command dc_pcmds[] = {{"purge", dc_purge}, {"put", dc_put}};
command dc_qcmds[] = {{"quit", dc_quit}};
command dc_rcmds[] = {{"rclone", kind_clone, re_kind}, {"rcreate", kind_create, re_kind},
                      {"redit", kind_edit, re_kind},   {"rfind", kind_find, re_kind},
                      {"rlist", kind_list, re_kind},   {"rpurge", kind_purge, re_kind},
                      {"rshow", kind_show, re_kind}};
command dc_scmds[] = {{"south", dc_south}};
command dc_ucmds[] = {{"up", dc_up}, {"undo", dc_undo, CommandAge::kAdded}};
command dc_vcmds[] = {{"version", dc_version}};
// "we" means west, and wear needs "wea".
command dc_wcmds[] = {{"west", dc_west}, {"wear", dc_wear}};
// zcmds stands last, so "zc" goes on meaning zclone and "zcm" is the shortest form that reaches
// zcmds. It has an age where the others have a kind, because its handler is not one of the shared
// ones.
command dc_zcmds[] = {{"zclone", kind_clone, ze_kind}, {"zcreate", kind_create, ze_kind},
                      {"zedit", kind_edit, ze_kind},   {"zfind", kind_find, ze_kind},
                      {"zlist", kind_list, ze_kind},   {"zpurge", kind_purge, ze_kind},
                      {"zshow", kind_show, ze_kind},   {"zcmds", dc_zcommands, CommandAge::kAdded}};

// The place in the array stands for the letter, with A at 0, so R is at 17. A letter without
// commands must keep its kEmpty row, or every later bucket would move to the wrong letter. A new
// table takes effect only once its bucket is entered here.
hashentry dc_cmdhash[26] = {
    kEmpty,            // A
    kEmpty,            // B
    bucket(dc_ccmds),  // C
    bucket(dc_dcmds),  // D
    bucket(dc_ecmds),  // E
    kEmpty,            // F
    bucket(dc_gcmds),  // G
    bucket(dc_hcmds),  // H
    bucket(dc_icmds),  // I
    kEmpty,            // J
    kEmpty,            // K
    bucket(dc_lcmds),  // L
    bucket(dc_mcmds),  // M
    bucket(dc_ncmds),  // N
    kEmpty,            // O
    bucket(dc_pcmds),  // P
    bucket(dc_qcmds),  // Q
    bucket(dc_rcmds),  // R
    bucket(dc_scmds),  // S
    kEmpty,            // T
    bucket(dc_ucmds),  // U
    bucket(dc_vcmds),  // V
    bucket(dc_wcmds),  // W
    kEmpty,            // X
    kEmpty,            // Y
    bucket(dc_zcmds),  // Z
};
