// The prompts every field editor is made of.
#include "editor.h"

namespace {

void refuse_line(const char* field) {
  std::printf("*** %s: a line may not begin with '#' or '$'.\n", field);
}

}  // namespace

std::optional<int32_t> ask_number() {
  std::string a = read_answer();
  int32_t v = leading_number(a);
  if (v != 0 || zero_typed(a)) return v;
  return std::nullopt;
}

std::optional<int16_t> ask_number16() {
  std::string a = read_answer();
  int16_t v = leading_number16(a);
  if (v != 0 || zero_typed(a)) return v;
  return std::nullopt;
}

int32_t ask_menu_number() { return leading_number(read_answer()); }

int32_t ask_menu_number16() { return leading_number16(read_answer()); }

std::optional<std::string> ask_text_line(const char* field) {
  std::string a = read_answer();
  if (a.empty()) return std::nullopt;
  if (breaks_record_format(a)) {
    refuse_line(field);
    return std::nullopt;
  }
  return a;
}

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
  if (t && breaks_record_format(*t)) {
    refuse_line(field);
    return std::nullopt;
  }
  return t;
}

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
  int16_t v = leading_number16(a);
  if (v == 0 && !zero_typed(a)) {
    std::printf("** Illegal input\n");
    return std::nullopt;
  }
  if (v == current) {
    std::printf("%s-Nr Unchanged\n", kind);
    return std::nullopt;
  }
  return v;
}
