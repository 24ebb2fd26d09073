// Standard output on a terminal with its unfinished last line held back, so
// that the line editor can show that line as its prompt instead of the text
// being printed twice.
#pragma once

#include <cstdio>
#include <string>

namespace heldoutput {

// Replaces standard output by a stream that writes every finished line to
// the terminal at once and holds the rest; gives the stream it replaced.
// The held text is written at exit if no read takes it.
FILE* start();
// Takes the held text (what follows the last line end printed).
std::string take();

}  // namespace heldoutput
