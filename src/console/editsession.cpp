// The prompts every field editor is made of, as methods of the edit session.
#include "editsession.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "console.h"
#include "deflist.h"
#include "numbers.h"
#include "text.h"
#include "textends.h"
#include "typedtext.h"

namespace {

void refuse_line(const char* field) {
  std::printf("*** %s: a line may not begin with '#' or '$'.\n", field);
}

// Reads a one-line text. A last ~ (and white space after it) ends it, as it
// ends a line of a longer text: kept, it would stand before the ~ the writer
// adds and read back as part of the text, and a door typed as
// `door armoury~` could never be called `armoury`. Any other ~ stays, as in
// a text line, and reads back as typed. Nothing for an empty answer (a lone
// ~ is one), and for a line that would break the file format (refused with a
// message naming `field`). Up brings `old` first.
std::optional<std::string> ask_text_line(Console& console, const char* field, const Text& old) {
  std::string a = console.read_answer(old.value_or(""));
  if (const size_t mark = text_end_mark(a); mark != std::string::npos) a.resize(mark);
  if (a.empty()) return std::nullopt;
  if (breaks_record_format(a)) {
    refuse_line(field);
    return std::nullopt;
  }
  return a;
}

// Reads a multi-line text ending with ~, or handed to the builder's editor on
// `field_text`. Nothing when a line would break the file format (refused with
// a message naming `field`), the text is longer than the file's texts may be
// (refused with the reader's message) or the editor gave none (told on
// standard error); an absent text when only ~ was typed. A text that the input cuts off goes into
// `field_text` as far as it was typed (when any of it was, and it keeps the file format), so that
// the editor can keep it, unsaved, and the cut goes on to the editor.
std::optional<Text> ask_multi_text(Console& console, const char* field, Text& field_text) {
  Text t;
  try {
    t = read_multi_string(console, field_text);
  } catch (TextCutOff& cut) {
    if (cut.typed && !breaks_record_format(*cut.typed)) field_text = std::move(cut.typed);
    throw;
  } catch (const TextRefused&) {
    return std::nullopt;
  }
  if (t && breaks_record_format(*t)) {
    refuse_line(field);
    return std::nullopt;
  }
  return t;
}

// A number from lo to hi other than `current`, the old number.
std::optional<int64_t> ask_other_number(Console& console, int64_t lo, int64_t hi, int64_t current,
                                        const std::string& unchanged) {
  std::string a = console.read_answer(std::to_string(current));
  if (a.empty()) {
    std::printf("%s", unchanged.c_str());
    return std::nullopt;
  }
  int64_t v = leading_value(a);
  if ((v == 0 && !zero_typed(a)) || v < lo || v > hi) {
    std::printf("** Illegal input\n");
    return std::nullopt;
  }
  if (v == current) {
    std::printf("%s\n", unchanged.c_str());
    return std::nullopt;
  }
  return v;
}

}  // namespace

std::optional<int64_t> ask_number_in(Console& console, int64_t lo, int64_t hi,
                                     const std::string& old) {
  std::string a = console.read_answer(old);
  int64_t v = leading_value(a);
  if ((v != 0 || zero_typed(a)) && v >= lo && v <= hi) return v;
  return std::nullopt;
}

int32_t ask_menu_number(Console& console) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(leading_value(console.read_answer()), INT32_MIN, INT32_MAX));
}

int32_t ask_menu_number16(Console& console) {
  return std::clamp<int64_t>(leading_value(console.read_answer()), INT16_MIN, INT16_MAX);
}

std::optional<int64_t> EditSession::choose(int64_t lo, int64_t hi, const char* unchanged,
                                           const std::string& old) {
  std::optional<int64_t> v = ask_number_in(console, lo, hi, old);
  if (v)
    changed_ = true;
  else
    std::printf("%s", unchanged);
  return v;
}

void EditSession::other_number(int16_t& field, const char* unchanged) {
  if (std::optional<int64_t> v = ask_other_number(console, -1, INT16_MAX, field, unchanged)) {
    field = static_cast<int16_t>(*v);
    changed_ = true;
  }
}

std::optional<int16_t> EditSession::new_number(const char* kind, int16_t current) {
  std::printf("Current %s Number: #%d\n", kind, current);
  std::printf("New Number (%d):", current);
  std::optional<int64_t> v =
      ask_other_number(console, 0, kMaxNewNumber, current, std::string(kind) + "-Nr Unchanged");
  if (!v) return std::nullopt;
  return static_cast<int16_t>(*v);
}

void EditSession::line(Text& text, const char* field, const char* unchanged) {
  std::optional<std::string> line = ask_text_line(console, field, text);
  if (!line) {
    std::printf("%s", unchanged);
    return;
  }
  text = std::move(*line);
  changed_ = true;
}

void EditSession::line_field(Text& text, const char* label, const char* prompt, const char* field) {
  std::printf("Old %s: %s\n", label, txt(text));
  std::printf("Enter New %s :", prompt);
  line(text, field, "Description unchanged.\n");
}

void EditSession::text(Text& text, const char* field, const char* refused) {
  changed_ = true;  // even when nothing new comes
  std::optional<Text> typed = ask_multi_text(console, field, text);
  if (!typed) {
    std::printf("%s", refused);
    return;
  }
  text = std::move(*typed);
  if (!text) std::printf("Description cleared.\n");
}

void EditSession::text_field(Text& old, const char* label, const char* refused) {
  if (old)
    std::printf("Old %s:\n%s\n", label, old->c_str());
  else
    std::printf("Old %s: <NOT SET>\n", label);
  std::printf("Enter New %s (End with ~):\n", label);
  text(old, label, refused);
}

void EditSession::required_text(Text& text, const char* field) {
  std::optional<Text> typed = ask_multi_text(console, field, text);
  if (typed && *typed) {
    text = std::move(*typed);
    changed_ = true;
  } else {
    std::printf("Description unchanged.\n");
  }
}

void EditSession::bits(const DefList& list, uint32_t& bits, const char* heading,
                       const char* bad_number, int32_t (*read_choice)(Console&)) {
  print_two_columns(list, 1);
  for (;;) {
    std::printf("%s", heading);
    print_flag_names(list, bits);
    std::printf("Enter 0 to quit or the Number to toggle :");
    int32_t n = read_choice(console);
    if (n == 0) return;
    if (n >= 1 && n <= list.max && n <= 32) {
      bits ^= 1u << (n - 1);
      changed_ = true;
    } else {
      std::printf("%s", bad_number);
    }
  }
}
