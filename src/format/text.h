// Layer format: what the world's files hold: texts, numbers, definitions, reset commands, shapes
//
// Texts as the world files hold them: ~-terminated strings, their lines and
// their display.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

// A text in memory: line breaks held as LF CR, an empty text is absent.
using Text = std::optional<std::string>;

// Builds a text from a string; an empty string gives an absent text.
Text make_text(std::string s);

// The C string of a text for "%s"; an absent text prints as "(null)".
const char* txt(const Text& t);

// The longest text the readers accept, in characters.
constexpr size_t kMaxTextLength = 4096;

// Reads one ~-terminated string from `fl` (ends the program on end of file).
Text fread_string(FILE* fl);
// Reads a ~-terminated string from the start of `in` as fread_string reads it
// from a file, and moves `in` past it. False, with `in` unchanged, when `in`
// ends before the string does or the string is too long: the file must be
// read then.
bool take_string(std::string_view& in, Text& out);
// Writes a text as a ~-terminated string, CR characters left out.
void fwrite_string(FILE* wfile, const Text& wstr);
// Where the ~ that ends a text stands in `line` (without its line end): the
// line's last character other than white space, when that is a ~; npos when
// the line does not end a text. What follows it is white space, dropped.
size_t text_end_mark(std::string_view line);
// How a line typed into a text adds to it.
enum class LineAdded { kGoesOn, kEndsText, kTooLong };

// Adds a typed line (without its line end) to `text`. It is counted as the
// file reader counts it, with the line end the file will have after it, so
// that whatever is taken here reads back.
LineAdded add_typed_line(std::string& text, std::string_view line);
// A text as its lines stand in a file of their own: LF line ends.
std::string text_as_file_lines(const Text& t);
// The text that lines saved in such a file make, read as though they were
// typed and then a ~ (after the last line end, when there is one), or why the
// world file could not hold it as it stands (`unfit`, empty when it can).
struct TextFromLines {
  Text text;
  std::string unfit;
};
TextFromLines text_from_file_lines(std::string_view lines);
// Prints a text; continuation lines are indented by `space` blanks.
void write_string(const Text& wstr, int16_t space);

// True when a line of `t` (or the one-line text) begins with # or $, or the
// text's first non-blank character is one: such a line would be taken for a
// record boundary when the file is indexed again.
bool breaks_record_format(std::string_view t);
