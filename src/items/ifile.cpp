// The item file: the record reader and writer, the new file, and the store's
// words for items.
#include <cctype>
#include <cstdio>

#include "check/references.h"
#include "iedit.h"
#include "rescue.h"

namespace {

// Fields not set here keep the defaults of obj_data, and the action description stays absent.
obj_data make_default_item() {
  obj_data d;
  d.obj_flags.type_flag = 13;
  d.obj_flags.wear_flags = 1;
  d.obj_flags.weight = 1;
  d.obj_flags.cost = 1;
  d.obj_flags.cost_per_day = 1;
  d.name = "dummy fake";
  d.description = "a dummy fake floats through the database here.";
  d.short_description = "a dummy fake";
  return d;
}

// Reads the # line of a record and the white space after it.
int16_t read_hash_line(FILE* f, ReadFaults& faults) {
  std::getc(f);  // the '#'
  int16_t v = faults.fit<int16_t>(read_file_number(f), "number");
  int c;
  // The line end after the number must go, or fread_string would take it as an empty first line of
  // the name. Blanks that begin the name are lost with it.
  while ((c = std::getc(f)) != EOF && std::isspace(c)) {
  }
  if (c != EOF) std::ungetc(c, f);
  return v;
}

// Reads the next word with the white space around it; gives its first
// character (0 at end of file) and where the word began.
char read_section_word(FILE* f, long& at) {
  int c;
  do c = std::getc(f);
  while (c != EOF && std::isspace(c));
  // The first character is already read, so the word began one before the present position. At end
  // of file this offset means nothing, and the 0 returned tells callers not to use it.
  at = std::ftell(f) - 1;
  if (c == EOF) return 0;
  const char first = static_cast<char>(c);
  // Only the first letter decides the section, so the rest of a longer word is dropped.
  while ((c = std::getc(f)) != EOF && !std::isspace(c)) {
  }
  while (c != EOF && std::isspace(c)) c = std::getc(f);
  // Puts back the first character of what follows, so that the next string or number is read from
  // its start.
  if (c != EOF) std::ungetc(c, f);
  return first;
}

const StoreWords kItemWords = {
    "Do you really want to CREATE/CLONE the item (YES/no)? ",
    "Do you really want to SAVE the changes (YES/no)? ",
    "Do you really want to DELETE the item (yes/NO)? ",
    "Can't open temporary file!!!\n",
    "",
};

}  // namespace

const obj_data ie_defaultitem = make_default_item();

int16_t OpenObjFile() {
  open_world_file(ie_world, [](FILE* f) {
    write_object(f, ie_defaultitem);
    std::fputs("#19999\n$~\n", f);
  });
  // Needs the store already opened, as it works on its index and its file.
  report_duplicate_numbers(ie_world.path.c_str(), ie_world.index, ie_world.top, ie_world.f);
  return 0;
}

// Gives the caller an object of its own, or null when a virtual number is not found. The fields
// carry no labels in the file, so the order of reads here must stay that of write_object.
std::unique_ptr<obj_data> read_object(int nr, RecordNumber by) {
  if (by == RecordNumber::kVirtual) {
    nr = ie_GetRealNumber(static_cast<int16_t>(nr));
    if (nr < 0) return nullptr;
  }
  auto obj = std::make_unique<obj_data>();
  FILE* f = ie_world.f;
  obj_flag_data& fl = obj->obj_flags;
  ReadFaults& faults = obj->faults;
  auto number = [f] { return read_file_number(f); };
  ie_world.seek(nr);
  obj->virt_number = read_hash_line(f, faults);
  obj->name = fread_string(f);
  obj->short_description = fread_string(f);
  obj->description = fread_string(f);
  obj->action_description = fread_string(f);
  // The ranges are what the writer writes back as the same number.
  fl.type_flag = faults.fit<int8_t>(number(), "type", 0);
  fl.extra_flags = faults.fit<uint32_t>(number(), "extra flags");
  fl.wear_flags = faults.fit<uint32_t>(number(), "wear flags");
  for (int32_t& v : fl.value) v = faults.fit<int32_t>(number(), "value");
  fl.weight = faults.fit<uint16_t>(number(), "weight");
  fl.cost = faults.fit<uint32_t>(number(), "cost");
  fl.cost_per_day = faults.fit<uint32_t>(number(), "cost per day");

  long at;
  // One word is read ahead throughout: each part ends by reading the word after it, and the next
  // test looks at that word.
  char word = read_section_word(f, at);
  // Parts are taken in a fixed order: E parts, then A parts, then B. An E after an A is therefore
  // not taken as a description but kept among the unread text.
  while (word == 'E') {
    extra_descr_data e;
    e.keyword = fread_string(f);
    e.description = fread_string(f);
    obj->ex_description.push_back(std::move(e));
    word = read_section_word(f, at);
  }
  // Takes no more A parts than there are slots. With two slots, a third A is still in word after
  // the loop and is kept as unread text.
  for (obj_affected_type& slot : obj->affected) {
    if (word != 'A') break;
    slot.location = faults.fit<int8_t>(number(), "apply location");
    slot.modifier = faults.fit<int16_t>(number(), "apply modifier");
    word = read_section_word(f, at);
  }
  // With ie_affbitvec off, a B part is left in word and kept as unread text, so that a save does
  // not lose it.
  if (ie_affbitvec && word == 'B') {
    fl.bitvector = faults.fit<uint32_t>(number(), "affect bits");
    word = read_section_word(f, at);
  }
  // What stands between the last word read and the next record was not taken.
  if (word) faults.keep_unread(f, at, ie_world.index[static_cast<size_t>(nr) + 1].pos);
  obj->in_room = -1;
  // This is the index at the time of reading; records added or removed before it make it stale, so
  // look the item up again by virt_number before saving.
  obj->item_number = static_cast<int16_t>(nr);
  return obj;
}

