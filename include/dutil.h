// Shared database utilities: texts, the console, fatal endings, indexes,
// definition lists, yes/no prompts and prefix comparison.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "file_ptr.h"

// Directions everywhere: 0 North, 1 East, 2 South, 3 West, 4 Up, 5 Down.
constexpr int kDirections = 6;
// The words a builder types for them, and the direction back through an exit.
inline constexpr const char* kDirectionWords[kDirections] = {"north", "east", "south",
                                                             "west",  "up",   "down"};
inline constexpr int kReverseDirection[kDirections] = {2, 3, 0, 1, 5, 4};

// ---------------------------------------------------------------- texts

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
// Reads lines from the keyboard until one ends with ~. On a terminal a line
// `~v` hands the text typed so far, or `old` when none was, to the builder's
// editor, and what it saves ends the text.
Text read_multi_string(const Text& old);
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

// ---------------------------------------------------------------- console

// Readies the console for the tool's own interactive run; called once by main
// before anything is read. When standard input and output are terminals,
// lines are read through a line editor with history and completion, and the
// unfinished output line before a read becomes the editor's prompt. When they
// are not, reading and output stay as they are.
void start_console();
// True after start_console: the run is the tool's own.
bool console_started();
// True when start_console found standard input and output both terminals.
bool console_on_terminal();

// What reading a line gave. A lost standard output interrupts every read.
enum class LineResult { kLine, kEnd, kInterrupted };

// Thrown by the readers of answers when an interrupt abandons the line being
// typed, or standard output is lost: the command that asked is abandoned with
// it and the command loop goes on (or ends, see session_ending). Interrupts
// only while they are caught (see interrupts.h).
struct InputInterrupted {};

// True once standard output could not be written: its reader went away (a
// closed pipe) or its file cannot take more. Nobody sees the questions then,
// so nothing more is asked. Flushes standard output to find out.
bool output_lost();
// The system's reason for it, an error number; 0 while it is not lost or
// when the failed write is past telling.
int output_lost_error();
// True when the session is to end without the builder: a signal asked for
// the end (see interrupts.h) or standard output is lost.
bool session_ending();

// Reads one line from standard input without its line end, keeping at most
// `limit` characters (the rest of a longer line is dropped). At end of input
// it gives an empty line and returns false; an interrupt, or a lost standard
// output, throws InputInterrupted.
bool read_line(std::string& line, size_t limit);
// The same past the line editor, for the answer to a question asked on
// standard error: the editor knows only standard output's line as its prompt,
// and would draw its line over the question.
bool read_unedited_line(std::string& line, size_t limit);
// The command loop's reader: the same, but an interrupt is a result, and a
// line read through the line editor is kept in the command history.
LineResult read_command_line(std::string& line, size_t limit);
// True once standard input has ended.
bool console_at_end();

// A word Tab may complete to, and how the list of candidates shows it
// (empty: as the word itself).
struct Candidate {
  std::string word;
  std::string shown;
  bool operator==(const Candidate&) const = default;
};

// Completion of the word before the cursor: gives the candidates for the
// word that begins at `word_start` (set by the completer) of `before_cursor`.
using Completer = std::vector<Candidate> (*)(std::string_view before_cursor, size_t& word_start);
// The completer of the line editor (none at first: Tab completes nothing).
void set_completer(Completer completer);

// Reads an editor answer line (at most 127 characters kept). On a terminal
// Up brings the field's `old` value first, to be edited in place.
std::string read_answer(const std::string& old = {});

// The leading decimal value of a text: leading white space, an optional sign
// and the digits up to the first other character; no digits give 0. Taken
// modulo 2^32, as a 32-bit signed value.
int32_t leading_number(std::string_view s);
// The same cut to 16 bits.
int16_t leading_number16(std::string_view s);
// The same without any cut: a value beyond the 64-bit range is held at its
// limit, so that a field can tell a number out of its range.
int64_t leading_value(std::string_view s);
// True when the answer's first character is the digit 0.
bool zero_typed(std::string_view s);

