// A multi-line text typed at the keyboard, up to its ~ line.
#pragma once

#include <string>

#include "text.h"
#include "textends.h"

class Console;

// Reads lines from the keyboard until one ends with ~. On a terminal a line
// `~v` hands the text typed so far, or `old` when none was, to the builder's
// editor, and what it saves ends the text.
Text read_multi_string(Console& console, const Text& old);
