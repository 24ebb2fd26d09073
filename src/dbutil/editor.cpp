// The prompts every field editor is made of.
#include "editor.h"

#include <algorithm>
#include <cstdint>

namespace {

void refuse_line(const char* field) {
  std::printf("*** %s: a line may not begin with '#' or '$'.\n", field);
}

}  // namespace

std::optional<int64_t> ask_number_in(int64_t lo, int64_t hi) {
  std::string a = read_answer();
  int64_t v = leading_value(a);
  // leading_value gives 0 for "0" and for text without digits alike, so a zero counts only when
  // the answer's first character is '0': "abc", "-0" and an empty line all give nothing.
  if ((v != 0 || zero_typed(a)) && v >= lo && v <= hi) return v;
  return std::nullopt;
}

std::optional<int32_t> ask_number() {
  return ask_number_in(INT32_MIN, INT32_MAX);
}

std::optional<int16_t> ask_number16() {
  return ask_number_in(INT16_MIN, INT16_MAX);
}

int32_t ask_menu_number() {
  // Clamped, not cut to its low bits: 4294967297 becomes INT32_MAX and not menu choice 1. An
  // answer without a number gives 0.
  return static_cast<int32_t>(
      std::clamp<int64_t>(leading_value(read_answer()), INT32_MIN, INT32_MAX));
}

int32_t ask_menu_number16() {
  return std::clamp<int64_t>(leading_value(read_answer()), INT16_MIN, INT16_MAX);
}

std::optional<std::string> ask_text_line(const char* field) {
  std::string a = read_answer();
  if (a.empty()) return std::nullopt;
  if (breaks_record_format(a)) {
    refuse_line(field);
    return std::nullopt;
  }
  return a;
}

// An empty line and a refused one both leave `text` alone and print `unchanged`; the refusal is
// printed before it.
bool edit_text_line(Text& text, const char* field, const char* unchanged) {
  std::optional<std::string> line = ask_text_line(field);
  if (!line) {
    std::printf("%s", unchanged);
    return false;
  }
  text = std::move(*line);
  return true;
}

std::optional<Text> ask_multi_text(const char* field) {
  Text t = read_multi_string();
  // A Text that holds nothing skips the check and is returned as a value; only a refused text
  // gives nullopt.
  if (t && breaks_record_format(*t)) {
    refuse_line(field);
    return std::nullopt;
  }
  return t;
}

// Changes `bits` in place at each choice. The result tells that some toggle was made, so it is
// true even when a second toggle restored the old bits.
bool toggle_bits(const DefList& list, uint32_t& bits, const char* heading, const char* bad_number,
                 int32_t (*read_choice)()) {
  bool toggled = false;
  print_two_columns(list, 1);
  for (;;) {
    std::printf("%s", heading);
    print_flag_names(list, bits);
    std::printf("Enter 0 to quit or the Number to toggle :");
    int32_t n = read_choice();
    if (n == 0) return toggled;
    // Entry n stands for bit n - 1, so 3 flips the value 4; the limit of 32 keeps the shift within
    // the word when the list is longer.
    if (n >= 1 && n <= list.max && n <= 32) {
      bits ^= 1u << (n - 1);
      toggled = true;
    } else {
      std::printf("%s", bad_number);
    }
  }
}

std::optional<int16_t> ask_new_number(const char* kind, int16_t current) {
  std::printf("Current %s Number: #%d\n", kind, current);
  std::printf("New Number (%d):", current);
  std::string a = read_answer();
  if (a.empty()) {
    std::printf("%s-Nr Unchanged", kind);
    return std::nullopt;
  }
  int64_t v = leading_value(a);
  if ((v == 0 && !zero_typed(a)) || v < 0 || v > kMaxNewNumber) {
    std::printf("** Illegal input\n");
    return std::nullopt;
  }
  if (v == current) {
    std::printf("%s-Nr Unchanged\n", kind);
    return std::nullopt;
  }
  return static_cast<int16_t>(v);
}