// ---------------------------------------------------------------- fatal endings

// Reports a system error under `text` to the error stream and ends with
// status 0. An error number of 0 stands for an end of file where more was
// due; the file being read, when one is named, is named in the report.
[[noreturn]] void sys_error(const char* text);
// Names the file whose reading a system error report interrupts (null: none),
// and the stream it is read through, if any.
void set_file_being_read(const char* name, FILE* stream = nullptr);
// While it lives, names the file being read, as set_file_being_read does.
class ReadingFile {
 public:
  ReadingFile(std::string name, FILE* stream) : name_(std::move(name)) {
    set_file_being_read(name_.c_str(), stream);
  }
  ~ReadingFile() { set_file_being_read(nullptr); }
  ReadingFile(const ReadingFile&) = delete;
  ReadingFile& operator=(const ReadingFile&) = delete;

 private:
  std::string name_;
};
// The file a fatal ending last interrupted the reading of, where a mode
// goes on after it (FatalEndingsThrow), and the offset it had reached there
// (-1: not known); an empty name when it was reading none. Taking it
// forgets it.
struct ReadingEnded {
  std::string file;
  long offset = -1;
};
ReadingEnded take_reading_ended();
// Tells on standard error which file an operation failed on and why (the
// error number `err`), after whatever standard output already holds.
void tell_cause(const std::string& file, int err);
// Ends the program with status 0 (after a message printed by the caller).
[[noreturn]] void end_program();
// Ends the program with status 1: it was refused what it needs to start, as
// when another orvocli holds the world.
[[noreturn]] void end_program_refused();
// Reports "malloc failure" as a system error and aborts.
[[noreturn]] void malloc_failure();

// ---------------------------------------------------------------- prompts

// Reads an answer; 1 when it is a non-empty case-insensitive prefix of `wstr`.
int16_t AskYesNo(const char* wstr);
// True when `answer` is such a prefix of `wstr`.
bool is_answer_for(const std::string& answer, const char* wstr);
// 0 when the strings agree, ignoring case, in their first `wint` characters.
int16_t strnccmp(const char* wstr1, const char* wstr2, int wint);

// ---------------------------------------------------------------- indexes

struct index_data {
  int16_t virtual_;  // the record's # number ("virtual" is taken by the language)
  int32_t pos;       // byte offset of the record's # line
  int32_t cpos;      // characters a line reader delivers before that line
};

// What a record reader's number is: the record's place in the index (0..top)
// or the number on its # line.
enum class RecordNumber { kReal, kVirtual };

// Scans an open world file; entries 0..top are records, top+1 the end marker.
std::vector<index_data> generate_indices(FILE* fl, int16_t* top);
// One part of a file's index, made from the lines that begin in it: the
// entries of its records, up to the end marker when that begins there.
struct IndexPart {
  std::vector<index_data> index;
  bool ends = false;  // the end marker begins in the part
};
// Scans the lines that begin from the offset `from` up to `to` of the file
// open as `fd`, for a thread of its own (several may read one descriptor):
// it tells nothing and ends nothing. False when the part could not be read
// or indexed, or `abandoned` became true meanwhile.
bool scan_index_part(int fd, long from, long to, IndexPart& part,
                     const std::atomic<bool>& abandoned);
// The index (and its top) that a file's parts, scanned in file order, make:
// the records of every part up to the one where the end marker begins. False
// when none holds it: the file ends before it.
bool join_index_parts(std::vector<IndexPart>& parts, std::vector<index_data>& index, int16_t& top);

// Where a new record with number `virt` goes: 0..top+1, or -1 when used.
int insertion_position(const std::vector<index_data>& index, int16_t top, int16_t virt);

// Reports on standard error every record whose number an earlier record of
// the file already has (the lookup never reaches the later one), with the
// lines of both.
void report_duplicate_numbers(const char* path, const std::vector<index_data>& index, int16_t top,
                              FILE* fl);
