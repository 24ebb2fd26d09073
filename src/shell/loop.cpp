// The command loop and quit.
#include <cstdio>

#include "orvocli.h"
#include "orvosim.h"
#include "redit.h"

std::string MudName;
std::string lastcommand;
int16_t dc_quitflag = 0;

namespace {

bool is_repetition(const std::string& line) {
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || (line[i] >= '\t' && line[i] <= '\r'))) ++i;
  return i < line.size() && line[i] == '!';
}

}  // namespace

void SimulateOrvoCli() {
  dc_quitflag = 0;
  lastcommand.clear();
  std::printf(" --- ORVO STYLE CLI V1.1 --- \n\n");
  if (!MudName.empty()) std::printf("Running with database for %s.\n\n", MudName.c_str());
  sim_DoLook(re_GetRealNumber(sim_get_curr_room()));
  std::printf("\n");
  std::string line;
  while (!dc_quitflag) {
    std::printf("> ");
    // End of input ends the loop as a confirmed quit would, so shut-down still runs.
    if (!read_line(line, 254)) break;
    if (line.empty()) continue;
    if (!is_repetition(line)) lastcommand = line;
    DoCmdLine(line);
    std::printf("\n");
  }
}

void dc_quit(std::string_view) {
  std::printf("Are you sure (yes/NO)? ");
  if (AskYesNo("yes")) dc_quitflag = 1;
}
