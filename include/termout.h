// Standard output on a terminal. World texts reach it through many printf
// calls; this one stream shows their control characters as text, and holds
// the unfinished last line back for the line editor to show as its prompt.
#pragma once

#include <cstdio>
#include <string>

namespace termout {

// When standard output is a terminal, puts a stream in its place that shows
// the control characters of what is printed (ShownControls, in the
// terminal's character set as the locale names it) for as long as it goes to
// a terminal. Does nothing when standard output is no terminal, so that piped
// output keeps every byte, or when the stream is in place already.
void start();
// The stream `start` replaced, which writes to the terminal unchanged: the
// line editor draws with it. Null when no stream was put in place.
FILE* terminal();
// From now on the unfinished last line is held back; it is written at exit if
// no read takes it.
void hold_last_line();
// Takes the held text (what follows the last line end printed).
std::string take_held();

}  // namespace termout