// The line (from 1) of the file `fl` that holds the byte at `offset`.
int line_of(FILE* fl, long offset);

// ---------------------------------------------------------------- record readers

// A number as it stands in a world file.
struct FileNumber {
  int64_t value = 0;    // held at the 64-bit limits beyond them
  bool parsed = false;  // false when no digits stood there
};

// What a record reader met that a save could not write back as it stood.
struct ReadFaults {
  // The first field that cannot hold the number the file gives it, and why
  // ("weight: the file's 70000 does not fit"); a record with one is never
  // written, so the file keeps its value.
  std::string misfit;
  // The text from the first part the reader could not take up to the next
  // record; a save writes it back as it stood.
  std::string unread;
  long unread_at = -1;  // where it begins in the file
  // Where the first part stands that the reader keeps whole without taking
  // it (a room's exit beyond its six), which a save writes back in its place.
  long kept_at = -1;

  // The value of `n` for a field of type T that holds lo..hi; notes the field
  // as the misfit when the number is not there or out of that range.
  template <class T>
  T fit(const FileNumber& n, const char* field, int64_t lo = std::numeric_limits<T>::min(),
        int64_t hi = std::numeric_limits<T>::max()) {
    if (!holds(n, lo, hi)) note_misfit(n, field);
    return static_cast<T>(static_cast<uint64_t>(n.value));
  }
  // Keeps the text of `fl` from `from` up to `to` as the unread part, from its
  // first character that is not white space; nothing when all of it is.
  void keep_unread(FILE* fl, long from, long to);

 private:
  static bool holds(const FileNumber& n, int64_t lo, int64_t hi) {
    return n.parsed && n.value >= lo && n.value <= hi;
  }
  void note_misfit(const FileNumber& n, const char* field);
};

// Tells the builder on standard error, when an editor opens a record, that it
// cannot be saved (a misfit) or that lines of it are kept unread.
void tell_read_faults(const char* kind, int16_t virt, const ReadFaults& faults, FILE* fl);

// ---------------------------------------------------------------- definition lists

// A definition list: entry k names value k; `max` is the highest index.
struct DefList {
  std::vector<Text> str;
  int16_t max = -1;  // -1 while nothing is loaded: no value has a name

  // True when value k has an entry (it may still be an absent text).
  bool has(int k) const { return k >= 0 && k <= max && k < static_cast<int>(str.size()); }
  // The entry's text for "%s"; "(null)" for an absent entry or none at all.
  const char* name(int k) const { return has(k) ? txt(str[k]) : "(null)"; }
};

// Opens `dbpath` + `a_fname`, or, when the world lacks it, the file of that
// name installed with the tool, which report_installed_defs then names.
FilePtr open_def_file(const char* a_fname, const std::string& dbpath);
// Prints "*** Can't open a *.def file!", then the line on standard error
// that names the file.
void cant_open_def(const char* a_fname, const std::string& dbpath);
// Names, in one line on standard error, the definition files taken from the
// installation since the last call, if any.
void report_installed_defs();

// Loads `dbpath` + `a_fname` (see open_def_file); 0 when loaded, 5 when the
// file cannot be opened.
int16_t GetADef(const char* a_fname, const std::string& dbpath, DefList& list);
// Releases a list.
void FreeADef(DefList& list);

// Prints the names of the set bits (bit k named by entry k+1), each followed
// by two blanks, then "\n", or "None\n" when nothing was named.
void print_flag_names(const DefList& list, uint32_t bits);
// The same without the line end, and "None" when nothing was named.
void print_flag_names_open(const DefList& list, uint32_t bits);
// The two-column list of entries `first`..max, numbered from `first` + `shift`.
void print_two_columns(const DefList& list, int first, int shift = 0);

// Copies at most 127 characters of a setting.
std::string setting_value(const char* value);
