// The item file: records read and written back, the order rules of the
// sections, the single-string readers and the new item file.
#include <gtest/gtest.h>

#include "index.h"
#include "item_files.h"
#include "session.h"
#include "text.h"

namespace items_file_test {

namespace {

// The first three strings of a record, each closed by ~. The fourth, the action description, is
// left for the cases to add: a lone "~" line makes it empty.
const std::string kTexts = "blade sharp~\na sharp blade~\nA sharp blade lies here.~\n";
// In order: type, extra flags and wear flags; four values; then a line that starts with the
// weight. All fit their fields, so a misfit in a test comes from what its case changes.
const std::string kNumbers = "5 64 8193\n0 3 8 3\n10 100 10\n";
const std::string kEnd = "#19999\n$~\n";

// The settings with the AffBitVector option on or off.
Settings affbitvec(bool on) {
  Settings settings;
  settings.item_affect_bits = on;
  return settings;
}

struct RoundTrip {
  const char* name;
  bool affbitvec;
  std::string body;  // the record after its # line, as the file holds it
  std::string back;  // the record after its # line, as it is written back
};

TEST(ItemFile, RecordsReadAndWrittenBack) {
  const std::string plain = kTexts + "~\n" + kNumbers;
  // Sections that find no slot are not lost: a third A, or an E after an A, comes back in its
  // place. "A 0 5" is dropped because location 0 marks an empty slot, which leaves "A 2 -1" as the
  // first section. That happens on writing: SectionsGoToTheirPlaces finds both slots still in
  // place after the read.
  const RoundTrip cases[] = {
      {"absent action description", false, plain, plain},
      {"action description of two lines", false, kTexts + "line one\nline two\n~\n" + kNumbers,
       kTexts + "line one\nline two\n~\n" + kNumbers},
      {"extra descriptions keep their order", false, plain + "E\nk1~\nfirst~\nE\nk2~\nsecond\n~\n",
       plain + "E\nk1~\nfirst~\nE\nk2~\nsecond\n~\n"},
      {"an empty slot 0 lets slot 1 move up", false, plain + "A\n0 5\nA\n2 -1\n",
       plain + "A\n2 -1\n"},
      {"B with the option off stays as it stood", false, plain + "B\n5\n", plain + "B\n5\n"},
      {"B with the option on", true, plain + "B\n5\n", plain + "B\n5\n"},
      {"a zero B is not written", true, plain + "B\n0\n", plain},
      {"numbers on one line", false, kTexts + "~\n5 64 8193 0 3 8 3 10 100 10\n", plain},
      {"a third A stays as it stood", false, plain + "A\n1 1\nA\n2 2\nA\n3 3\n",
       plain + "A\n1 1\nA\n2 2\nA\n3 3\n"},
      {"an E after an A stays as it stood", false, plain + "A\n1 1\nE\nk~\nd~\n",
       plain + "A\n1 1\nE\nk~\nd~\n"},
      {"only a section word's first letter counts", false, plain + "Extra\nk~\nd~\nApply\n1 2\n",
       plain + "E\nk~\nd~\nA\n1 2\n"},
      {"blanks before the first string and after E are lost", false,
       "\n   " + plain + "E\n  k~\nd~\n", plain + "E\nk~\nd~\n"},
      // Kept, so that the store refuses to write it rather than drop it.
      {"a word that would start a record is kept", false, plain + "A\n1 2 #junk\n",
       plain + "A\n1 2\n#junk\n"},
      {"values above 16 bits", false,
       kTexts + "~\n5 64 8193\n52385 -40000 2147483647 -2147483648\n10 100 10\n",
       kTexts + "~\n5 64 8193\n52385 -40000 2147483647 -2147483648\n10 100 10\n"},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.name);
    ItemFile f("#1\n" + c.body + kEnd);
    // 0 with kReal picks the record by its place in the file, so it finds the first one whatever
    // number its # line holds.
    std::unique_ptr<obj_data> obj =
        read_object(f.file(), affbitvec(c.affbitvec), 0, RecordNumber::kReal);
    EXPECT_EQ(written(*obj), "#1\n" + c.back);
  }
}

// A number its field cannot hold is noted, so that the save is refused rather
// than the number cut.
TEST(ItemFile, NumbersFieldsCannotHold) {
  // The first case puts fields at their limits: 127 for the type, 4294967295 for the extra flags,
  // 65535 for the weight, -128 and -32768 for an apply. The record with -1 in both extra flags and
  // weight reports just the flags, so the first misfit is the one kept; the next case has good
  // flags and so reaches the weight. In the last one the fourth value is absent and the reader
  // meets the "#" of the closing record.
  const struct {
    std::string record;
    const char* misfit;  // "" when every number fits
  } cases[] = {
      {"#1\n" + kTexts +
           "~\n127 4294967295 0\n-2147483648 0 0 0\n65535 4294967295 0\nA\n-128 -32768\n",
       ""},
      {"#40000\n" + kTexts + "~\n" + kNumbers, "number: the file's 40000 does not fit"},
      {"#1\n" + kTexts + "~\n-1 0 0\n0 0 0 0\n1 1 1\n", "type: the file's -1 does not fit"},
      {"#1\n" + kTexts + "~\n5 -1 8193\n0 3 8 3\n-1 100 10\n",
       "extra flags: the file's -1 does not fit"},
      {"#1\n" + kTexts + "~\n5 0 8193\n0 3 8 3\n-1 100 10\n", "weight: the file's -1 does not fit"},
      {"#1\n" + kTexts + "~\n5 0 4294967296\n0 0 0 0\n1 1 1\n",
       "wear flags: the file's 4294967296 does not fit"},
      {"#1\n" + kTexts + "~\n" + kNumbers + "A\n200 1\n",
       "apply location: the file's 200 does not fit"},
      {"#1\n" + kTexts + "~\n" + kNumbers + "A\n1 40000\n",
       "apply modifier: the file's 40000 does not fit"},
      {"#1\n" + kTexts + "~\n5 64 8193\n0 3 8\n", "value: the file holds no number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    ItemFile f(c.record + kEnd);
    // A misfit does not stop the read: an object still comes back, with the fault noted on it.
    EXPECT_EQ(read_object(f.file(), Settings(), 0, RecordNumber::kReal)->faults.misfit, c.misfit);
  }
}

TEST(ItemFile, SectionsGoToTheirPlaces) {
  const std::string record = "#1\n" + kTexts + "~\n" + kNumbers +
                             "E\nk1~\nfirst~\nE\nk2~\nsecond~\nA\n0 5\nA\n2 -1\nB\n6\n" + kEnd;
  // The option must change the bit vector alone: "B 6" gives 6 with it on and 0 with it off, while
  // the other fields read the same.
  for (bool on : {false, true}) {
    ItemFile f(record);
    std::unique_ptr<obj_data> obj = read_object(f.file(), affbitvec(on), 0, RecordNumber::kReal);
    ASSERT_EQ(obj->ex_description.size(), 2u);
    EXPECT_EQ(obj->ex_description[0].keyword, "k1");
    EXPECT_EQ(obj->ex_description[1].description, "second");
    EXPECT_EQ(obj->affected[0].location, 0);
    EXPECT_EQ(obj->affected[0].modifier, 5);
    EXPECT_EQ(obj->affected[1].location, 2);
    EXPECT_EQ(obj->affected[1].modifier, -1);
    EXPECT_EQ(obj->obj_flags.bitvector, on ? 6u : 0u);
    EXPECT_EQ(obj->obj_flags.timer, 0);
    EXPECT_EQ(obj->in_room, -1);
    EXPECT_EQ(obj->item_number, 0);
  }
}

TEST(ItemFile, SingleStringsByVirtualNumber) {
  // Numbers 1 and 5 leave a gap, so 3 falls between two records.
  ItemFile f("#1\n" + kTexts + "~\n" + kNumbers + "#5\nsecond~\n~\n~\n~\n" + kNumbers + kEnd);
  EXPECT_EQ(ie_ReadName(f.file(), 1), "blade sharp");
  EXPECT_EQ(ie_ReadSDesc(f.file(), 1), "a sharp blade");
  EXPECT_EQ(ie_ReadLDesc(f.file(), 1), "A sharp blade lies here.");
  EXPECT_EQ(ie_ReadName(f.file(), 5), "second");
  EXPECT_EQ(ie_ReadLDesc(f.file(), 5), std::nullopt);  // an empty text is absent
  EXPECT_EQ(ie_ReadLDesc(f.file(), 3), std::nullopt);  // no such item
  // The closing record has a number and a "$" string but is not an item, so nothing may be
  // returned for it.
  EXPECT_EQ(ie_ReadName(f.file(), 19999), std::nullopt);
  EXPECT_EQ(read_object(f.file(), Settings(), 3, RecordNumber::kVirtual), nullptr);
  // Asked after searches that found nothing, so a lookup must find its record wherever the last
  // one left the file.
  EXPECT_EQ(read_object(f.file(), Settings(), 5, RecordNumber::kVirtual)->name, "second");
}

TEST(ItemFile, ClearedItem) {
  obj_data o = ie_defaultitem;
  // Gives the copy something to lose: the cleared item must be written without an E section.
  o.ex_description.push_back({Text("k"), Text("d")});
  clear_object(o);
  EXPECT_EQ(written(o), "#0\n~\n~\n~\n~\n0 0 0\n0 0 0 0\n0 0 0\n");
  EXPECT_EQ(o.item_number, -1);
  EXPECT_EQ(o.in_room, -1);
}

const std::string kNewFile =
    "#0\n"
    "dummy fake~\n"
    "a dummy fake~\n"
    "a dummy fake floats through the database here.~\n"
    "~\n"
    "13 0 1\n"
    "0 0 0 0\n"
    "1 1 1\n"
    "#19999\n"
    "$~\n";

TEST(ItemFile, MissingFileIsCreatedOnRequest) {
  const std::string asked = "*** Can't open tobj.obj-file!\nWant to create a new one (YES/no)? ";
  // An empty line counts as yes, the answer in capitals in the prompt.
  for (const char* yes : {"", "yes", "Y"}) {
    Session s(Overlay{{"tobj.obj", std::nullopt}});
    RunResult r = s.run(std::string(yes) + "\nilist\nquit\ny\n");
    EXPECT_EQ(r.out, session_out({"Obj-Nr  Name\n-------------------------\n"
                                  "[0000] dummy fake\n"},
                                 true, asked + startup_showing(startup_look_without(true, false))))
        << yes;
    EXPECT_EQ(s.file("tobj.obj"), kNewFile);
  }
  for (const char* no : {"n", "NO"}) {
    Session s(Overlay{{"tobj.obj", std::nullopt}});
    RunResult r = s.run(std::string(no) + "\nquit\ny\n");
    // After a no the program ends before its startup text, so the output is the question alone and
    // the commands get no reply.
    EXPECT_EQ(r.out, asked);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(s.file("tobj.obj"), std::nullopt);
  }
}

TEST(ItemFile, FileThatCannotBeCreated) {
  Session s(Overlay{{"iconfig.def", "ItemFile no/dir/items.obj\n"}});
  // The empty line says yes to creating the file; the failure then ends the program with status 0,
  // before it takes a command.
  RunResult r = s.run("\nquit\ny\n");
  EXPECT_EQ(r.out,
            "*** Can't open no/dir/items.obj-file!\nWant to create a new one (YES/no)? "
            "*** Can't create no/dir/items.obj-file!\n");
  EXPECT_EQ(r.status, 0);
}

TEST(ItemFile, DamagedRecordIsNeverWritten) {
  // A name without its ~ runs into the next record: written again, its "#2"
  // line would start a record of its own.
  const std::string damaged = "#1\nbroken name\n#2\nsecond~\nshort~\nlong~\n~\n" + kNumbers + kEnd;
  Session s(Overlay{{"tobj.obj", damaged}});
  auto refused = [](const char* nr) {
    return std::string("*** Record #") + nr +
           " holds a line beginning with '#' or '$': not written.\n";
  };
  // Two ways to write item 1: a clone to number 5, and an edit left with 0. The name that was read
  // is "broken name", "#2" and "second" on three lines, so both are refused.
  RunResult r = s.run("iclone 1 5\niedit 1\n9\n5\n0\nquit\ny\n");
  // The refusal comes before the question, so neither the clone nor the edit may ask whether to go
  // on.
  EXPECT_EQ(r.out.find("Do you really"), std::string::npos);
  EXPECT_NE(r.out.find("> Cloning Item from [1] to [5].\n" + refused("5") + "\n> "),
            std::string::npos);
  EXPECT_NE(r.out.find("Enter: 0 to quit, 1-16 to edit.\n" + refused("1") + "\n> "),
            std::string::npos);
  EXPECT_EQ(s.file("tobj.obj"), damaged);
}

TEST(ItemFile, BitVectorOptionFromTheConfiguration) {
  // With the option on, the B section is shown and survives an edit.
  const std::string with_b = with_record(fixture_file("tobj.obj"), 3002,
                                         record_of(fixture_file("tobj.obj"), 3002) + "B\n5\n");
  Session s(Overlay{{"iconfig.def", "MudName TestMud\nAffBitVector 1\n"}, {"tobj.obj", with_b}});
  RunResult r = s.run("iedit 3002\n12\n7\n0\n\nquit\ny\n");
  // 5 is 1 + 4, the bits of BLIND and DETECT-EVIL.
  EXPECT_NE(r.out.find("15.) Item-Affects  : BLIND  DETECT-EVIL  \n"), std::string::npos);
  EXPECT_EQ(s.file("tobj.obj"), with_b);
}

}  // namespace

}  // namespace items_file_test
