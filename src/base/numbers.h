// The numbers a builder types: their leading decimal value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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
// The value of a word, held as 16-bit signed.
int16_t word_value(const std::string& word);
// A word is a number when it holds no '.' and its value is above 0 and a
// virtual number can have it (at most 32767), or it is "0".
bool is_number(const std::string& word);
