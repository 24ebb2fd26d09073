// What the game does on the resets after boot, which `check` also judges:
// a zone whose reset mode is not 0 runs its lines again on the world as the
// boot-time reset left it.
#pragma once

#include <string>
#include <vector>

#include "findings.h"
#include "gamereset.h"

// Runs every zone whose reset mode is not 0 once more, in file order, on the
// state `reset` has made with the boot-time results in `s.results`, and
// reports the G and E lines that then find no mobile and the P lines that
// add to a container loaded at boot.
void check_later_resets(const std::string& path, const std::vector<GameZone>& zones,
                        BootReset& reset, GameState& s, Findings& out);
