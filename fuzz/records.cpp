// The record reader of each kind on arbitrary world-file bytes, followed by
// the record store saving every record just as it was read (the first byte
// picks the kind and the AffBitVector option).
//
// Properties, after every save: the file indexes exactly as the store's
// index says, and every other record stands byte for byte as before. Saved
// again and again, the record settles: a save may put it into the writer's
// layout and drop what the reader takes as empty (an apply slot of location
// 0, say, which lets what follows be read the next time), but in the end it
// comes back to what it was before. A save the store refuses leaves the file
// as it was.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "harness.h"
#include "iedit.h"
#include "index.h"
#include "kinds.h"
#include "medit.h"
#include "redit.h"
#include "zedit.h"

namespace {

const char* const kFileNames[kKinds] = {"tobj.obj", "tmob.mob", "twld.wld", "tzon.zon"};

void check_index_matches(const WorldFile& wf) {
  FILE* f = std::fopen(wf.path.c_str(), "r");
  FUZZ_CHECK(f);
  std::vector<index_data> fresh;
  int16_t top = 0;
  FUZZ_CHECK(completes([&] { fresh = generate_indices(f, &top); }));
  std::fclose(f);
  FUZZ_CHECK(top == wf.top);
  FUZZ_CHECK(fresh.size() == wf.index.size());
  for (size_t i = 0; i < fresh.size(); ++i) {
    FUZZ_CHECK(fresh[i].virtual_ == wf.index[i].virtual_);
    FUZZ_CHECK(fresh[i].pos == wf.index[i].pos);
    FUZZ_CHECK(fresh[i].cpos == wf.index[i].cpos);
  }
}

// Saves record `nr` as read; false when the program ended on the way.
bool save_once(Console& console, const RecordKind& kind, const Settings& settings, int nr) {
  WorldFile& wf = kind.world;
  const std::string before = read_file(wf.path);
  const size_t head = static_cast<size_t>(wf.index[nr].pos);
  const size_t tail = static_cast<size_t>(wf.index[nr + 1].pos);
  if (!completes([&] { kind.resave(console, settings, nr); })) return false;
  const std::string after = read_file(wf.path);
  check_index_matches(wf);
  FUZZ_CHECK(after.compare(0, head, before, 0, head) == 0);
  const size_t new_tail = static_cast<size_t>(wf.index[nr + 1].pos);
  FUZZ_CHECK(after.compare(new_tail, std::string::npos, before, tail) == 0);
  return true;
}

// Saves record `nr` until it settles; false when the program ended on the way.
// A save that does not settle it has taken one more section of those kept as
// they stood into the record, so it settles within about as many saves as it
// has lines.
bool saves_settle(Console& console, const RecordKind& kind, const Settings& settings, int nr) {
  const WorldFile& wf = kind.world;
  const std::string file = read_file(wf.path);
  const auto record =
      std::string_view(file).substr(static_cast<size_t>(wf.index[nr].pos),
                                    static_cast<size_t>(wf.index[nr + 1].pos - wf.index[nr].pos));
  const size_t bound = 4 + static_cast<size_t>(std::count(record.begin(), record.end(), '\n'));
  std::vector<std::string> saved;  // the file after each save
  while (saved.size() < bound) {
    if (!save_once(console, kind, settings, nr)) return false;
    saved.push_back(read_file(wf.path));
    if (saved.size() >= 3 && saved.back() == saved[saved.size() - 3]) return true;
  }
  fuzz_failed("the record settles", __FILE__, __LINE__);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  silence_stdout();
  // Every question is answered by the end of input: YES to a save.
  if (!std::freopen("/dev/null", "r", stdin)) fuzz_failed("/dev/null", __FILE__, __LINE__);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  WorldFiles files;
  const KindOf<obj_data> items = make_item_kind(files.items);
  const KindOf<mob_data> mobiles = make_mobile_kind(files.mobiles);
  const KindOf<room_data> rooms = make_room_kind(files.rooms, {});
  const KindOf<zone_data> zones = make_zone_kind(files.zones, nullptr);
  const RecordKind* const kinds[kKinds] = {&items, &mobiles, &rooms, &zones};
  const int k = data[0] % kKinds;
  const RecordKind& kind = *kinds[k];
  Settings settings;
  settings.item_affect_bits = (data[0] >> 2) & 1;
  WorldFile& wf = kind.world;
  wf.path = scratch_dir() + "/" + kFileNames[k];
  wf.temp_path = wf.path + ".tmp";
  write_file(wf.path, {reinterpret_cast<const char*>(data + 1), size - 1});
  Console console;
  if (completes([&] { open_world_file(console, wf, nullptr); })) {
    for (int nr = 0; nr <= wf.top; ++nr)
      if (!saves_settle(console, kind, settings, nr)) break;
  }
  wf.close();
  return 0;
}
