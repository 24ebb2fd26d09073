// A multi-line text handed to the builder's own editor: `~v` typed into a
// text on a terminal.
#pragma once

#include "text.h"

class Console;

// Opens $VISUAL, else $EDITOR, else vi on `start` (a text, as typed so far or
// the field's old text) and gives what the editor saved, as a text ended by a
// ~ after its last line end. A saved text the world file could not hold as
// it stands is refused, the reason told on standard error, and the editor
// opens again on it. Throws TextRefused when the field is to keep its old
// text (an empty file, a file left as it was, an editor that failed; told on
// standard error), and TextCutOff with `typed` when the session is to end.
Text edit_in_editor(Console& console, const Text& start, const Text& typed);
