// Takes apart a line the tool printed, piece by piece: each step either
// takes its piece and moves on or leaves the scan failed, and a failed scan
// takes nothing more.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class Scan {
 public:
  explicit Scan(std::string_view text) : rest_(text) {}

  // Exactly `text`.
  Scan& literal(std::string_view text);
  // Past the first `text`, wherever it is.
  Scan& skip_past(std::string_view text);
  // One of `words`, the first that fits.
  Scan& one_of(std::initializer_list<std::string_view> words, std::string* out = nullptr);
  // One or more characters of `set`.
  Scan& some_of(std::string_view set, std::string* out = nullptr);
  // One or more digits; with a minus before them when `sign`.
  Scan& number(std::string* out = nullptr, bool sign = false);
  // Whatever comes before the first (or, when `last`, the last) `stop`,
  // which stays; fails when `stop` does not come.
  Scan& up_to(std::string_view stop, std::string* out = nullptr, bool last = false);
  // All that is left, possibly nothing.
  Scan& rest(std::string* out = nullptr);

  bool ok() const { return ok_; }
  bool at_end() const { return ok_ && rest_.empty(); }

 private:
  Scan& take(size_t n, std::string* out);

  std::string_view rest_;
  bool ok_ = true;
};

inline constexpr std::string_view kDigits = "0123456789";

// The lines of `text`, without their line ends.
std::vector<std::string> lines_of(const std::string& text);
// How often `what` occurs in `text`.
size_t count_of(const std::string& text, const std::string& what);
// Whether one line of `text` holds `pieces`, in this order.
bool line_holds(const std::string& text, std::initializer_list<std::string_view> pieces);
