// Line editing on a terminal through libedit: the editing keys, a command
// history kept between runs, Tab completion, and the unfinished output line
// before a read shown as the editor's prompt.
#pragma once

#include <cstdio>
#include <string>

#include "lineinput.h"

namespace lineedit {

// Sets the editor up on standard input, drawing on `terminal` (standard
// output unchanged: the editor draws its own control sequences, past the
// stream that shows those of the texts) and telling `errors`; false when it
// cannot be.
bool start(FILE* terminal, FILE* errors);
// Reads one line with `prompt` (the unfinished output line) as its prompt. A
// command line goes into the command history, which is written to the
// history file. An answer's Up brings `recall` (a field's old value) first.
LineResult read(std::string prompt, std::string& line, size_t limit, bool command,
                const std::string& recall = {});
void set_completer(Completer completer);

}  // namespace lineedit
