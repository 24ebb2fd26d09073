// The lines the writer makes for reset commands.
#include "resetcommands.h"

#include <initializer_list>
#include <string>

std::string written_reset_line(char letter, std::initializer_list<int> args) {
  std::string line(1, letter);
  line += " " + std::to_string(reset_command(letter)->written_if_flag);
  for (int n : args) line += " " + std::to_string(n);
  return line;
}
