// The mobile commands of the shell.
#pragma once

#include <string_view>

// Each of these seven functions fits the `Handler` signature, so a `command` entry can run it
// without a RecordKind.
void dc_mclone(std::string_view args);
void dc_mcreate(std::string_view args);
void dc_medit(std::string_view args);
void dc_mfind(std::string_view args);
void dc_mlist(std::string_view args);
void dc_mpurge(std::string_view args);
void dc_mshow(std::string_view args);
