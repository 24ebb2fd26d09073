// What record readers meet that a save could not write back as it stood:
// numbers their fields cannot hold, and parts they cannot take.
#include "readfaults.h"

#include <string>

#include "chars.h"

void ReadFaults::note_misfit(const FileNumber& n, const char* field) {
  if (!misfit.empty()) return;
  misfit = n.parsed
               ? std::string(field) + ": the file's " + std::to_string(n.value) + " does not fit"
               : std::string(field) + ": the file holds no number";
}

void ReadFaults::keep_unread(FILE* fl, long from, long to) {
  if (to <= from) return;
  // Mostly the reader stands there already, and a seek would cost the buffer.
  if (std::ftell(fl) != from) std::fseek(fl, from, SEEK_SET);
  std::string text(static_cast<size_t>(to - from), '\0');
  text.resize(std::fread(text.data(), 1, text.size(), fl));
  const size_t first = first_non_space(text);
  if (first == std::string::npos) return;
  // The writer ends the line before the kept text itself; blank lines after
  // that line end are the kept text's own.
  const size_t line_end = text.find('\n');
  const size_t start = line_end < first ? line_end + 1 : first;
  unread = text.substr(start);
  unread_at = from + static_cast<long>(first);
}
