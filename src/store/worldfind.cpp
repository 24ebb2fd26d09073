// Name searches over a world file. Every search reads the names straight from
// the file in index order; nothing is cached, so nothing can go stale.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "chars.h"
#include "recordblock.h"
#include "store.h"
#include "strext.h"
#include "text.h"

namespace {

// A record's characters, read one at a time: from the open file, or from
// the record's bytes in memory, which end where the record does.
struct FileChars {
  FILE* f;
  int get() { return getc_unlocked(f); }
  void unget(int c) { std::ungetc(c, f); }
};

struct MemoryChars {
  std::string_view bytes;
  size_t at = 0;
  int get() { return at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : EOF; }
  void unget(int) { --at; }
};

// Reads over a record's # line as the format "#%d\n" does: the #, white
// space, a sign and the digits, then all white space after them. Where that
// does not match, the rest of the line goes too: the string starts on the next
// line. A list reads this line of every record, so it is read here by hand.
template <class Chars>
void skip_hash_line(Chars& in) {
  int c = in.get();
  bool matched = false;
  if (c == '#') {
    do c = in.get();
    while (is_space(c));
    if (c == '+' || c == '-') c = in.get();
    if (is_digit(c)) {
      matched = true;
      do c = in.get();
      while (is_digit(c));
      while (is_space(c)) c = in.get();
    }
  }
  if (c != EOF) in.unget(c);
  if (!matched)
    while ((c = in.get()) != EOF && c != '\n') {
    }
}

// Reads the first strings of records in index order, from blocks of the
// file's bytes.
class NameScan {
 public:
  explicit NameScan(const WorldFile& wf) : block_(wf) {}

  // Record `nr`'s first string, when the record holds all of it and fits a
  // block; false when it must be read through the stream (WorldFile::first_string).
  bool take(int nr, Text& name) {
    std::string_view record;
    if (!block_.record(nr, record)) return false;
    MemoryChars chars{record};
    skip_hash_line(chars);
    // Where the # line ran to the record's end, nothing is left for the
    // string, and the stream must read on.
    std::string_view rest = record.substr(chars.at);
    return take_string(rest, name);
  }

 private:
  RecordBlock block_;
};

// The lines "[%4.4d] %s\n" of a list, printed a block at a time: a printf
// call for every line costs more than reading the record it lists.
class ListLines {
 public:
  ~ListLines() { flush(); }

  // Prints what was added so far.
  void flush() {
    if (!lines_.empty()) std::printf("%s", lines_.c_str());
    lines_.clear();
  }

  void add(int16_t virt, const char* name) {
    // At least four digits, after the sign.
    char digits[8];
    const unsigned magnitude =
        virt < 0 ? 0u - static_cast<unsigned>(virt) : static_cast<unsigned>(virt);
    const size_t n =
        static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    lines_ += '[';
    if (virt < 0) lines_ += '-';
    if (n < 4) lines_.append(4 - n, '0');
    lines_.append(digits, n);
    lines_ += "] ";
    lines_ += name;
    lines_ += '\n';
    if (lines_.size() >= kBlock) flush();
  }

 private:
  static constexpr size_t kBlock = 16 * 1024;

  std::string lines_;
};

// The name list of `name` when one of its words matches `pattern`, else absent.
Text if_matches(Text name, const char* pattern) {
  if (name && name_list_matches(pattern, *name)) return name;
  return std::nullopt;
}

}  // namespace

Text WorldFile::string_at(int nr, int n) const {
  seek(nr);
  FileChars chars{f};
  skip_hash_line(chars);
  for (int i = 0; i < n; ++i) fread_string(f);
  return fread_string(f);
}

Text WorldFile::string_of(int16_t virt, int n) const {
  int nr = real_number(virt);
  return nr < 0 ? std::nullopt : string_at(nr, n);
}

Text WorldFile::matching_name(int nr, const char* pattern) const {
  return if_matches(first_string(nr), pattern);
}

int WorldFile::find_nth(int nr, const char* pattern) const {
  if (nr < 1) return -1;
  NameScan names(*this);
  int count = 0;
  for (int i = 0; i <= top; ++i) {
    Text name;
    if (!names.take(i, name)) name = first_string(i);
    if (if_matches(std::move(name), pattern) && ++count == nr) return i;
  }
  return -1;
}

void WorldFile::list_matches(const char* heading, const char* pattern) const {
  std::printf("%s\n", heading);
  std::printf("-------------------------\n");
  NameScan names(*this);
  ListLines lines;
  for (int nr = 0; nr <= top; ++nr) {
    Text name;
    if (!names.take(nr, name)) {
      // Reading a damaged record through the stream can end the program:
      // the lines before it are printed first, as they always were.
      lines.flush();
      name = first_string(nr);
    }
    if (Text match = if_matches(std::move(name), pattern))
      lines.add(virtual_at(nr), match->c_str());
  }
}

int WorldFile::real_number(int16_t virt) const {
  if (index.empty() || top < 0) return -1;
  int bot = 0, hi = top;
  for (;;) {
    int mid = (bot + hi) / 2;
    if (index[mid].virtual_ == virt) return mid;
    if (bot >= hi) return -1;
    if (index[mid].virtual_ > virt)
      hi = mid - 1;
    else
      bot = mid + 1;
  }
}
