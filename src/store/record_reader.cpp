// The one reader of numbers, words and texts in world files.
#include "record_reader.h"

#include <string>

#include "chars.h"
#include "store.h"

namespace {

// A sign and digits as they come, held at the 64-bit limits as strtoll
// holds them, so that a misfit names the file's own number.
class Digits {
 public:
  void sign(int c) { negative_ = c == '-'; }
  void add(int c) {
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    // Tested before multiplying, so the product cannot wrap. After 922337203685477580 a 7 still
    // fits, an 8 lands exactly on kEnd and a 9 is held there; once at kEnd the value stays,
    // whatever digits follow.
    magnitude_ = magnitude_ > (kEnd - digit) / 10 ? kEnd : magnitude_ * 10 + digit;
    parsed_ = true;
  }
  FileNumber number() const {
    // Magnitude kEnd with a minus is INT64_MIN itself or something below it; answering here also
    // keeps the negation below away from a value int64_t cannot hold.
    if (magnitude_ == kEnd) return {negative_ ? INT64_MIN : INT64_MAX, parsed_};
    const auto v = static_cast<int64_t>(magnitude_);
    return {negative_ ? -v : v, parsed_};
  }

 private:
  static constexpr uint64_t kEnd = uint64_t{1} << 63;  // one past the largest value
  uint64_t magnitude_ = 0;
  bool negative_ = false;
  bool parsed_ = false;
};

}  // namespace

FileNumber read_file_number(FILE* fl) {
  int c;
  while (is_space(c = getc_unlocked(fl))) {
  }
  Digits d;
  if (c == '+' || c == '-') {
    d.sign(c);
    c = getc_unlocked(fl);
  }
  for (; is_digit(c); c = getc_unlocked(fl)) d.add(c);
  // The character that ended the number goes back for the next read: "12d" leaves the "d". After a
  // sign without digits, only what follows the sign goes back.
  if (c != EOF) ungetc(c, fl);
  return d.number();
}

FileNumber scan_number(std::string_view& in) {
  size_t i = 0;
  while (i < in.size() && is_space(in[i])) ++i;
  Digits d;
  if (i < in.size() && (in[i] == '+' || in[i] == '-')) d.sign(in[i++]);
  for (; i < in.size() && is_digit(in[i]); ++i) d.add(in[i]);
  in.remove_prefix(i);
  return d.number();
}

// The end comes from the index entry after `nr`, so `nr` must not be the last entry, the end
// marker.
RecordReader::RecordReader(const WorldFile& wf, int nr, ReadFaults& faults)
    : f_(wf.f), end_(wf.index[static_cast<size_t>(nr) + 1].pos), faults_(faults) {
  wf.seek(nr);
}

int16_t RecordReader::hash_number() {
  next();  // the '#'
  const int16_t v = number(kRecordNumber);
  skip_space();
  return v;
}

int16_t RecordReader::hash_line_number() {
  std::string line;
  int c;
  while ((c = getc_unlocked(f_)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
  // The first character, the '#', is cut off; an empty line is taken from 0, since substr(1) on it
  // would throw.
  std::string_view number = std::string_view(line).substr(line.empty() ? 0 : 1);
  return faults_.fit<int16_t>(scan_number(number), kRecordNumber.name, kRecordNumber.lo,
                              kRecordNumber.hi);
}

std::string RecordReader::text_from(long from) {
  if (from >= end_) return {};
  seek(from);
  std::string text(static_cast<size_t>(end_ - from), '\0');
  // A file that ends before `end_` gives a shorter text, without the zero bytes it was filled
  // with.
  text.resize(std::fread(text.data(), 1, text.size(), f_));
  return text;
}

bool RecordReader::joined(char c) {
  const int got = getc_unlocked(f_);
  if (got == c) return true;
  if (got != EOF) ungetc(got, f_);
  return false;
}

char RecordReader::next() {
  const int c = getc_unlocked(f_);
  return c == EOF ? '\0' : static_cast<char>(c);
}

char RecordReader::letter() {
  skip_space();
  return next();
}

// On "abc  5" this returns 'a' and leaves the reader at the 5. The first character is already
// consumed when the loop starts, so a one-letter word ends at once.
char RecordReader::word() {
  const char first = letter();
  if (!first) return first;
  int c;
  while ((c = getc_unlocked(f_)) != EOF && !is_space(c)) {
  }
  if (c != EOF) ungetc(c, f_);
  skip_space();
  return first;
}

void RecordReader::skip_space() {
  int c;
  while (is_space(c = getc_unlocked(f_))) {
  }
  if (c != EOF) ungetc(c, f_);
}

void tell_read_faults(const char* kind, int16_t virt, const ReadFaults& faults, FILE* fl) {
  if (!faults.misfit.empty())
    std::fprintf(stderr, "*** %s #%d, %s; it cannot be saved until the file is mended.\n", kind,
                 virt, faults.misfit.c_str());
  // A negative offset means no part was kept. The offsets are turned into line numbers through
  // `fl`, the file the record was read from.
  if (faults.kept_at >= 0)
    std::fprintf(stderr,
                 "*** %s #%d: this tool cannot hold the part at line %d; a save keeps it as it "
                 "stands.\n",
                 kind, virt, line_of(fl, faults.kept_at));
  if (!faults.unread.empty())
    std::fprintf(stderr,
                 "*** %s #%d: from line %d on this tool cannot read the record; a save keeps those "
                 "lines as they stand.\n",
                 kind, virt, line_of(fl, faults.unread_at));
}
