// Scratch paths that name a file the tool reads are refused at start-up: a
// save empties its scratch file, so it would destroy that file.
#include <gtest/gtest.h>
#include <unistd.h>

#include "session.h"

namespace scratch_paths_test {

namespace {

// The item created in each case is saved to tobj.obj, so the comparison with the fixture passes
// over that one and checks the other three.
const char* const kWorldFiles[] = {"tobj.obj", "tmob.mob", "twld.wld", "tzon.zon"};

const char* const kCreated =
    "Creating Dummy-Item at [3099].\n"
    "Do you really want to CREATE/CLONE the item (YES/no)? ";

// The cases reach a file by its plain name, by a path through another directory, by a hard or
// symbolic link, and by names not in use yet, such as new.def.
TEST(ScratchPaths, OneNamingAFileTheToolReadsIsRefusedAndTheDefaultKept) {
  const struct {
    const char* key;
    const char* value;
    const char* names;  // what the message says it names
  } cases[] = {
      {"ItemTempFile", "tobj.obj", "the item file"},
      {"ItemTempFile", "tmob.mob", "the mobile file"},
      {"ItemTempFile", "./sub/../tobj.obj", "the item file"},
      {"ItemTempFile", "hard.obj", "the item file"},
      {"ItemTempFile", "soft.obj", "the mobile file"},
      {"ItemTempFile", "metemp.mob", "the mobile scratch file"},
      {"ItemTempFile", "iconfig.def", "the configuration file"},
      {"ItemTempFile", "orvocli.hlp", "the help file"},
      {"ItemTempFile", "itypes.def", "the definition file itypes.def"},
      {"ItemTempFile", "new.def", "a definition file"},
      {"ZoneTempFile", "twld.wld", "the room file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // The empty sub/.keep gives the session a directory sub, which ./sub/../tobj.obj needs in
    // order to resolve.
    Session s(
        Overlay{{"iconfig.def", std::string("MudName TestMud\n") + c.key + " " + c.value + "\n"},
                {"sub/.keep", ""}});
    // The links must exist before the run. Their names match no file of the tool, so only what
    // they lead to can give them away: soft.obj is reported as the mobile file.
    ASSERT_EQ(link((s.dir() + "/tobj.obj").c_str(), (s.dir() + "/hard.obj").c_str()), 0);
    ASSERT_EQ(symlink("tmob.mob", (s.dir() + "/soft.obj").c_str()), 0);
    const std::string config = *s.file("iconfig.def");
    // The empty line takes the question's default, YES, so every case saves an item, those for
    // ZoneTempFile too.
    RunResult r = s.run("icreate 3099\n\nquit\ny\n");
    EXPECT_EQ(r.out, session_out({kCreated}));
    const bool item = std::string(c.key) == "ItemTempFile";
    EXPECT_EQ(r.err, std::string("orvocli: ") + c.key + " " + c.value + " names " + c.names +
                         "; the " + (item ? "item" : "zone") + " scratch file stays " +
                         (item ? "ietemp.obj" : "zetemp.zon") + "\n");
    for (const char* name : kWorldFiles)
      if (std::string(name) != "tobj.obj") {
        EXPECT_EQ(s.file(name), fixture_file(name)) << name;
      }
    // The new record shows that the save went through despite the refused path.
    EXPECT_NE(s.file("tobj.obj")->find("#3099\n"), std::string::npos);
    EXPECT_EQ(s.file("iconfig.def"), config);
    for (const char* name : {"orvocli.hlp", "itypes.def"})
      EXPECT_EQ(s.file(name), fixture_file(name)) << name;
    EXPECT_FALSE(s.file("new.def"));
    // The save leaves its scratch file behind, so finding ietemp.obj shows that the default was
    // used.
    EXPECT_TRUE(s.file("ietemp.obj"));
  }
}

// Here the default itself clashes, as ItemFile takes its name, so there is no path to fall back
// on. The empty output shows that the tool ends before its banner and before any offer to create
// the absent item file.
TEST(ScratchPaths, ADefaultThatNamesAWorldFileEndsTheToolUntouched) {
  Session s(Overlay{{"iconfig.def", "MudName TestMud\nItemFile ietemp.obj\n"}});
  RunResult r = s.run("quit\ny\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "orvocli: ItemTempFile ietemp.obj names the item file: set another ItemTempFile in "
            "iconfig.def\n");
  EXPECT_FALSE(s.file("ietemp.obj"));
}

}  // namespace

}  // namespace scratch_paths_test
