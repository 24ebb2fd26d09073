// What reading a line gives, and the candidates of Tab completion: what the
// console and its line editor share.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What reading a line gave. A lost standard output interrupts every read.
enum class LineResult { kLine, kEnd, kInterrupted };

// A word Tab may complete to, and how the list of candidates shows it
// (empty: as the word itself).
struct Candidate {
  std::string word;
  std::string shown;
  bool operator==(const Candidate&) const = default;
};

// Completion of the word before the cursor: gives the candidates for the
// word that begins at `word_start` (set by the completer) of `before_cursor`.
// The session installs it bound to its state, and takes it away at its end.
using Completer =
    std::function<std::vector<Candidate>(std::string_view before_cursor, size_t& word_start)>;
