// The prompts every field editor is made of, and the edit session that notes
// whether one of them changed the record.
#pragma once

#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "deflist.h"
#include "text.h"

class Console;

// Reads an answer: its number when it is one (a non-zero value, or the answer
// begins with the digit 0) and lies in lo..hi, otherwise nothing. On a
// terminal Up brings `old`, the field's old value, first.
std::optional<int64_t> ask_number_in(Console& console, int64_t lo, int64_t hi,
                                     const std::string& old = {});
// Reads a menu choice: the leading number, 0 for an answer that is not one.
// A number beyond 32 bits is held at the limit, which no menu offers.
int32_t ask_menu_number(Console& console);
// The same for menus whose choices are read as 16-bit numbers.
int32_t ask_menu_number16(Console& console);

// The numbers a new record may take.
constexpr int16_t kMaxNewNumber = 32767;

// How a number field shows its old value: as the field holds it, or as the
// unsigned number of the same bits (the file writes some signed fields so).
enum class Shown { as_stored, as_unsigned };

template <class T>
std::string shown_number(T field, Shown shown) {
  return shown == Shown::as_unsigned ? std::to_string(static_cast<std::make_unsigned_t<T>>(field))
                                     : std::to_string(field);
}

// One run of a record's field menu. The field editors read their answers
// through its prompts, which note a new value themselves, so that the record
// is offered for saving exactly when a field took one. An answer that is
// refused or leaves the field as it is prints the field's "unchanged" words.
class EditSession {
 public:
  explicit EditSession(Console& console) : console(console) {}
  // Where the answers are read.
  Console& console;

  bool changed() const { return changed_; }
  // For the editors whose change is not one prompt's answer.
  void note_change() { changed_ = true; }

  // A number in lo..hi, such as the number of an entry of a list; Up brings
  // `old` first.
  std::optional<int64_t> choose(int64_t lo, int64_t hi, const char* unchanged,
                                const std::string& old = {});
  // The same, stored in `field`, whose old value Up brings as `shown`.
  template <class T>
  void number(T& field, const char* unchanged, int64_t lo = std::numeric_limits<T>::min(),
              int64_t hi = std::numeric_limits<T>::max(), Shown shown = Shown::as_stored) {
    if (std::optional<int64_t> v = choose(lo, hi, unchanged, shown_number(field, shown)))
      field = static_cast<T>(static_cast<uint64_t>(*v));
  }
  // The plain number field: "Old <label>: <value>", "Enter new <label>: ".
  template <class T>
  void number_field(const char* label, T& field, const char* unchanged,
                    int64_t lo = std::numeric_limits<T>::min(),
                    int64_t hi = std::numeric_limits<T>::max(), Shown shown = Shown::as_stored) {
    std::printf("Old %s: %s\n", label, shown_number(field, shown).c_str());
    std::printf("Enter new %s: ", label);
    number(field, unchanged, lo, hi, shown);
  }
  // A number from -1 to 32767 that names another record (an exit's target
  // room, its key): nothing new for an empty answer, an illegal one or the
  // old number.
  void other_number(int16_t& field, const char* unchanged);
  // The record's own number: asks for a new one, naming `kind` ("Item",
  // "Mobile", "Room", "Zone") in its messages. Gives it only when it is a
  // number from 0 to kMaxNewNumber other than `current`. The record itself
  // stays as it is: the new number is for a clone.
  std::optional<int16_t> new_number(const char* kind, int16_t current);

  // A one-line text, ending at a last ~ (and the white space after it) as a
  // line of a multi-line text does. An empty answer keeps the old one, and so
  // does a line that would break the file format, refused with a message
  // naming `field`.
  void line(Text& text, const char* field, const char* unchanged);
  // The one-line field "Old <label>: <text>", "Enter New <prompt> :"; its
  // unchanged words are "Description unchanged.".
  void line_field(Text& text, const char* label, const char* prompt, const char* field);
  // A multi-line text ending with ~ that may be cleared (only ~ typed). Read
  // at all, it counts as a change; a refused line keeps the old text and
  // prints `refused`.
  void text(Text& text, const char* field, const char* refused);
  // The multi-line field "Old <label>:" with its text (or "<NOT SET>"),
  // "Enter New <label> (End with ~):", read as `text` does.
  void text_field(Text& text, const char* label, const char* refused);
  // A multi-line text that may not be cleared: only ~ typed keeps the old one.
  void required_text(Text& text, const char* field);

  // The bit-toggle loop: lists the names once, then shows `heading` and the
  // set bits and toggles bit n-1 for an answer n in 1..max until 0.
  void bits(const DefList& list, uint32_t& bits, const char* heading, const char* bad_number,
            int32_t (*read_choice)(Console&) = ask_menu_number);

 private:
  bool changed_ = false;
};
