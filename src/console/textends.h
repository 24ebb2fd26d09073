// How a text being typed ends other than with its ~ line: what the readers of
// typed texts and the builder's editor throw.
#pragma once

#include "text.h"

// Thrown by read_multi_string when the input ends, or the session ends
// without the builder, before a line ending with ~ came: the text is
// unfinished and what holds it is not to be saved.
struct TextCutOff {
  Text typed;  // the lines read before the end
};
// Thrown by read_multi_string when the text is not taken and the field keeps
// its old text: it is longer than a file's text may be (the rest of it, up to
// its ~ line, read and dropped), or the builder's editor gave none.
struct TextRefused {};
