// Long output of one command through the builder's pager, on a terminal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TerminalOutput;

// While it lives, what is printed on standard output is kept, when `output`
// stands in for it on a terminal; at its end the text is shown, through the
// pager when it needs more of the screen than there is.
class PagedOutput {
 public:
  explicit PagedOutput(TerminalOutput& output);
  ~PagedOutput();
  PagedOutput(const PagedOutput&) = delete;
  PagedOutput& operator=(const PagedOutput&) = delete;

 private:
  TerminalOutput& output_;
  bool keeping_;
};

// The command to run for the pager `setting` (the value of PAGER, or null
// when it is not set): "less -FRX" for none; nothing for one of blanks only
// (output is printed directly then); the words between blanks, run
// directly, when it holds nothing the shell would read otherwise; else the
// shell's `sh -c setting`.
std::vector<std::string> pager_command(const char* setting);

// The screen rows `text` fills on a terminal `columns` wide: long lines
// wrap, a tab goes on to the next multiple of eight, and in UTF-8 a
// character's continuation bytes take no room.
size_t rows_needed(std::string_view text, size_t columns, bool utf8);
