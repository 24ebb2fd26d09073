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
command dc_hcmds[] = {{"help", {}, dc_help}};

// The item commands (src/shell/icmds.cpp).
void dc_iclone(std::string_view args);
void dc_icreate(std::string_view args);
void dc_iedit(std::string_view args);
void dc_ifind(std::string_view args);
void dc_ilist(std::string_view args);
void dc_ipurge(std::string_view args);
void dc_ishow(std::string_view args);
command dc_icmds[] = {{"iclone", {}, dc_iclone}, {"icreate", {}, dc_icreate},
                      {"iedit", {}, dc_iedit},   {"ifind", {}, dc_ifind},
                      {"ilist", {}, dc_ilist},   {"ipurge", {}, dc_ipurge},
                      {"ishow", {}, dc_ishow}};
command dc_qcmds[] = {{"quit", {}, dc_quit}};
command dc_vcmds[] = {{"version", {}, dc_version}};

hashentry dc_cmdhash[26] = {
    kEmpty,             // A
    kEmpty,             // B
    bucket(dc_ccmds),   // C
    kEmpty,             // D
    kEmpty,             // E
    kEmpty,             // F
    kEmpty,             // G
    bucket(dc_hcmds),   // H
    bucket(dc_icmds),   // I
    kEmpty,             // J
    kEmpty,             // K
    kEmpty,             // L
    kEmpty,             // M
    kEmpty,             // N
    kEmpty,             // O
    kEmpty,             // P
    bucket(dc_qcmds),   // Q
    kEmpty,             // R
    kEmpty,             // S
    kEmpty,             // T
    kEmpty,             // U
    bucket(dc_vcmds),   // V
    kEmpty,             // W
    kEmpty,             // X
    kEmpty,             // Y
    kEmpty,             // Z
};
