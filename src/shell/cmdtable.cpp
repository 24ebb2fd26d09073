// The command tables: one per letter, searched in table order, so that a
// short abbreviation means the earlier command of its bucket.
#include "orvocli.h"

namespace {

template <size_t N>
constexpr hashentry bucket(command (&table)[N]) {
  return {static_cast<int16_t>(N), table};
}
constexpr hashentry kEmpty = {0, nullptr};

}  // namespace

command dc_ccmds[] = {
    {"cmds", {}, dc_commands}, {"commands", {}, dc_commands}, {"credits", {}, dc_credits}};
command dc_dcmds[] = {{"down", {}, dc_down}, {"doorstate", {}, dc_doorstate}};
command dc_ecmds[] = {{"east", {}, dc_east}, {"exits", {}, dc_exits}};
command dc_gcmds[] = {{"give", {}, dc_give}, {"goto", {}, dc_goto}};
command dc_hcmds[] = {{"help", {}, dc_help}};
command dc_icmds[] = {{"iclone", {}, dc_iclone}, {"icreate", {}, dc_icreate},
                      {"iedit", {}, dc_iedit},   {"ifind", {}, dc_ifind},
                      {"ilist", {}, dc_ilist},   {"ipurge", {}, dc_ipurge},
                      {"ishow", {}, dc_ishow}};
command dc_lcmds[] = {{"look", {}, dc_look}, {"load", {}, dc_load}};
command dc_mcmds[] = {{"mclone", {}, dc_mclone}, {"mcreate", {}, dc_mcreate},
                      {"medit", {}, dc_medit},   {"mfind", {}, dc_mfind},
                      {"mlist", {}, dc_mlist},   {"mpurge", {}, dc_mpurge},
                      {"mshow", {}, dc_mshow}};
command dc_ncmds[] = {{"north", {}, dc_north}};
command dc_pcmds[] = {{"purge", {}, dc_purge}, {"put", {}, dc_put}};
command dc_qcmds[] = {{"quit", {}, dc_quit}};
command dc_rcmds[] = {{"rclone", {}, dc_rclone}, {"rcreate", {}, dc_rcreate},
                      {"redit", {}, dc_redit},   {"rfind", {}, dc_rfind},
                      {"rlist", {}, dc_rlist},   {"rpurge", {}, dc_rpurge},
                      {"rshow", {}, dc_rshow}};
command dc_scmds[] = {{"south", {}, dc_south}};
command dc_ucmds[] = {{"up", {}, dc_up}};
command dc_vcmds[] = {{"version", {}, dc_version}};
command dc_wcmds[] = {{"west", {}, dc_west}, {"wear", {}, dc_wear}};
command dc_zcmds[] = {{"zclone", {}, dc_zclone}, {"zcreate", {}, dc_zcreate},
                      {"zedit", {}, dc_zedit},   {"zfind", {}, dc_zfind},
                      {"zlist", {}, dc_zlist},   {"zpurge", {}, dc_zpurge},
                      {"zshow", {}, dc_zshow}};

hashentry dc_cmdhash[26] = {
    kEmpty,             // A
    kEmpty,             // B
    bucket(dc_ccmds),   // C
    bucket(dc_dcmds),   // D
    bucket(dc_ecmds),   // E
    kEmpty,             // F
    bucket(dc_gcmds),   // G
    bucket(dc_hcmds),   // H
    bucket(dc_icmds),   // I
    kEmpty,             // J
    kEmpty,             // K
    bucket(dc_lcmds),   // L
    bucket(dc_mcmds),   // M
    bucket(dc_ncmds),   // N
    kEmpty,             // O
    bucket(dc_pcmds),   // P
    bucket(dc_qcmds),   // Q
    bucket(dc_rcmds),   // R
    bucket(dc_scmds),   // S
    kEmpty,             // T
    bucket(dc_ucmds),   // U
    bucket(dc_vcmds),   // V
    bucket(dc_wcmds),   // W
    kEmpty,             // X
    kEmpty,             // Y
    bucket(dc_zcmds),   // Z
};
