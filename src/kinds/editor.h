// The one road from reading a record through its field menu to saving it,
// over the edit session's prompts.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "console.h"
#include "editsession.h"
#include "index.h"
#include "kinds.h"
#include "record_reader.h"
#include "rescue.h"
#include "store.h"
#include "textends.h"

// The edit session of one record, with what its field editors read of the
// session besides the record.
class RecordEditSession : public EditSession {
 public:
  RecordEditSession(const KindContext& context, std::function<void(int16_t virt)> clone_to)
      : EditSession(context.console), context(context), clone_to(std::move(clone_to)) {}
  const KindContext& context;
  // Copies the record being edited to number `virt`, after the kind's
  // question (the number field's clone).
  const std::function<void(int16_t virt)> clone_to;
};

// A record's numbered field menu: its field editors in menu order, its
// display and how it reads a choice.
template <class Record>
struct FieldMenu {
  void (*const* editors)(RecordEditSession&, Record&);
  int count;
  void (*show)(const KindContext&, const Record&);
  int32_t (*read_choice)(Console&);
};

// Shows the record, runs the field editor the builder picks, shows it again,
// until 0. Returns the store's save mode.
template <class Record>
StoreMode run_field_menu(RecordEditSession& session, Record& rec, const FieldMenu<Record>& menu) {
  menu.show(session.context, rec);
  for (;;) {
    std::printf("Enter: 0 to quit, 1-%d to edit.\n", menu.count);
    int32_t n = menu.read_choice(session.console);
    if (n == 0) return kStoreSave;
    if (n >= 1 && n <= menu.count) {
      menu.editors[n - 1](session, rec);
      menu.show(session.context, rec);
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
  std::function<void(Console& console, int nr, StoreMode mode, const Record& rec)> store = nullptr;
  // Keeps a changed record that is not to be saved (see edit_record); null:
  // a rescue file does.
  std::function<void(Console& console, const Record& rec)> keep = nullptr;
  // Runs once the kind's store has written the changed record, with the
  // record as the editor read it (null: nothing more).
  void (*saved)(Console& console, const KindOf<Record>& kind, const Record& as_read,
                const Record& written) = nullptr;
  // Reads record `nr` (real) for editing; null: as the kind's read_whole, or
  // else its read, does.
  std::function<std::unique_ptr<Record>(int nr)> read = nullptr;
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
void edit_record(const RecordEditing<Record>& editing, const KindContext& context, int nr) {
  const KindOf<Record>& kind = editing.kind;
  std::unique_ptr<Record> rec = editing.read
                                    ? editing.read(nr)
                                    : (kind.ops.read_whole ? kind.ops.read_whole : kind.ops.read)(
                                          kind.world, context.settings, nr, RecordNumber::kReal);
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
      editing.keep(context.console, *rec);
    else
      write_rescue(kind.world, now, context.console.rescue_naming());
  };
  std::optional<Record> read_as = editing.saved ? std::optional<Record>(*rec) : std::nullopt;
  bool written = false;
  RecordEditSession session(context, [&kind, &rec, &context](int16_t virt) {
    kind.clone_from(context.console, *rec, virt);
  });
  try {
    StoreMode mode = run_field_menu(session, *rec, editing.menu);
    if (!session.changed()) return;
    // A clone made through the number field may stand before the record now.
    const int at = kind.world.real_number(rec->virt_number);
    if (editing.store)
      editing.store(context.console, at, mode, *rec);
    else
      written = kind.save(context.console, at, mode, rec.get());
  } catch (const TextCutOff&) {
    // A signal or a lost output cuts a text too; the command loop then ends.
    if (!context.console.session_ending()) tell_text_cut_off(kind.noun, rec->virt_number);
    keep_unsaved();
  } catch (const InputInterrupted&) {
    // A Ctrl-C alone abandons the editor with its changes, as the builder asked.
    if (context.console.session_ending()) keep_unsaved();
    throw;
  }
  // Past the rescue above: the record is in its file, and nothing of it is
  // lost when what follows is interrupted.
  if (written && editing.saved) editing.saved(context.console, kind, *read_as, *rec);
}
