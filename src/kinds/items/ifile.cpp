// The item file: the record reader and writer, and the new file.
#include <cstdio>
#include <iterator>

#include "iedit.h"
#include "index.h"
#include "kinds.h"
#include "record_reader.h"
#include "text.h"

namespace {

// What is not set here stays zero or absent. The virtual number is therefore 0, and with empty
// apply slots and affect_bits off the template is written without A or B sections.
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

// The next section word of a record, and where it begins.
char section_word(RecordReader& in, long& at) {
  // The place is noted after the white space and before the word, so that text kept from `at`
  // begins with the section letter itself.
  in.skip_space();
  at = in.at();
  return in.word();
}

}  // namespace

const obj_data ie_defaultitem = make_default_item();

int16_t OpenObjFile(Console& console, WorldFile& wf) {
  open_world_file(console, wf, [](FILE* f) {
    // A new file holds the template as record #0, followed by the closing lines.
    write_object(f, ie_defaultitem);
    std::fputs("#19999\n$~\n", f);
  });
  // This needs the index that open_world_file has just filled.
  report_duplicate_numbers(wf.path.c_str(), wf.index, wf.top, wf.f);
  return 0;
}

// Only a virtual number can give null. A real number is used as it comes, so the caller must pass
// one that exists.
std::unique_ptr<obj_data> read_object(const WorldFile& wf, const Settings& settings, int nr,
                                      RecordNumber by) {
  if (by == RecordNumber::kVirtual) {
    nr = wf.real_number(static_cast<int16_t>(nr));
    if (nr < 0) return nullptr;
  }
  namespace F = item_format;
  auto obj = std::make_unique<obj_data>();
  obj_flag_data& fl = obj->obj_flags;
  RecordReader in(wf, nr, obj->faults);
  // Each call reads on from where the last one stopped, so this order is the file's layout.
  // write_object must keep the same order.
  obj->virt_number = in.hash_number();
  obj->name = in.text();
  obj->short_description = in.text();
  obj->description = in.text();
  obj->action_description = in.text();
  fl.type_flag = in.number(F::kType);
  fl.extra_flags = in.number(F::kExtraFlags);
  fl.wear_flags = in.number(F::kWearFlags);
  static_assert(std::size(decltype(fl.value){}) == F::kValues);
  for (int32_t& v : fl.value) v = in.number(F::kValue);
  fl.weight = in.number(F::kWeight);
  fl.cost = in.number(F::kCost);
  fl.cost_per_day = in.number(F::kCostPerDay);

  long at;
  char word = section_word(in, at);
  // Sections are taken in the order E, A, B. In a record with an A and then an E, this loop ends
  // at once, the A fills the first slot, and the E with all that follows is kept as unread text.
  while (word == 'E') {
    extra_descr_data e;
    e.keyword = in.text();
    e.description = in.text();
    obj->ex_description.push_back(std::move(e));
    word = section_word(in, at);
  }
  static_assert(std::size(decltype(obj->affected){}) == F::kApplySlots);
  for (obj_affected_type& slot : obj->affected) {
    if (word != 'A') break;
    slot.location = in.number(F::kApplyLocation);
    slot.modifier = in.number(F::kApplyModifier);
    word = section_word(in, at);
  }
  // The flag follows the setting even when the record has no B section, so that affects added in
  // the editor are written later.
  obj->affect_bits = settings.item_affect_bits;
  if (obj->affect_bits && word == 'B') {
    fl.bitvector = in.number(F::kAffectBits);
    word = section_word(in, at);
  }
  // What stands between the last word read and the next record was not taken.
  if (word) in.keep_unread_from(at);
  obj->in_room = -1;
  obj->item_number = static_cast<int16_t>(nr);
  return obj;
}

// Assigning a fresh record also drops the texts, the read faults and affect_bits. The two -1
// values must come after it, since a fresh record has 0 there.
void clear_object(obj_data& obj) {
  obj = obj_data{};
  obj.item_number = -1;
  obj.in_room = -1;
}

// The output must stay readable by read_object, strings and sections in the same order. A type of
// -1 goes out as 4294967295.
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
  // Empty slots are skipped, so places can shift: with only the second slot filled, one A is
  // written, and the next read puts it in the first slot.
  for (const obj_affected_type& slot : obj.affected)
    if (slot.location != 0) std::fprintf(f, "A\n%d %d\n", slot.location, slot.modifier);
  if (obj.affect_bits && fl.bitvector != 0)
    std::fprintf(f, "B\n%lu\n", static_cast<unsigned long>(fl.bitvector));
  // The unread text goes last because it begins with its own section letter.
  std::fputs(obj.faults.unread.c_str(), f);
}

// The indexes 0, 1 and 2 in these three readers follow the order in which write_object puts the
// strings.
Text ie_ReadName(const WorldFile& wf, int16_t nr) {
  return wf.string_of(nr, 0);
}
Text ie_ReadSDesc(const WorldFile& wf, int16_t nr) {
  return wf.string_of(nr, 1);
}
Text ie_ReadLDesc(const WorldFile& wf, int16_t nr) {
  return wf.string_of(nr, 2);
}
