// ~-terminated strings in files and typed lines, and the indented display
// of a text.
#include "text.h"

#include <cerrno>
#include <cstdio>

#include "chars.h"
#include "fatal.h"

namespace {

// Appends one line of a file with its line end, at most `cap` characters;
// false when nothing could be read.
bool append_file_line(FILE* fl, std::string& out, size_t cap) {
  const size_t start = out.size();
  int c;
  while (out.size() - start < cap && (c = getc_unlocked(fl)) != EOF) {
    out.push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  return out.size() > start;
}

// After a line (and its line end) was appended at `line_start`: when the
// line ends with a ~ (white space after it allowed) the text is cut there and
// complete; otherwise the line break becomes LF CR and the text goes on. A CR
// LF line end is a line end like LF: the text holds the same LF CR for both.
// Only a CR of the line itself makes one; the CR after the line before it,
// followed by an empty line's LF, does not.
bool line_ends_text(std::string& text, size_t line_start) {
  if (text.size() >= line_start + 2 && text.back() == '\n' && text[text.size() - 2] == '\r')
    text.erase(text.size() - 2, 1);
  // Looking back past the line end may cross into earlier lines, but none of
  // them ends with a ~, or the text would have ended there.
  const size_t mark = text_end_mark(std::string_view(text).substr(0, text.size() - 1));
  if (mark != std::string_view::npos) {
    text.resize(mark);
    return true;
  }
  text.push_back('\r');
  return false;
}

// How reading a ~-terminated string ended.
enum class StringEnd { kComplete, kNoMoreLines, kTooLong };

// The ~-terminated string rule over any source of lines: `append_line(text,
// cap)` appends the next line (with its line end, at most `cap` characters)
// and is false when there is none.
template <class AppendLine>
StringEnd read_lines(AppendLine append_line, std::string& text) {
  for (;;) {
    const size_t line_start = text.size();
    if (!append_line(text, kMaxTextLength + 1)) return StringEnd::kNoMoreLines;
    if (text.size() > kMaxTextLength) return StringEnd::kTooLong;
    if (line_ends_text(text, line_start)) return StringEnd::kComplete;
  }
}

bool begins_record_line(std::string_view line) {
  return !line.empty() && (line[0] == '#' || line[0] == '$');
}

}  // namespace

size_t text_end_mark(std::string_view line) {
  size_t i = line.size();
  while (i > 0 && is_space(line[i - 1])) --i;
  return i > 0 && line[i - 1] == '~' ? i - 1 : std::string_view::npos;
}

Text make_text(std::string s) {
  if (s.empty()) return std::nullopt;
  return Text(std::move(s));
}

const char* txt(const Text& t) {
  return t ? t->c_str() : "(null)";
}

Text fread_string(FILE* fl) {
  // Each line is read straight onto the end of the text.
  std::string text;
  auto from_file = [fl](std::string& t, size_t cap) { return append_file_line(fl, t, cap); };
  switch (read_lines(from_file, text)) {
    case StringEnd::kNoMoreLines:
      if (!std::ferror(fl)) errno = 0;  // the file ended: no read failed
      sys_error("fread_str");
    case StringEnd::kTooLong:
      std::printf("***ERROR: fread_string: string too large \n");
      end_program();
    case StringEnd::kComplete:
      break;
  }
  return make_text(std::move(text));
}

bool take_string(std::string_view& in, Text& out) {
  std::string_view rest = in;
  // A line is taken only with its line end: without one, the line goes on
  // past `in` or is longer than any string may be.
  auto from_memory = [&rest](std::string& t, size_t cap) {
    const size_t end = rest.substr(0, cap).find('\n');
    if (end == std::string_view::npos) return false;
    t.append(rest.substr(0, end + 1));
    rest.remove_prefix(end + 1);
    return true;
  };
  std::string text;
  if (read_lines(from_memory, text) != StringEnd::kComplete) return false;
  out = make_text(std::move(text));
  in = rest;
  return true;
}

void fwrite_string(FILE* wfile, const Text& wstr) {
  if (wstr) {
    for (char c : *wstr)
      if (c != '\r') putc_unlocked(c, wfile);
  }
  std::fputs("~\n", wfile);
}

LineAdded add_typed_line(std::string& text, std::string_view line) {
  if (text.size() + line.size() + 1 > kMaxTextLength) return LineAdded::kTooLong;
  const size_t line_start = text.size();
  text += line;
  text.push_back('\n');
  return line_ends_text(text, line_start) ? LineAdded::kEndsText : LineAdded::kGoesOn;
}

std::string text_as_file_lines(const Text& t) {
  std::string lines;
  if (!t) return lines;
  for (size_t i = 0; i < t->size(); ++i)
    if (!((*t)[i] == '\r' && i > 0 && (*t)[i - 1] == '\n')) lines.push_back((*t)[i]);
  return lines;
}

TextFromLines text_from_file_lines(std::string_view lines) {
  std::string text;
  for (int number = 1;; ++number) {
    const size_t end = lines.find('\n');
    std::string_view line = lines.substr(0, end);
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
      line.remove_suffix(1);  // a CR LF line end
    const std::string at = "line " + std::to_string(number);
    if (text_end_mark(line) != std::string_view::npos)
      return {std::nullopt, at + " ends with ~, which would end the text there"};
    if (begins_record_line(line))
      return {std::nullopt, at + " begins with '" + line[0] +
                                "', which the file would take for a record's start or its end"};
    // The last line, after the last line end when there is one, ends with
    // the ~ the tool adds.
    std::string typed(line);
    if (end == std::string_view::npos) typed.push_back('~');
    switch (add_typed_line(text, typed)) {
      case LineAdded::kGoesOn:
        lines.remove_prefix(end + 1);
        break;
      case LineAdded::kTooLong:
        return {std::nullopt, "it holds more than the " + std::to_string(kMaxTextLength) +
                                  " characters a text may hold"};
      case LineAdded::kEndsText:
        if (breaks_record_format(text))
          return {std::nullopt, "it begins with '" + std::string(1, text[first_non_space(text)]) +
                                    "', which the file would take for a record's start or its end"};
        return {make_text(std::move(text)), ""};
    }
  }
}

void write_string(const Text& wstr, int16_t space) {
  if (wstr) {
    bool after_lf = false;
    for (char c : *wstr) {
      if (c == '\r') continue;
      if (after_lf) {
        std::printf("%*s", static_cast<int>(space), "");
        after_lf = false;
      }
      std::putchar(c);
      after_lf = c == '\n';
    }
    if (after_lf) std::printf("%*s", static_cast<int>(space), "");
  }
  std::printf("\n");
}

bool breaks_record_format(std::string_view t) {
  // The record readers skip the white space before the first string of a
  // record (and after a section word), so a text whose first non-blank
  // character is # or $ would stand at a line start once saved again.
  size_t first = first_non_space(t);
  if (first != std::string_view::npos && (t[first] == '#' || t[first] == '$')) return true;
  for (size_t i = 0; i < t.size(); ++i) {
    bool line_start =
        i == 0 || t[i - 1] == '\n' || (t[i - 1] == '\r' && i >= 2 && t[i - 2] == '\n');
    if (line_start && (t[i] == '#' || t[i] == '$')) return true;
  }
  return false;
}
