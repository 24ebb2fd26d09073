// The prompts every field editor is made of.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "dutil.h"

// Reads an answer: its number when it is one (a non-zero value, or the answer
// begins with the digit 0) and lies in lo..hi, otherwise nothing.
std::optional<int64_t> ask_number_in(int64_t lo, int64_t hi);
// The same for a field of 32 bits, and of 16 bits.
std::optional<int32_t> ask_number();
std::optional<int16_t> ask_number16();
// Reads a menu choice: the leading number, 0 for an answer that is not one.
// A number beyond 32 bits is held at the limit, which no menu offers.
int32_t ask_menu_number();
// The same for menus whose choices are read as 16-bit numbers.
int32_t ask_menu_number16();

// The numbers a new record may take.
constexpr int16_t kMaxNewNumber = 32767;

// Reads a one-line text. Nothing for an empty line, and for a line that would
// break the file format (refused with a message naming `field`); the caller
// then prints its own unchanged message.
std::optional<std::string> ask_text_line(const char* field);
// The one-line text field: reads the new text into `text`; an empty or
// refused line keeps the old one and prints `unchanged`. True when it changed.
bool edit_text_line(Text& text, const char* field, const char* unchanged);
// Reads a multi-line text ending with ~. Nothing when a line would break the
// file format (refused with a message naming `field`); an absent text when
// only ~ was typed.
std::optional<Text> ask_multi_text(const char* field);

// The bit-toggle loop: lists the names once, then shows `heading` and the set
// bits and toggles bit n-1 for an answer n in 1..max until 0. Returns true
// when anything was toggled.
bool toggle_bits(const DefList& list, uint32_t& bits, const char* heading, const char* bad_number,
                 int32_t (*read_choice)() = ask_menu_number);

// The number field of every editor: asks for a new virtual number, printing
// `kind` ("Item", "Mobile", "Room", "Zone") in its messages. Gives the new
// number only when it is a number from 0 to kMaxNewNumber and differs from
// `current`.
std::optional<int16_t> ask_new_number(const char* kind, int16_t current);

// The numbered field menu of a record: shows it, runs the field editor the
// builder picks, shows it again, until 0. Returns the store's save mode.
template <class Record>
int16_t run_field_menu(Record& rec, void (*const editors[])(Record&), int count,
                       void (*show)(const Record&), int32_t (*read_choice)() = ask_menu_number) {
  show(rec);
  for (;;) {
    std::printf("Enter: 0 to quit, 1-%d to edit.\n", count);
    int32_t n = read_choice();
    if (n == 0) return 2;
    if (n >= 1 && n <= count) {
      editors[n - 1](rec);
      show(rec);
    } else {
      std::printf("** Illegal input. Try again!\n");
    }
  }
}
