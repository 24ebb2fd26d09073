// Standard output and error on a terminal. World texts reach them through
// many printf calls; these two streams show their control characters as
// text, and standard output holds the unfinished last line back for the line
// editor to show as its prompt.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace termout {

// Puts a stream in the place of standard output, and one in the place of
// standard error, where it is a terminal; each shows the control characters
// of what is printed (ShownControls, in the terminal's character set as the
// locale names it) for as long as it goes to a terminal. A stream that is no
// terminal is left as it is, so that piped output keeps every byte. Does
// nothing the second time.
void start();
// The standard output `start` replaced, which writes to the terminal
// unchanged: the line editor draws with it. Null when it was not replaced.
FILE* terminal();
// Standard error unchanged: the one `start` replaced, or standard error.
FILE* unshown_stderr();
// From now on the unfinished last line is held back; it is written at exit if
// no read takes it.
void hold_last_line();
// Takes the held text (what follows the last line end printed).
std::string take_held();
// From now on what is printed on standard output is kept instead of
// written, when standard output was replaced; written at exit if nobody
// takes it.
void capture();
// Ends the capture and gives what was printed, as printed.
std::string take_captured();
// `text` as the terminal gets it, with its control characters shown.
std::string shown(std::string_view text);
// Whether the terminal reads UTF-8, as the locale says.
bool utf8_terminal();

}  // namespace termout
