// The record store on a real item file: after every change the index it
// keeps must be the index a fresh scan of the file gives.
#include "store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>
#include <vector>

#include "console.h"
#include "iedit.h"
#include "index.h"
#include "item_files.h"
#include "kinds.h"
#include "session.h"
#include "strext.h"
#include "text.h"

namespace store_test {

namespace {

// Lines before the first record and after the $ line belong to no record.
const std::string kHead = "* the items of the test world\n";
const std::string kEnd = "#19999\n$~\nnotes after the end\n";

obj_data item(int16_t virt, const std::string& name) {
  obj_data o = ie_defaultitem;
  o.virt_number = virt;
  o.name = name;
  o.short_description = "a " + name;
  return o;
}

std::string file_of(const std::vector<int>& virts, const std::map<int, std::string>& names = {}) {
  std::string s = kHead;
  for (int v : virts) {
    auto named = names.find(v);
    s += written(item(static_cast<int16_t>(v), named != names.end() ? named->second : "thing"));
  }
  return s + kEnd;
}

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

using Entry = std::tuple<int16_t, int32_t, int32_t>;

std::vector<Entry> entries(const std::vector<index_data>& index) {
  std::vector<Entry> e;
  for (const index_data& i : index) e.emplace_back(i.virtual_, i.pos, i.cpos);
  return e;
}

// Indexes the world file afresh and compares with what the store holds.
void expect_index_matches_file(const WorldFile& wf) {
  FILE* f = std::fopen(wf.path.c_str(), "r");
  ASSERT_NE(f, nullptr);
  int16_t top;
  std::vector<index_data> fresh = generate_indices(f, &top);
  std::fclose(f);
  EXPECT_EQ(entries(wf.index), entries(fresh));
  EXPECT_EQ(wf.top, top);
}

std::vector<int> record_numbers(const WorldFile& wf) {
  std::vector<int> v;
  for (int nr = 0; nr <= wf.top; ++nr) v.push_back(wf.virtual_at(nr));
  return v;
}

enum Op { kCreate, kSave, kDelete };

struct StoreCase {
  const char* name;
  std::vector<int> before;
  Op op;
  int16_t virt;          // the number created, saved or deleted
  std::string new_name;  // what a save writes
  std::vector<int> after;
};

void apply(ItemFile& f, const StoreCase& c) {
  switch (c.op) {
    case kCreate: {
      obj_data o = item(c.virt, "thing");
      f.item_kind().save(f.console, f.file().insertion_position(c.virt), kStoreCreate, &o);
      break;
    }
    case kSave: {
      std::unique_ptr<obj_data> o =
          read_object(f.file(), Settings(), f.file().real_number(c.virt), RecordNumber::kReal);
      o->name = c.new_name;
      o->short_description = "a " + c.new_name;
      f.item_kind().save(f.console, f.file().real_number(c.virt), kStoreSave, o.get());
      break;
    }
    case kDelete:
      f.item_kind().save(f.console, f.file().real_number(c.virt), kStoreDelete, nullptr);
      break;
  }
}

TEST(Store, IndexFollowsEveryChange) {
  const std::string longer = "thing with a much longer name";
  const StoreCase cases[] = {
      {"create between", {10, 20, 30}, kCreate, 25, "", {10, 20, 25, 30}},
      {"create first", {10, 20, 30}, kCreate, 5, "", {5, 10, 20, 30}},
      {"create last", {10, 20, 30}, kCreate, 40, "", {10, 20, 30, 40}},
      {"create into an empty file", {}, kCreate, 7, "", {7}},
      {"save first longer", {10, 20, 30}, kSave, 10, longer, {10, 20, 30}},
      {"save first shorter", {10, 20, 30}, kSave, 10, "t", {10, 20, 30}},
      {"save middle longer", {10, 20, 30}, kSave, 20, longer, {10, 20, 30}},
      {"save last shorter", {10, 20, 30}, kSave, 30, "t", {10, 20, 30}},
      {"delete middle", {10, 20, 30}, kDelete, 20, "", {10, 30}},
      {"delete first", {10, 20, 30}, kDelete, 10, "", {20, 30}},
      {"delete last", {10, 20, 30}, kDelete, 30, "", {10, 20}},
      {"delete the only record", {10}, kDelete, 10, "", {}},
  };
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    ItemFile f(file_of(c.before));
    f.answer(c.op == kDelete ? "y\n" : "\n");
    apply(f, c);
    std::map<int, std::string> names;
    if (c.op == kSave) names[c.virt] = c.new_name;
    EXPECT_EQ(f.contents(), file_of(c.after, names));
    EXPECT_EQ(record_numbers(f.file()), c.after);
    expect_index_matches_file(f.file());
  }
}

// Bytes and characters differ (a line end of two bytes read as one): each
// position moves by its own measure of the old record.
TEST(Store, ShiftsTheIndexByTheNewLengthLessTheOld) {
  const std::vector<index_data> index = {{1, 0, 0}, {2, 10, 9}, {3, 25, 23}, {19999, 40, 37}};
  struct Case {
    const char* what;
    int nr;
    StoreMode mode;
    int16_t virt;
    int32_t length;
    std::vector<Entry> expected;
  };
  const Case cases[] = {
      {"a longer record",
       1,
       kStoreSave,
       2,
       20,
       {{1, 0, 0}, {2, 10, 9}, {3, 30, 29}, {19999, 45, 43}}},
      {"a shorter record",
       2,
       kStoreSave,
       3,
       5,
       {{1, 0, 0}, {2, 10, 9}, {3, 25, 23}, {19999, 30, 28}}},
      {"a deletion", 1, kStoreDelete, 0, 0, {{1, 0, 0}, {3, 10, 9}, {19999, 25, 23}}},
      {"an insertion first",
       0,
       kStoreCreate,
       0,
       8,
       {{0, 0, 0}, {1, 8, 8}, {2, 18, 17}, {3, 33, 31}, {19999, 48, 45}}},
      {"an insertion before the end marker",
       3,
       kStoreCreate,
       5,
       7,
       {{1, 0, 0}, {2, 10, 9}, {3, 25, 23}, {5, 40, 37}, {19999, 47, 44}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(entries(shifted_index(index, c.nr, c.mode, c.virt, c.length)), c.expected) << c.what;
}

TEST(Store, ChangesInARowKeepTheIndex) {
  // Each change must start from the index the one before left.
  ItemFile f(file_of({10, 20, 30}));
  f.answer("y\n\n\n");
  f.item_kind().save(f.console, 1, kStoreDelete, nullptr);
  obj_data o = item(15, "thing");
  f.item_kind().save(f.console, f.file().insertion_position(15), kStoreCreate, &o);
  o = item(30, "renamed thing");
  f.item_kind().save(f.console, f.file().real_number(30), kStoreSave, &o);
  EXPECT_EQ(f.contents(), file_of({10, 15, 30}, {{30, "renamed thing"}}));
  expect_index_matches_file(f.file());
}

TEST(WorldFile, ReadsRecordsInAnyOrder) {
  // Long records put some records more than a read buffer (64 KiB) apart;
  // reading goes on ahead, goes back, stays and jumps far ahead.
  std::string s = kHead;
  const int kCount = 40;
  for (int v = 0; v < kCount; ++v) {
    obj_data o = item(static_cast<int16_t>(v), "thing" + std::to_string(v));
    if (v % 4 == 1) o.action_description = std::string(4000, 'x');
    s += written(o);
  }
  ItemFile f(s + kEnd);
  const int order[] = {0, 1, 2, 39, 3, 3, 2, 38, 4, 5, 0, 36, 37, 39};
  for (int nr : order)
    EXPECT_EQ(f.file().first_string(nr), Text("thing" + std::to_string(nr))) << nr;
  for (int nr : order)
    EXPECT_EQ(read_object(f.file(), Settings(), nr, RecordNumber::kReal)->name,
              Text("thing" + std::to_string(nr)))
        << nr;
}

// A closed world file takes its index with it, so that nothing reads a
// record through a file that is gone (the game's view asks every kind).
TEST(WorldFile, AClosedFileHoldsNoRecord) {
  ItemFile f(kHead + written(item(10, "thing")) + kEnd);
  ASSERT_EQ(f.file().real_number(10), 0);
  f.file().close();
  EXPECT_EQ(f.file().real_number(10), -1);
  EXPECT_EQ(f.file().real_number(10), -1);
}

TEST(WorldFile, FirstStringAfterAnyHashLine) {
  // The # line is read over as "#%d\n" reads it, and the rest of the line
  // dropped when that does not match; fscanf itself tells what is expected.
  const char* heads[] = {"#12\n",       "#12  \n\n  ", "# \t-7\n", "#+3x\n", "#\n",
                         "#\n\nname\n", "#-\nname\n",  "#x1\n",    "12\n",   "#99"};
  for (const char* head : heads) {
    const std::string file = std::string(head) + "first~\nsecond~\n#5\n$~\n";
    FILE* expected = std::tmpfile();
    std::fputs(file.c_str(), expected);
    std::rewind(expected);
    int virt;
    if (std::fscanf(expected, "#%d\n", &virt) != 1) {
      int c;
      while ((c = std::getc(expected)) != EOF && c != '\n') {
      }
    }
    const Text want = fread_string(expected);
    std::fclose(expected);

    WorldFile wf("", "");
    wf.f = std::tmpfile();
    std::fputs(file.c_str(), wf.f);
    wf.index = {{0, 0, 0}, {5, 0, 0}};
    wf.top = 0;
    EXPECT_EQ(wf.first_string(0), want) << head;
    wf.close();
  }
}

TEST(WorldFile, ListsNameByNameAsSingleReadsDo) {
  // A list reads names from blocks of the file and prints its lines a block
  // at a time; every record must give the name a single read of it gives,
  // and the line printf gives: names that run into the next record, odd #
  // lines, a record larger than a block, records across block ends.
  std::string s = kHead;
  for (int v = 0; v < 300; ++v)
    s += written(item(static_cast<int16_t>(v), "thing" + std::to_string(v)));
  s += "#300\nno end mark\n";
  s += "#301\nthe next~\nb~\n";
  s += "#302\n\n#303\nhash gone~\n";
  s += "#+\nsign only~\n#304x\nx~\n";
  s += "#305\nline one\nthing two~\n";
  // Every width the number takes: signs, fewer and more than four digits.
  for (int v : {-32768, -123, -5, 0, 7, 12345, 32767})
    s += "#" + std::to_string(v) + "\nnumbered thing~\n";
  obj_data big = item(306, "big thing");
  big.action_description = std::string(3000, 'x');
  for (int i = 0; i < 30; ++i)
    big.ex_description.push_back({Text("k"), Text(std::string(3000, 'y'))});
  s += written(big);
  for (int v = 307; v < 1500; ++v)  // more lines than one printed block
    s += written(item(static_cast<int16_t>(v), "thing" + std::to_string(v)));
  ItemFile f(s + kEnd);
  for (const char* pattern : {"*", "th*", "two", "none"}) {
    std::string want = "Obj-Nr  Name\n-------------------------\n";
    std::vector<int> matches;
    for (int nr = 0; nr <= f.file().top; ++nr) {
      Text name = f.file().first_string(nr);
      if (!name || !name_list_matches(pattern, *name)) continue;
      matches.push_back(nr);
      char num[16];
      std::snprintf(num, sizeof num, "[%4.4d] ", f.file().virtual_at(nr));
      want += num + *name + "\n";
    }
    testing::internal::CaptureStdout();
    f.file().list_matches("Obj-Nr  Name", pattern);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), want) << pattern;
    // The first, a middle, the last and one past the last match.
    for (size_t n : {size_t{1}, matches.size() / 2 + 1, matches.size(), matches.size() + 1}) {
      if (n == 0) continue;
      EXPECT_EQ(f.file().find_nth(static_cast<int>(n), pattern),
                n <= matches.size() ? matches[n - 1] : -1);
    }
  }
}

TEST(Store, RefusedQuestionChangesNothing) {
  const struct {
    Op op;
    int16_t virt;  // a free number to create, a record to save or delete
    const char* answer;
    const char* prompt;
  } cases[] = {
      {kCreate, 15, "n\n", "Do you really want to CREATE/CLONE the item (YES/no)? "},
      {kSave, 20, "NO\n", "Do you really want to SAVE the changes (YES/no)? "},
      {kDelete, 20, "\n", "Do you really want to DELETE the item (yes/NO)? "},
  };
  for (const auto& c : cases) {
    ItemFile f(file_of({10, 20}));
    const std::vector<Entry> before = entries(f.file().index);
    f.answer(c.answer);
    testing::internal::CaptureStdout();
    apply(f, {"", {}, c.op, c.virt, "other", {}});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(c.prompt) + "Not Done.\n");
    EXPECT_EQ(f.contents(), file_of({10, 20}));
    EXPECT_EQ(entries(f.file().index), before);
  }
}

TEST(Store, FailingScratchFileLeavesTheWorldFile) {
  // A scratch file that cannot be created, and one whose writes fail.
  const struct {
    const char* temp;
    const char* input;
    const char* shown;
  } cases[] = {
      {"no/such/dir/ietemp.obj", "icreate 3003\n\n",
       "Creating Dummy-Item at [3003].\nDo you really want to CREATE/CLONE the item (YES/no)? "},
      {"/dev/full", "ipurge 3002\ny\n", "Do you really want to DELETE the item (yes/NO)? "},
  };
  for (const auto& c : cases) {
    Session s(Overlay{{"iconfig.def", std::string("MudName TestMud\nItemTempFile ") + c.temp}});
    RunResult r = s.run(c.input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, startup() + "> " + c.shown + "Can't open temporary file!!!\n");
    EXPECT_EQ(s.file("tobj.obj"), fixture_file("tobj.obj"));
  }
}

// The store's steps return what they have to say instead of printing it, and
// one that cannot go on returns too: only the session ends the program.
TEST(Store, StepsReturnWhatTheySay) {
  ItemFile f(file_of({10, 20, 30}));
  const obj_data o = item(15, "thing");
  const StoredRecord record{15, o.faults, written(o)};
  const StoreChange create{f.file().insertion_position(15), kStoreCreate, &record};
  const StoreChange deletion{f.file().real_number(20), kStoreDelete, nullptr};
  std::vector<int> indexed_when_written;
  auto note_index = [&] { indexed_when_written = record_numbers(f.file()); };
  const std::string missing = f.dir() + "/no/such/dir/ietemp.obj";

  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const StoreResult checked = check_change(f.file(), "Item", create);
  const std::string temp = f.file().temp_path;
  f.file().temp_path = missing;
  const StoreResult failed = make_change(f.file(), f.item_kind().words, create, note_index);
  f.file().temp_path = temp;
  const StoreResult deleted = make_change(f.file(), f.item_kind().words, deletion, note_index);
  std::ofstream(f.file().path, std::ios::app) << "written by another program\n";
  const StoreResult outside = check_change(f.file(), "Item", create);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  EXPECT_EQ(checked.status, StoreStatus::kDone);
  EXPECT_EQ(checked.said, Said{});
  EXPECT_EQ(failed.status, StoreStatus::kFailed);
  EXPECT_EQ(failed.said, (Said{{false, "Can't open temporary file!!!\n"},
                               {true, "orvocli: " + missing + ": No such file or directory\n"}}));
  // What follows a deletion runs while the index still holds the record.
  EXPECT_EQ(deleted.status, StoreStatus::kDone);
  EXPECT_EQ(indexed_when_written, (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(record_numbers(f.file()), (std::vector<int>{10, 30}));
  EXPECT_EQ(outside.status, StoreStatus::kRefused);
  EXPECT_EQ(outside.said, (Said{{false, "*** " + f.file().path +
                                            " was changed outside this session; restart to "
                                            "reload it.\n"}}));
}

// A save that cannot go on has asked, said why and kept the record before the
// session is told to end.
TEST(Store, AFailedSaveIsToldAndKeptBeforeTheSessionEnds) {
  ItemFile f(file_of({10, 20}));
  f.file().temp_path = f.dir() + "/no/such/dir/ietemp.obj";
  obj_data o = item(15, "thing");
  f.answer("\n");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_THROW(f.item_kind().save(f.console, f.file().insertion_position(15), kStoreCreate, &o),
               SessionEnds);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Do you really want to CREATE/CLONE the item (YES/no)? Can't open temporary file!!!\n");
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string kept = "orvocli: what was not saved is kept in ";
  EXPECT_TRUE(
      err.starts_with("orvocli: " + f.file().temp_path + ": No such file or directory\n" + kept))
      << err;
  const std::string rescue = err.substr(err.find(kept) + kept.size());
  EXPECT_EQ(file_text(rescue.substr(0, rescue.find('\n'))), written(o));
  EXPECT_EQ(f.contents(), file_of({10, 20}));
}

// Opening a world file goes step by step, each returning what it has to say;
// the kinds' opener prints it and ends the session where a step was not done.
TEST(WorldFile, OpeningStepsReturnWhatTheySay) {
  Console console;
  std::string dir = (std::filesystem::temp_directory_path() / "orvo-open-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  WorldFile wf{dir + "/tobj.obj", dir + "/ietemp.obj"};
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const StoreResult missing = open_for_reading(wf);
  std::ofstream(wf.path) << "$~\n";  // an end without its # line
  const StoreResult opened = open_for_reading(wf);
  const int other = open(wf.path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(other, LOCK_EX), 0);
  const StoreResult held = lock_world_file(wf);
  close(other);
  const StoreResult locked = lock_world_file(wf);
  const StoreResult indexed = index_world_file(wf);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  wf.close();

  EXPECT_EQ(missing.status, StoreStatus::kRefused);
  EXPECT_EQ(missing.said, (Said{{false, "*** Can't open " + wf.path + "-file!\n"},
                                {true, "orvocli: " + wf.path + ": No such file or directory\n"}}));
  EXPECT_EQ(opened.status, StoreStatus::kDone);
  EXPECT_EQ(held.status, StoreStatus::kInUse);
  EXPECT_EQ(held.said, (Said{{false, "*** " + wf.path + " is in use by another orvocli.\n"}}));
  EXPECT_EQ(locked.status, StoreStatus::kDone);
  EXPECT_EQ(indexed.status, StoreStatus::kFailed);
  EXPECT_EQ(
      indexed.said,
      (Said{{false, "*** " + wf.path + "-file holds no # line, not even the end marker!\n"}}));

  // Held by another tool, the file ends the session as a refusal.
  const int holder = open(wf.path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(holder, LOCK_EX), 0);
  testing::internal::CaptureStdout();
  try {
    open_world_file(console, wf, nullptr);
    ADD_FAILURE() << "the session went on";
  } catch (const SessionEnds& ended) {
    EXPECT_EQ(ended.status, 1);
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "*** " + wf.path + " is in use by another orvocli.\n");
  close(holder);
  wf.close();
  std::filesystem::remove_all(dir);
}

}  // namespace

}  // namespace store_test
