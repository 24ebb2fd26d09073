// The prompts every field editor is made of, the edit session that notes
// whether one of them changed the record, and the one road from reading a
// record through its field menu to saving it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "dutil.h"
#include "kinds.h"
#include "rescue.h"
#include "store.h"

// Reads an answer: its number when it is one (a non-zero value, or the answer
// begins with the digit 0) and lies in lo..hi, otherwise nothing. On a
// terminal Up brings `old`, the field's old value, first.
std::optional<int64_t> ask_number_in(int64_t lo, int64_t hi, const std::string& old = {});
// Reads a menu choice: the leading number, 0 for an answer that is not one.
// A number beyond 32 bits is held at the limit, which no menu offers.
int32_t ask_menu_number();
// The same for menus whose choices are read as 16-bit numbers.
int32_t ask_menu_number16();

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
            int32_t (*read_choice)() = ask_menu_number);

 private:
  bool changed_ = false;
};

// A record's numbered field menu: its field editors in menu order, its
// display and how it reads a choice.
template <class Record>
struct FieldMenu {
  void (*const* editors)(EditSession&, Record&);
  int count;
  void (*show)(const Record&);
  int32_t (*read_choice)();
};

// Shows the record, runs the field editor the builder picks, shows it again,
// until 0. Returns the store's save mode.
template <class Record>
StoreMode run_field_menu(EditSession& session, Record& rec, const FieldMenu<Record>& menu) {
  menu.show(rec);
  for (;;) {
    std::printf("Enter: 0 to quit, 1-%d to edit.\n", menu.count);
    int32_t n = menu.read_choice();
    if (n == 0) return kStoreSave;
    if (n >= 1 && n <= menu.count) {
      menu.editors[n - 1](session, rec);
      menu.show(rec);
    } else {
      std::printf("** Illegal input. Try again!\n");
    }
  }
}

// What the edit command of a kind needs besides its descriptor.
template <class Record>
struct RecordEditing {
  const KindOf<Record>& kind;  // its world file, noun, reader and store
  bool tells_read_faults;      // the zone header editor leaves them to the save
  FieldMenu<Record> menu;
  // Saves at real number `nr`, -1 when the file holds no record of that
  // number; null: the kind's store does.
  void (*store)(int nr, StoreMode mode, const Record& rec) = nullptr;
  // Keeps a changed record that is not to be saved (see edit_record); null:
  // a rescue file does.
  void (*keep)(const Record& rec) = nullptr;
  // Runs once the kind's store has written the changed record, with the
  // record as the editor read it (null: nothing more).
  void (*saved)(const Record& as_read, const Record& written) = nullptr;
};

// Tells on standard error, as an editor opens, that the world file may not
// be written, so that the builder learns before the work that its changes
// will go to a rescue file.
void tell_if_not_writable(const WorldFile& wf);
// Tells on standard error that the input ended inside a text of the record.
void tell_text_cut_off(const char* noun, int16_t virt);

// The edit command: reads the record at real number `nr` as its editor
// saves it, runs its field menu and saves it when a field editor changed it.
template <class Record>
void edit_record(const RecordEditing<Record>& editing, int nr) {
  const KindOf<Record>& kind = editing.kind;
  std::unique_ptr<Record> rec =
      (kind.ops.read_whole ? kind.ops.read_whole : kind.ops.read)(nr, RecordNumber::kReal);
  if (editing.tells_read_faults)
    tell_read_faults(kind.noun, rec->virt_number, rec->faults, kind.world.f);
  tell_if_not_writable(kind.world);
  // What the builder changed is kept, unsaved, when the session ends without
  // the builder (a signal, a lost standard output) or the input ends inside
  // a text: nobody confirmed it, and nothing typed may be lost.
  const std::string as_read = kind.text(*rec);
  auto keep_unsaved = [&] {
    std::string now = kind.text(*rec);
    if (now == as_read) return;
    if (editing.keep)
      editing.keep(*rec);
    else
      write_rescue(kind.world, now);
  };
  std::optional<Record> read_as = editing.saved ? std::optional<Record>(*rec) : std::nullopt;
  bool written = false;
  EditSession session;
  try {
    StoreMode mode = run_field_menu(session, *rec, editing.menu);
    if (!session.changed()) return;
    // A clone made through the number field may stand before the record now.
    const int at = kind.world.real_number(rec->virt_number);
    if (editing.store)
      editing.store(at, mode, *rec);
    else
      written = kind.save(at, mode, rec.get());
  } catch (const TextCutOff&) {
    // A signal or a lost output cuts a text too; the command loop then ends.
    if (!session_ending()) tell_text_cut_off(kind.noun, rec->virt_number);
    keep_unsaved();
  } catch (const InputInterrupted&) {
    // A Ctrl-C alone abandons the editor with its changes, as the builder asked.
    if (session_ending()) keep_unsaved();
    throw;
  }
  // Past the rescue above: the record is in its file, and nothing of it is
  // lost when what follows is interrupted.
  if (written && editing.saved) editing.saved(*read_as, *rec);
}
