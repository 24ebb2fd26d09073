// Helpers for the item tests: an item file the database works on in this
// process, and the records of an item file as texts.
#pragma once

#include <string>

#include "iedit.h"
#include "world_file_fixture.h"

// The world files an item file is opened among, and the item kind over it.
struct ItemWorld {
  WorldFiles files;
  const KindOf<obj_data> kind = make_item_kind(files.items);
};

// `contents` opened as the item database's file.
class ItemFile : private ItemWorld, public OpenWorldFile {
 public:
  explicit ItemFile(const std::string& contents)
      : OpenWorldFile(files.items, "tobj.obj", "ietemp.obj", contents,
                      [](Console& console, WorldFile& wf) { OpenObjFile(console, wf); }) {}
  WorldFile& file() { return files.items; }
  const KindOf<obj_data>& item_kind() const { return kind; }
};

// A record of the file as the item writer writes it.
inline std::string written(const obj_data& obj) {
  return written_by([&](FILE* f) { write_object(f, obj); });
}

// The record of `file` that begins with "#<virt>\n", up to the next # line.
inline std::string record_of(const std::string& file, int virt) {
  const std::string head = "#" + std::to_string(virt) + "\n";
  size_t at = file.rfind(head, 0) == 0 ? 0 : file.find("\n" + head);
  if (at == std::string::npos) return "";
  if (at != 0) ++at;
  size_t end = file.find("\n#", at);
  return file.substr(at, end + 1 - at);
}

// `file` with the record of `virt` replaced by `record` ("" deletes it).
inline std::string with_record(std::string file, int virt, const std::string& record) {
  const std::string old = record_of(file, virt);
  return file.replace(file.find(old), old.size(), record);
}

// `file` with `record` put in before the record of `before`.
inline std::string inserted(std::string file, int before, const std::string& record) {
  return file.insert(file.find(record_of(file, before)), record);
}

// `text` with the first `from` replaced by `to`.
inline std::string changed(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

// The fixture's item 3001 as a save writes it back: as it stands in the
// file, its extra descriptions in the file's order.
inline const std::string kSaved3001 =
    "#3001\nsword long~\na long sword~\nA long sword lies here.~\n"
    "You swing the long sword.\nIt sings through the air.\n~\n"
    "5 64 8193\n0 3 8 3\n10 100 10\n"
    "E\nrunes~\nThe runes read: strike true.\n~\nE\nblade~\nThe blade is notched.\n~\n"
    "A\n1 2\nA\n18 -1\n";
