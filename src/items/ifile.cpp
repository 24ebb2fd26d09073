// The item file: the record reader and writer, the new file, and the store's
// words for items.
#include <cctype>
#include <cstdio>

#include "check/references.h"
#include "iedit.h"

namespace {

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

// Each number is read with the white space around it; one that does not
// parse leaves the zero the record started with.
int scan_int(FILE* f) {
  int v = 0;
  return std::fscanf(f, " %d ", &v) == 1 ? v : 0;
}

uint32_t scan_ulong(FILE* f) {
  unsigned long v = 0;
  return std::fscanf(f, " %lu ", &v) == 1 ? static_cast<uint32_t>(v) : 0;
}

// Reads the # line of a record and the white space after it.
int16_t read_hash_line(FILE* f) {
  int v = 0;
  if (std::fscanf(f, "#%d\n", &v) != 1) v = 0;
  return static_cast<int16_t>(v);
}

// Reads the next word with the white space around it; gives its first
// character (0 at end of file) and where the word began.
char read_section_word(FILE* f, long& at) {
  int c;
  do c = std::getc(f);
  while (c != EOF && std::isspace(c));
  at = std::ftell(f) - 1;
  if (c == EOF) return 0;
  const char first = static_cast<char>(c);
  while ((c = std::getc(f)) != EOF && !std::isspace(c)) {
  }
  while (c != EOF && std::isspace(c)) c = std::getc(f);
  if (c != EOF) std::ungetc(c, f);
  return first;
}

// The bytes of the file from `from` up to `to`.
std::string read_span(FILE* f, long from, long to) {
  std::string s(static_cast<size_t>(to - from), '\0');
  std::fseek(f, from, SEEK_SET);
  s.resize(std::fread(s.data(), 1, s.size(), f));
  return s;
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
  return 0;
}

std::unique_ptr<obj_data> read_object(int nr, int type) {
  if (type == 1) {
    nr = ie_GetRealNumber(static_cast<int16_t>(nr));
    if (nr < 0) return nullptr;
  }
  auto obj = std::make_unique<obj_data>();
  FILE* f = ie_world.f;
  obj_flag_data& fl = obj->obj_flags;
  ie_world.seek(nr);
  obj->virt_number = read_hash_line(f);
  obj->name = fread_string(f);
  obj->short_description = fread_string(f);
  obj->description = fread_string(f);
  obj->action_description = fread_string(f);
  fl.type_flag = static_cast<int8_t>(scan_int(f));
  fl.extra_flags = scan_ulong(f);
  fl.wear_flags = scan_ulong(f);
  for (int16_t& v : fl.value) v = static_cast<int16_t>(scan_int(f));
  fl.weight = static_cast<uint16_t>(scan_int(f));
  fl.cost = scan_ulong(f);
  fl.cost_per_day = scan_ulong(f);

  long at;
  char word = read_section_word(f, at);
  while (word == 'E') {
    extra_descr_data e;
    e.keyword = fread_string(f);
    e.description = fread_string(f);
    // Each one goes to the head of the list, so the list is the file reversed.
    obj->ex_description.insert(obj->ex_description.begin(), std::move(e));
    word = read_section_word(f, at);
  }
  for (obj_affected_type& slot : obj->affected) {
    if (word != 'A') break;
    slot.location = static_cast<int8_t>(scan_int(f));
    slot.modifier = static_cast<int16_t>(scan_int(f));
    word = read_section_word(f, at);
  }
  if (ie_affbitvec && word == 'B') {
    fl.bitvector = scan_ulong(f);
    word = read_section_word(f, at);
  }
  // What stands between the last word read and the next record was not taken.
  // It is kept unless writing it at a line start would make a record boundary.
  const long end = ie_world.index[static_cast<size_t>(nr) + 1].pos;
  if (word && at < end) {
    std::string rest = read_span(f, at, end);
    if (!breaks_record_format(rest)) obj->unread_sections = std::move(rest);
  }
  obj->in_room = -1;
  obj->item_number = static_cast<int16_t>(nr);
  return obj;
}

void clear_object(obj_data& obj) {
  obj = obj_data{};
  obj.item_number = -1;
  obj.in_room = -1;
}

void free_obj(std::unique_ptr<obj_data>) {}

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
  for (const obj_affected_type& slot : obj.affected)
    if (slot.location != 0) std::fprintf(f, "A\n%d %d\n", slot.location, slot.modifier);
  if (ie_affbitvec && fl.bitvector != 0)
    std::fprintf(f, "B\n%lu\n", static_cast<unsigned long>(fl.bitvector));
  std::fwrite(obj.unread_sections.data(), 1, obj.unread_sections.size(), f);
}

Text ie_ReadName(int16_t nr) {
  return ie_world.string_of(nr, 0);
}
Text ie_ReadSDesc(int16_t nr) {
  return ie_world.string_of(nr, 1);
}
Text ie_ReadLDesc(int16_t nr) {
  return ie_world.string_of(nr, 2);
}

int16_t SaveToIETemp(int nr, int mode, const obj_data* wobj) {
  ReferenceWarning warning;
  store_change(
      ie_world, kItemWords, nr, mode, wobj ? wobj->virt_number : 0,
      [wobj](FILE* f) { write_object(f, *wobj); },
      [nr, &warning] { warning.start(kItems, ie_world.virtual_at(nr)); });
  return 0;
}

int ie_GetRealNumber(int16_t wint) {
  return ie_world.real_number(wint);
}
