// The installed tool on a world directory that holds only its four world
// files: the help and definition files come from share/orvocli beside it.
// The tool of the build tree has no such files and reports each one missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "session.h"
#include "text_scan.h"

namespace installed_test {

namespace fs = std::filesystem;

namespace {

const std::string kSample = "../../world";
const char* const kWorldFiles[] = {"tobj.obj", "tmob.mob", "twld.wld", "tzon.zon"};
// The definition files in the order the four kinds load them.
const std::vector<std::string> kDefFiles = {
    "itypes.def",   "iwears.def",   "iextras.def",  "ipaffect.def", "iapplies.def",
    "iliquids.def", "icontain.def", "iweapons.def", "itvals.def",   "ispells.def",
    "msex.def",     "mpos.def",     "mclass.def",   "mactions.def", "rdoors.def",
    "rflags.def",   "rsects.def",   "zwears.def",   "zresets.def",  "zdoors.def"};

// `cmake --install` of this build into a scratch prefix.
class InstallTree {
 public:
  InstallTree() {
    std::string tmpl = (fs::temp_directory_path() / "orvo-install-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp");
    prefix_ = tmpl;
    binary_ = (prefix_ / "bin/orvocli").string();
    const std::string command = std::string("'") + ORVO_CMAKE + "' --install '" + ORVO_BUILD_DIR +
                                "' --prefix '" + prefix_.string() + "' >/dev/null";
    installed_ = std::system(command.c_str()) == 0;
  }
  ~InstallTree() {
    std::error_code ec;
    fs::remove_all(prefix_, ec);
  }
  bool installed() const { return installed_; }
  // How to start the installed tool.
  Launch launch() const {
    Launch l;
    l.binary = binary_.c_str();
    return l;
  }
  fs::path share() const { return prefix_ / "share/orvocli"; }

 private:
  fs::path prefix_;
  std::string binary_;
  bool installed_ = false;
};

// A copy of the sample world with nothing but its four world files.
class FourFileWorld : public Session {
 public:
  FourFileWorld() : Session({}, kSample) {
    for (const fs::directory_entry& e : fs::directory_iterator(dir())) {
      const std::string name = e.path().filename().string();
      if (std::find(std::begin(kWorldFiles), std::end(kWorldFiles), name) == std::end(kWorldFiles))
        fs::remove_all(e.path());
    }
  }
};

std::string joined(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& name : names) s += " " + name;
  return s;
}

// Uses help, an item's type and flags, a mobile's position, a room's sector
// and the zone's wear positions: every kind's lists.
const std::string kInput = "help ishow\nishow bread\nmshow baker\nrshow 3000\nzshow 30\nquit\ny\n";

TEST(Installed, TheToolWorksOnAWorldOfOnlyItsFourFiles) {
  InstallTree tree;
  ASSERT_TRUE(tree.installed());
  for (const std::string& name : kDefFiles) EXPECT_TRUE(fs::exists(tree.share() / name)) << name;
  EXPECT_TRUE(fs::exists(tree.share() / "orvocli.hlp"));

  // The same session on the whole sample world but its configuration.
  Session whole({{"iconfig.def", std::nullopt}}, kSample);
  const RunResult expected = whole.run(kInput);

  FourFileWorld world;
  RunResult r = world.run(kInput, 10, tree.launch());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, expected.out);
  EXPECT_NE(r.out.find("ISHOW <ItemNr|[Nr.]Pattern>\n"), std::string::npos) << "the help of ishow";
  const std::string share = tree.share().string() + "/";
  EXPECT_EQ(r.err,
            "orvocli: iconfig.def: No such file or directory\n"
            "orvocli: the world lacks these, taken from " +
                share + ":" + joined(kDefFiles) + "\n");
}

TEST(Installed, WhatTheWorldHoldsIsTakenFromTheWorld) {
  InstallTree tree;
  ASSERT_TRUE(tree.installed());
  // An installed help file that would draw a message for every entry.
  std::ofstream(tree.share() / "orvocli.hlp") << "nosuchcommand\ntext~\n";
  Session world({}, kSample);
  RunResult r = world.run(kInput, 10, tree.launch());
  EXPECT_EQ(r.out, Session({}, kSample).run(kInput).out);
  EXPECT_EQ(r.err, "");
}

TEST(Installed, AFileFoundNowhereIsReportedAsBefore) {
  // The installed tool without an installed mpos.def, and the tool of the
  // build tree, which has no installed files at all.
  InstallTree tree;
  ASSERT_TRUE(tree.installed());
  fs::remove(tree.share() / "mpos.def");
  FourFileWorld world;
  RunResult r = world.run(kInput, 10, tree.launch());
  EXPECT_EQ(count_of(r.out, "*** Can't open a *.def file!\n"), 1u);
  EXPECT_EQ(count_of(r.out, "*** CAN'T OPEN HELP-FILE...\n"), 0u);
  std::vector<std::string> taken = kDefFiles;
  taken.erase(std::find(taken.begin(), taken.end(), "mpos.def"));
  EXPECT_EQ(lines_of(r.err),
            (std::vector<std::string>{"orvocli: iconfig.def: No such file or directory",
                                      "orvocli: mpos.def: No such file or directory",
                                      "orvocli: the world lacks these, taken from " +
                                          tree.share().string() + "/:" + joined(taken)}));

  FourFileWorld bare;
  RunResult b = bare.run(kInput);
  EXPECT_EQ(count_of(b.out, "*** Can't open a *.def file!\n"), kDefFiles.size());
  EXPECT_EQ(count_of(b.out, "*** CAN'T OPEN HELP-FILE...\n"), 1u);
  std::vector<std::string> missing = {"orvocli: iconfig.def: No such file or directory"};
  for (const std::string& name : kDefFiles)
    missing.push_back("orvocli: " + name + ": No such file or directory");
  missing.push_back("orvocli: orvocli.hlp: No such file or directory");
  EXPECT_EQ(lines_of(b.err), missing);
}

}  // namespace

}  // namespace installed_test
