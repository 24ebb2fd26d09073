#include "session.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A test that ends the process (a fatal path taken in-process) would otherwise
// look like a pass to the test runner: make it a failure. Forked children and
// death tests end on purpose.
// The test framework is made first, so that it is still there when the
// guard runs: what is made later is gone before it.
const pid_t kTestProcess = getpid();
const int kExitGuard =
    (testing::UnitTest::GetInstance(), std::atexit([] {
       if (getpid() == kTestProcess && testing::UnitTest::GetInstance()->current_test_info() &&
           !testing::internal::InDeathTestChild()) {
         std::fprintf(stderr, "*** the test ended the process\n");
         std::fflush(stderr);
         _exit(1);
       }
     }));

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void spit(const fs::path& p, const std::string& contents) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << contents;
}

// The tool as another user may run it: the build's binary can lie below a
// directory only its owner may enter (a checkout in a `mktemp -d`
// directory), so such runs start a copy in a directory everyone may enter,
// made once and removed at the end of the tests.
const char* runnable_by_anyone(const char* binary) {
  static std::map<std::string, std::string> copies;
  auto [at, fresh] = copies.try_emplace(binary);
  if (fresh) {
    std::string tmpl = (fs::temp_directory_path() / "orvo-bin-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp");
    fs::permissions(tmpl, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    at->second = tmpl + "/" + fs::path(binary).filename().string();
    fs::copy_file(binary, at->second);
    static const int removed = std::atexit([] {
      for (const auto& [from, copy] : copies) {
        std::error_code ec;
        fs::remove_all(fs::path(copy).parent_path(), ec);
      }
    });
    (void)removed;
  }
  return at->second.c_str();
}

}  // namespace

Session::Session(const Overlay& overlay, const std::string& fixture) {
  // Under $TMPDIR when set: on a memory file system the tool's syncs cost nothing.
  std::string tmpl = (fs::temp_directory_path() / "orvo-session-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp");
  dir_ = tmpl;
  fs::copy(fs::path(ORVO_FIXTURES) / fixture, dir_, fs::copy_options::recursive);
  for (const auto& [name, contents] : overlay) {
    if (contents)
      spit(fs::path(dir_) / name, *contents);
    else
      fs::remove(fs::path(dir_) / name);
  }
}

Session::~Session() {
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

namespace {

// Where a run's standard input, output and error stream are kept.
struct RunFiles {
  explicit RunFiles(const std::string& dir)
      : in(fs::path(dir) / ".stdin"),
        out(fs::path(dir) / ".stdout"),
        err(fs::path(dir) / ".stderr") {}
  fs::path in, out, err;
};

// The tool's error stream tells of a sanitizer report (in a sanitizer build).
bool sanitizer_report(const std::string& err) {
  return err.find("Sanitizer") != std::string::npos ||
         err.find("runtime error:") != std::string::npos;
}

}  // namespace

pid_t Session::start(const std::string& input, const Launch& launch) const {
  const RunFiles files(dir_);
  const fs::path &in = files.in, &out = files.out, &err = files.err;
  spit(in, input);
  const char* binary = launch.binary ? launch.binary : ORVOCLI_BIN;
  if (launch.user != 0) binary = runnable_by_anyone(binary);
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir_.c_str()) != 0) _exit(127);
    int i = open(in.c_str(), O_RDONLY), o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644),
        e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(i, 0);
    dup2(o, 1);
    dup2(e, 2);
    // In a sanitizer build every run of the tool is checked for leaks too.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::string options = std::string(asan ? asan : "") + ":detect_leaks=1";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
    for (const std::string& var : launch.env) putenv(const_cast<char*>(var.c_str()));
    if (launch.user != 0 &&
        (setgroups(0, nullptr) != 0 || setgid(launch.group) != 0 || setuid(launch.user) != 0))
      _exit(126);
    std::vector<char*> argv{const_cast<char*>("orvocli")};
    for (const std::string& arg : launch.args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(binary, argv.data());
    _exit(127);
  }
  return pid;
}

RunResult Session::finish(pid_t pid, int timeout_seconds) const {
  const RunFiles files(dir_);
  RunResult r;
  int status = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      r.timed_out = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!r.timed_out && WIFEXITED(status)) r.status = WEXITSTATUS(status);
  r.out = slurp(files.out);
  split_game_notes(slurp(files.err), r.err, r.notes, &r.saved);
  for (const fs::path& p : {files.in, files.out, files.err}) fs::remove(p);
  return r;
}

RunResult Session::run(const std::string& input, int timeout_seconds, const Launch& launch) const {
  RunResult r = finish(start(input, launch), timeout_seconds);
  if (sanitizer_report(r.err)) ADD_FAILURE() << "the tool's error stream:\n" << r.err;
  return r;
}

std::optional<std::string> Session::file(const std::string& name) const {
  fs::path p = fs::path(dir_) / name;
  if (!fs::exists(p)) return std::nullopt;
  return slurp(p);
}

void Session::write(const std::string& name, const std::string& contents) const {
  spit(fs::path(dir_) / name, contents);
}

std::string fixture_file(const std::string& name, const std::string& fixture) {
  return slurp(fs::path(ORVO_FIXTURES) / fixture / name);
}

std::string startup() {
  return startup_showing(startup_look());
}

std::string startup_showing(const std::string& look) {
  return " --- ORVO STYLE CLI V1.1 --- \n\nRunning with database for TestMud.\n\n" + look + "\n";
}

std::string startup_look_without(bool guard, bool sword) {
  std::string look = startup_look();
  if (!guard)
    look.replace(look.find(kGuardLook), std::string(kGuardLook).size(),
                 "Nonexisting Mob [3000].\n");
  if (!sword)
    look.replace(look.find(kSwordLook), std::string(kSwordLook).size(),
                 "Nonexisting Obj [3020].\n");
  return look;
}

std::string startup_look() {
  return std::string(
             "The Temple Square [3001]\n"
             "You stand in a wide square before the old temple.\n\r") +
         kGuardLook + kSwordLook;
}

std::string session_out(const std::vector<std::string>& outputs, bool quit,
                        const std::string& start) {
  std::string s = start;
  for (const std::string& o : outputs) s += "> " + o + "\n";
  if (quit) s += "> Are you sure (yes/NO)? \n";
  return s;
}

std::string replaced(std::string s, const std::string& from, const std::string& to) {
  size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

void split_game_notes(const std::string& err, std::string& rest, std::string& notes,
                      std::string* saved) {
  rest.clear();
  notes.clear();
  if (saved) saved->clear();
  for (size_t at = 0; at < err.size();) {
    size_t end = err.find('\n', at);
    end = end == std::string::npos ? err.size() : end + 1;
    const std::string line = err.substr(at, end - at);
    const bool ours = line.rfind("orvocli: ", 0) == 0;
    if (ours &&
        (line.rfind("orvocli: saved ", 0) == 0 || line.rfind("orvocli: deleted ", 0) == 0)) {
      if (saved) *saved += line;
    } else {
      (ours && line.find("the game") != std::string::npos ? notes : rest) += line;
    }
    at = end;
  }
}
