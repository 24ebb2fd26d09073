// The C locale's character classes, without a library call per character:
// world files are read a character at a time, and the terminal's locale must
// not change how a number or a word is read.
#pragma once

#include <string_view>

// Blank, tab, line feed, vertical tab, form feed, carriage return.
constexpr bool is_space(int c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr bool is_digit(int c) {
  return c >= '0' && c <= '9';
}

// Where the first character of `s` that is not white space stands; npos when
// every one is.
constexpr size_t first_non_space(std::string_view s) {
  for (size_t i = 0; i < s.size(); ++i)
    if (!is_space(s[i])) return i;
  return std::string_view::npos;
}