// The fresh object also drops the old texts, descriptions and faults. Both places are then set to
// -1, because 0 could be taken for a real index.
void clear_object(obj_data& obj) {
  obj = obj_data{};
  obj.item_number = -1;
  obj.in_room = -1;
}

// Must write what read_object reads, in the same order. A type of -1 goes out as 4294967295 where
// unsigned is 32 bits wide.
void write_object(FILE* f, const obj_data& obj) {
  const obj_flag_data& fl = obj.obj_flags;
  std::fprintf(f, "#%d\n", obj.virt_number);
  fwrite_string(f, obj.name);
  fwrite_string(f, obj.short_description);
  fwrite_string(f, obj.description);
  fwrite_string(f, obj.action_description);
  // The type is a signed byte written as an unsigned number.
  std::fprintf(f, "%u %lu %lu\n", static_cast<unsigned>(static_cast<int>(fl.type_flag)),
               static_cast<unsigned long>(fl.extra_flags),
               static_cast<unsigned long>(fl.wear_flags));
  std::fprintf(f, "%d %d %d %d\n", fl.value[0], fl.value[1], fl.value[2], fl.value[3]);
  std::fprintf(f, "%u %lu %lu\n", static_cast<unsigned>(fl.weight),
               static_cast<unsigned long>(fl.cost), static_cast<unsigned long>(fl.cost_per_day));
  for (const extra_descr_data& e : obj.ex_description) {
    std::fputs("E\n", f);
    fwrite_string(f, e.keyword);
    fwrite_string(f, e.description);
  }
  // Empty slots leave no A part, so filled ones move forward when read back: an apply held only in
  // the second slot returns in the first.
  for (const obj_affected_type& slot : obj.affected)
    if (slot.location != 0) std::fprintf(f, "A\n%d %d\n", slot.location, slot.modifier);
  if (ie_affbitvec && fl.bitvector != 0)
    std::fprintf(f, "B\n%lu\n", static_cast<unsigned long>(fl.bitvector));
  // Goes last because the reader keeps the stretch from the first part it did not take up to the
  // next record; writing it back preserves those parts.
  std::fputs(obj.faults.unread.c_str(), f);
}

// The second argument of string_of counts the record's strings from 0 in file order: name, short
// description, long description.
Text ie_ReadName(int16_t nr) {
  return ie_world.string_of(nr, 0);
}
Text ie_ReadSDesc(int16_t nr) {
  return ie_world.string_of(nr, 1);
}
Text ie_ReadLDesc(int16_t nr) {
  return ie_world.string_of(nr, 2);
}

// A null wobj skips the misfit check and passes 0 as the number; the write function dereferences
// wobj, so it may run only when there is one. The result is 0 whether the change was refused or
// handed to the store, so it tells a caller nothing.
int16_t SaveToIETemp(int nr, int mode, const obj_data* wobj) {
  auto write = [wobj](FILE* f) { write_object(f, *wobj); };
  if (wobj && refuse_misfit("Item", wobj->virt_number, wobj->faults, ie_world, write)) return 0;
  // Declared outside the callback, which holds it by reference, so that it lives until
  // store_change has returned.
  ReferenceWarning warning;
  store_change(ie_world, kItemWords, nr, mode, wobj ? wobj->virt_number : 0, write,
               [nr, &warning] { warning.start(kItems, ie_world.virtual_at(nr)); });
  return 0;
}

// A negative result means the number is not in the index; read_object and ie_EditItem both rely on
// that.
int ie_GetRealNumber(int16_t wint) {
  return ie_world.real_number(wint);
}
