// The leading decimal value of what a builder types, and its words that are
// record numbers.
#include "numbers.h"

#include <cstdint>
#include <limits>

#include "chars.h"

int32_t leading_number(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && is_space(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  uint32_t v = 0;  // wraps modulo 2^32: only the low bits ever count
  while (i < s.size() && is_digit(s[i])) v = v * 10u + static_cast<uint32_t>(s[i++] - '0');
  if (negative) v = 0u - v;
  return static_cast<int32_t>(v);
}

int16_t leading_number16(std::string_view s) {
  return static_cast<int16_t>(leading_number(s));
}

int64_t leading_value(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && is_space(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  int64_t v = 0;
  for (; i < s.size() && is_digit(s[i]); ++i) {
    const int digit = s[i] - '0';
    v = v > (kMax - digit) / 10 ? kMax : v * 10 + digit;
  }
  return negative ? -v : v;
}

bool zero_typed(std::string_view s) {
  return !s.empty() && s[0] == '0';
}

int16_t word_value(const std::string& word) {
  return leading_number16(word);
}

bool is_number(const std::string& word) {
  if (word == "0") return true;
  if (word.find('.') != std::string::npos) return false;
  const int64_t v = leading_value(word);  // not cut: 68537 must not pass for 3001
  return v > 0 && v <= INT16_MAX;
}
