// The tool at a terminal: line editing, history, completion and interrupts,
// driven through a pseudo-terminal as a builder's keys would drive it.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "live_run.h"
#include "room_displays.h"
#include "session.h"

namespace terminal_test {

namespace {

namespace fs = std::filesystem;

const char* const kUp = "\033[A";
const char* const kLeft = "\033[D";
const char* const kCtrlR = "\022";
const char* const kCtrlC = "\003";
const char* const kBackspace = "\177";
const char* const kClearLine = "\001\013";  // Ctrl-A, Ctrl-K
const char* const kListEnd = "[3020] sword short";

// The lines of a history file, with the blanks its format writes as \040.
std::vector<std::string> history_lines(const std::string& file) {
  std::vector<std::string> lines;
  std::istringstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line == "_HiStOrY_V2_") continue;
    for (size_t at; (at = line.find("\\040")) != std::string::npos;) line.replace(at, 4, " ");
    lines.push_back(line);
  }
  return lines;
}

class TerminalTest : public testing::Test {
 protected:
  // Starts the tool on a terminal and waits for its first prompt.
  std::unique_ptr<LiveRun> start(std::vector<std::string> env = {},
                                 LiveRun::Input input = LiveRun::Input::kTerminal) {
    env.push_back("TERM=xterm");
    env.push_back("HOME=" + session_.dir() + "/home");
    bool sets_state = false;
    for (const std::string& v : env) sets_state |= v.rfind("XDG_STATE_HOME=", 0) == 0;
    if (!sets_state) env.push_back("XDG_STATE_HOME=" + state_dir());
    auto run = std::make_unique<LiveRun>(session_, input, env);
    if (!run->started()) return nullptr;
    EXPECT_TRUE(run->wait_for("A short sword lies here.")) << run->output();
    EXPECT_TRUE(run->wait_for("> ")) << run->output();
    return run;
  }

  // Quits and waits for the end.
  void quit(LiveRun& run) {
    run.type("quit\r");
    ASSERT_TRUE(run.wait_for("Are you sure (yes/NO)? ")) << run.output();
    run.type("y\r");
    EXPECT_EQ(run.wait_exit(), 0) << run.output();
  }

  std::string state_dir() const { return session_.dir() + "/state"; }
  std::string history() const {
    return session_.file("state/orvocli/history").value_or("(no history file)");
  }

  Session session_;
};

// What only the line editor does: the tool reads plain lines without libedit.
class LineEditingTest : public TerminalTest {
 protected:
  void SetUp() override {
#ifndef ORVO_LINE_EDITING
    GTEST_SKIP() << "built without libedit: no line editing to test";
#endif
  }
};

#define START_OR_SKIP(run, ...)  \
  auto run = start(__VA_ARGS__); \
  if (!run) GTEST_SKIP() << "no pseudo-terminal could be made here"

// The libraries the dynamic loader says it loaded, from its trace files in
// `dir`.
std::string loader_trace(const std::string& dir) {
  std::string all;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::ifstream in(e.path());
    all += std::string(std::istreambuf_iterator<char>(in), {});
  }
  return all;
}

// The line editor's library is opened when a session reads from a terminal:
// a session on a pipe loads none of it.
TEST_F(LineEditingTest, OnlyATerminalLoadsTheLineEditor) {
  const std::string traces = session_.dir() + "/traces";
  fs::create_directories(traces + "/pipe");
  fs::create_directories(traces + "/terminal");
  Launch piped;
  piped.env = {"LD_DEBUG=files", "LD_DEBUG_OUTPUT=" + traces + "/pipe/ld"};
  const RunResult r = session_.run("look\nquit\ny\n", 20, piped);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string on_pipe = loader_trace(traces + "/pipe");
  ASSERT_NE(on_pipe.find("file=libstdc++"), std::string::npos) << "no loader trace: " << on_pipe;
  EXPECT_EQ(on_pipe.find("file=libedit"), std::string::npos) << on_pipe;
  START_OR_SKIP(run, {"LD_DEBUG=files", "LD_DEBUG_OUTPUT=" + traces + "/terminal/ld"});
  quit(*run);
  EXPECT_NE(loader_trace(traces + "/terminal").find("file=libedit"), std::string::npos);
}

TEST_F(LineEditingTest, CompletionHistoryEditingAndSearch) {
  START_OR_SKIP(run);
  run->type("ilis\t");
  ASSERT_TRUE(run->wait_for("ilist")) << run->output();
  run->type("\r");
  ASSERT_TRUE(run->wait_for(kListEnd)) << run->output();
  ASSERT_TRUE(run->wait_for("> "));
  // Up brings the command back.
  run->type(std::string(kUp) + "\r");
  ASSERT_TRUE(run->wait_for(kListEnd)) << run->output();
  ASSERT_TRUE(run->wait_for("> "));
  // Left moves into the line: the digit goes before its last character.
  run->type("ishow 300" + std::string(kLeft) + "2\r");
  ASSERT_TRUE(run->wait_for("Item-Nr       : 3020")) << run->output();
  ASSERT_TRUE(run->wait_for("> "));
  // Ctrl-R finds the listing behind the later ishow.
  run->type(std::string(kCtrlR) + "ilis");
  ASSERT_TRUE(run->wait_for("ilist")) << run->output();
  run->type("\r");
  ASSERT_TRUE(run->wait_for(kListEnd)) << run->output();
  quit(*run);
  // Commands only: the answer to quit's question is no command.
  EXPECT_EQ(history_lines(history()),
            (std::vector<std::string>{"ilist", "ishow 3020", "ilist", "quit"}))
      << history();
}

TEST_F(LineEditingTest, PromptsAppearOnceAndAnswersAreEditedToo) {
  START_OR_SKIP(run);
  run->type("quit\r");
  ASSERT_TRUE(run->wait_for("Are you sure (yes/NO)? ")) << run->output();
  // "yx" would not confirm: the answer is edited before it is taken.
  run->type(std::string("yx") + kBackspace + "\r");
  EXPECT_EQ(run->wait_exit(), 0) << run->output();
  const std::string shown = without_cr(run->output());
  const std::string look_end = "A short sword lies here.\n\n";
  size_t after_look = shown.find(look_end);
  ASSERT_NE(after_look, std::string::npos) << shown;
  const std::string before_typing =
      shown.substr(after_look + look_end.size(), shown.find("quit") - after_look - look_end.size());
  EXPECT_EQ(before_typing, "> ");
  size_t question = shown.find("Are you sure (yes/NO)? ");
  EXPECT_EQ(shown.find("Are you sure", question + 1), std::string::npos) << shown;
}

TEST_F(LineEditingTest, CompletesArgumentWords) {
  struct Case {
    const char* typed;
    const char* completed;  // the command line Tab makes of it
  };
  const Case cases[] = {
      {"doo", "doorstate "},
      {"doorstate n", "doorstate north "},
      {"doorstate north clo", "doorstate north closed "},
      {"look e", "look east "},
      {"wear 3020 guard sh", "wear 3020 guard shield "},
      {"ishow br", "ishow bread "},
      {"goto 310", "goto 3100 "},
      {"give 3010 gu", "give 3010 guard "},  // the guard the zone places here
      {"put 3010 sw", "put 3010 sword "},    // the short sword lying here
      {"help zcm", "help zcmds "},
  };
  START_OR_SKIP(run);
  for (const Case& c : cases) {
    run->type(std::string(c.typed) + "\t");
    EXPECT_TRUE(run->wait_for(c.completed, 10)) << c.typed << "\n" << run->output();
    // Cleared again, and an empty line: the next one starts on a line of its own.
    run->type(std::string(kClearLine) + "\r");
    ASSERT_TRUE(run->wait_for("> ")) << run->output();
  }
  quit(*run);
}

// Where names do not agree, Tab lists them with the records' numbers.
TEST_F(LineEditingTest, CandidateListShowsRecordNumbers) {
  START_OR_SKIP(run);
  run->type("ishow s\t");
  EXPECT_TRUE(run->wait_for("sword [3001]  scroll [3010]  skin [3012]  sword [3020]  short [3020]"))
      << run->output();
  // Two swords: the word is completed without the blank of a finished one,
  // and the next Tab tells them apart. The line goes on being typed: keys
  // typed while no line is read are echoed by the terminal itself.
  run->type("w\t");
  EXPECT_TRUE(run->wait_for("ishow sword")) << run->output();
  run->type("\t");
  EXPECT_TRUE(run->wait_for("sword [3001]  sword [3020]")) << run->output();
  run->type(std::string(kClearLine) + "\r");
  quit(*run);
}

TEST_F(LineEditingTest, HistoryFileIsFoundAndMayFail) {
  // Without XDG_STATE_HOME the history goes below HOME.
  {
    START_OR_SKIP(run, {"XDG_STATE_HOME="});
    quit(*run);
    EXPECT_EQ(history_lines(session_.file("home/.local/state/orvocli/history").value_or("")),
              std::vector<std::string>{"quit"});
    EXPECT_EQ(
        fs::status(session_.dir() + "/home/.local/state/orvocli").permissions() & fs::perms::all,
        fs::perms::owner_all);
  }
  // A history file that cannot be written is told once and the session goes on.
  session_.write("blocked/orvocli", "a file where the directory should be\n");
  START_OR_SKIP(run, {"XDG_STATE_HOME=" + session_.dir() + "/blocked"});
  run->type("ilist\r");
  ASSERT_TRUE(run->wait_for(kListEnd)) << run->output();
  run->type("ilist\r");
  ASSERT_TRUE(run->wait_for(kListEnd)) << run->output();
  quit(*run);
  const std::string told = "cannot write the history file";
  size_t first = run->output().find(told);
  EXPECT_NE(first, std::string::npos) << run->output();
  EXPECT_EQ(run->output().find(told, first + 1), std::string::npos) << run->output();
}

TEST_F(LineEditingTest, AHistoryNameThatIsALinkIsNeitherReadNorWritten) {
  const std::string victim = "a file the history may not touch\n";
  session_.write("victim", victim);
  fs::create_directories(state_dir() + "/orvocli");
  fs::create_symlink(session_.dir() + "/victim", state_dir() + "/orvocli/history");
  START_OR_SKIP(run);
  run->type("ilist\r");
  ASSERT_TRUE(run->wait_for(kListEnd)) << run->output();
  quit(*run);
  EXPECT_EQ(session_.file("victim"), victim);
  EXPECT_NE(run->output().find("history file " + state_dir() +
                               "/orvocli/history: a symbolic link, which is not followed"),
            std::string::npos)
      << run->output();
}

// ------------------------------------------------------ the builder's editor

const std::string kOldDescription = "You stand in a wide square before the old temple.\n";

// Room 3001's description as the room file holds it.
std::string description_3001(const Session& s) {
  const std::string file = s.file("twld.wld").value_or("");
  const std::string head = "#3001\nThe Temple Square~\n";
  const size_t from = file.find(head);
  if (from == std::string::npos) return "(no room 3001)";
  const size_t start = from + head.size();
  return file.substr(start, file.find("~\n", start) - start);
}

TEST_F(TerminalTest, TildeVHandsATextToTheBuildersEditor) {
  // Every run of the script notes what it was given, and fails unless its
  // file lies in TMPDIR and is the builder's only, and it holds no file of
  // the world open.
  const std::string notes = R"sh(cat "$1" >> seen; echo -- >> seen; echo run >> runs
case "$1" in "$TMPDIR"/orvocli-text-*) ;; *) exit 4 ;; esac
[ "$(stat -c %a "$1")" = 600 ] || exit 5
[ -z "$(ls -l /proc/$$/fd | grep "$PWD/" | grep -v /editor.sh)" ] || exit 7
first_run() { [ "$(wc -l < runs)" -eq 1 ]; }
)sh";
  const std::string script = "sh " + session_.dir() + "/editor.sh";
  const std::string old_seen = kOldDescription + "--\n";
  const std::string kept = ": the text is left as it was";
  struct Case {
    const char* what;
    const char* variable;  // that names the editor; EDITOR fails when it is VISUAL
    std::string editor;
    std::string script;       // after the notes
    const char* typed;        // lines before ~v
    const char* at_editor;    // typed once the editor says "editor waiting"
    std::string seen;         // the editor's file at each run, each followed by --
    std::string description;  // the room file's afterwards
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {"rewrites the old text",
       "VISUAL",
       script,
       R"sh(printf 'A new square.\nWith two lines.' > "$1")sh",
       "",
       nullptr,
       old_seen,
       "A new square.\nWith two lines.",
       {}},
      {"edits what was typed",
       "EDITOR",
       script,
       R"sh(sed 's/typed/typed, then edited/' "$1" > t
cat t > "$1")sh",
       "First typed.\r",
       nullptr,
       "First typed.\n--\n",
       "First typed, then edited.\n",
       {}},
      {"is handed the terminal",
       "EDITOR",
       script,
       // Lines as a terminal reads them, echoed: not the line editor's raw mode.
       R"sh(modes=$(stty -a | tr ' ;' '\n\n' | grep -x -e icanon -e echo | tr '\n' ' ')
[ "$modes" = "icanon echo " ] || exit 6
echo editor waiting; read -r line
printf '%s\n' "$line" > "$1")sh",
       "",
       "Typed at the editor.\r",
       old_seen,
       "Typed at the editor.\n",
       {}},
      {"fails",
       "EDITOR",
       script,
       "exit 1",
       "",
       nullptr,
       old_seen,
       kOldDescription,
       {"orvocli: the editor " + script + " failed (exit status 1)" + kept}},
      {"cannot be started",
       "EDITOR",
       "no-such-editor-here",
       "",
       "",
       nullptr,
       "",
       kOldDescription,
       {"orvocli: cannot start the editor no-such-editor-here (the shell found no such command)" +
        kept}},
      {"empties the file",
       "EDITOR",
       script,
       R"sh(: > "$1")sh",
       "",
       nullptr,
       old_seen,
       kOldDescription,
       {"orvocli: the editor's file is empty" + kept}},
      {"writes a # line, then mends it",
       "EDITOR",
       script,
       R"sh(if first_run; then printf 'Fine.\n#3002 a record?\n' > "$1"
else sed 's/^#/No. /' "$1" > t; cat t > "$1"; fi)sh",
       "",
       nullptr,
       old_seen + "Fine.\n#3002 a record?\n--\n",
       "Fine.\nNo. 3002 a record?\n",
       {"orvocli: the text is not taken: line 2 begins with '#', which the file would take for a "
        "record's start or its end; the editor opens again on it"}},
      {"writes a ~ line, then leaves it",
       "EDITOR",
       script,
       R"sh(if first_run; then printf 'Ends here~\n' > "$1"; fi)sh",
       "",
       nullptr,
       old_seen + "Ends here~\n--\n",
       kOldDescription,
       {"orvocli: the text is not taken: line 1 ends with ~, which would end the text there",
        "orvocli: the editor's file was not changed" + kept}},
  };
  const std::string world = *session_.file("twld.wld");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session_.write("twld.wld", world);
    session_.write("editor.sh", notes + c.script + "\n");
    for (const char* note : {"seen", "runs"}) fs::remove(session_.dir() + "/" + note);
    const std::string tmp = session_.dir() + "/tmp";
    fs::create_directories(tmp);
    std::vector<std::string> env = {"TMPDIR=" + tmp, "VISUAL=", "EDITOR=" + c.editor};
    if (std::string(c.variable) == "VISUAL")
      env = {"TMPDIR=" + tmp, "VISUAL=" + c.editor, "EDITOR=false"};
    START_OR_SKIP(run, env);
    run->type("redit 3001\r");
    ASSERT_TRUE(run->wait_for("Enter: 0 to quit")) << run->output();
    run->type(std::string("3\r") + c.typed + "~v\r");
    if (c.at_editor) {
      ASSERT_TRUE(run->wait_for("editor waiting")) << run->output();
      run->type(c.at_editor);
    }
    ASSERT_TRUE(run->wait_for("Enter: 0 to quit")) << run->output();
    run->type("0\r");
    ASSERT_TRUE(run->wait_for("save the changes (YES/no)? ")) << run->output();
    run->type("y\r");
    ASSERT_TRUE(run->wait_for("> ")) << run->output();
    quit(*run);
    EXPECT_EQ(description_3001(session_), c.description);
    EXPECT_EQ(session_.file("seen").value_or(""), c.seen);
    for (const std::string& told : c.told)
      EXPECT_NE(run->output().find(told), std::string::npos) << told << "\n" << run->output();
    if (c.told.empty()) {
      EXPECT_EQ(run->output().find("orvocli: the"), std::string::npos) << run->output();
    }
    EXPECT_TRUE(fs::is_empty(tmp)) << "the editor's file is left in " << tmp;
  }
}

// Piped in, ~v is a line of the text like any other, and no editor runs.
TEST_F(TerminalTest, TildeVPipedInIsALineOfTheText) {
  session_.write("editor.sh", "touch ran\n");
  Launch piped;
  piped.env = {"EDITOR=sh " + session_.dir() + "/editor.sh"};
  const RunResult r = session_.run("redit 3001\n3\nFirst line.\n~v\n~\n0\ny\nquit\ny\n", 10, piped);
  EXPECT_EQ(description_3001(session_), "First line.\n~v\n") << r.out << r.err;
  EXPECT_FALSE(fs::exists(session_.dir() + "/ran"));
}

// At a field's prompt the first Up brings the field's old value, to be
// edited in place; the next goes on through this run's answers.
TEST_F(LineEditingTest, UpBringsAFieldsOldValueFirst) {
  struct Case {
    const char* choice;
    const char* prompt;
    std::string keys;
    const char* shown;  // the item display's line afterwards
  };
  const Case cases[] = {
      {"2", "Enter New List :", std::string(kUp) + " blade\r", "Item-NameList : sword long blade"},
      {"10", "Enter new cost: ", std::string(kUp) + "5\r", "Item-Cost     : 1005"},
      // Before the old value: the menu choice that opened this field.
      {"3", "Enter New ShortDesc :", std::string(kUp) + kUp + "\r", "Item-ShortDesc: 3"},
  };
  START_OR_SKIP(run);
  run->type("iedit 3001\r");
  for (const Case& c : cases) {
    ASSERT_TRUE(run->wait_for("Enter: 0 to quit")) << run->output();
    run->type(std::string(c.choice) + "\r");
    ASSERT_TRUE(run->wait_for(c.prompt)) << run->output();
    run->type(c.keys);
    EXPECT_TRUE(run->wait_for(c.shown)) << c.choice << "\n" << run->output();
  }
  ASSERT_TRUE(run->wait_for("Enter: 0 to quit")) << run->output();
  run->type("0\r");
  ASSERT_TRUE(run->wait_for("SAVE the changes (YES/no)? ")) << run->output();
  run->type("n\r");
  quit(*run);
}

// ---------------------------------------------------------------- interrupts

// The prompt marks an active zone with unsaved changes, and loses the mark
// when undo takes the zone back to what the file holds.
TEST_F(TerminalTest, ThePromptMarksUnsavedChanges) {
  START_OR_SKIP(run);
  run->type("load obj bread\r");
  ASSERT_TRUE(run->wait_for("Item loaded")) << run->output();
  ASSERT_TRUE(run->wait_for("*> ")) << run->output();
  run->type("undo\r");
  ASSERT_TRUE(run->wait_for("Undone: load obj bread")) << run->output();
  ASSERT_TRUE(run->wait_for("> ")) << run->output();
  const std::string& out = run->output();
  EXPECT_NE(out[out.rfind("> ") - 1], '*') << out;
  quit(*run);
}

TEST_F(TerminalTest, CtrlCAbandonsTheLineAtThePrompt) {
  START_OR_SKIP(run);
  run->type("ishow 3020");
  ASSERT_TRUE(run->wait_for("ishow 3020"));
  run->type(kCtrlC);
  ASSERT_TRUE(run->wait_for("> ")) << run->output();
  run->type("ilist\r");
  ASSERT_TRUE(run->wait_for(kListEnd)) << run->output();
  EXPECT_EQ(run->output().find("Item-Nr"), std::string::npos) << run->output();
  quit(*run);
}

TEST_F(TerminalTest, CtrlCAbandonsAnEditorAndItsChanges) {
  const std::string items = *session_.file("tobj.obj");
  START_OR_SKIP(run);
  run->type("iedit 3001\r");
  ASSERT_TRUE(run->wait_for("Enter: 0 to quit")) << run->output();
  run->type("2\r");  // the name list
  ASSERT_TRUE(run->wait_for("Enter New List :")) << run->output();
  run->type("blade");
  ASSERT_TRUE(run->wait_for("blade"));
  run->type(kCtrlC);
  ASSERT_TRUE(run->wait_for("> ")) << run->output();
  run->type("ishow 3001\r");
  ASSERT_TRUE(run->wait_for("Item-NameList : sword long")) << run->output();
  quit(*run);
  EXPECT_EQ(*session_.file("tobj.obj"), items);
}

TEST_F(TerminalTest, SecondCtrlCWithinASecondOffersTheZoneAndEnds) {
  START_OR_SKIP(run);
  run->type("load mob 3000\r");
  ASSERT_TRUE(run->wait_for("Mobile loaded")) << run->output();
  ASSERT_TRUE(run->wait_for("> "));
  run->type(kCtrlC);
  ASSERT_TRUE(run->wait_for("> ")) << run->output();
  run->type(kCtrlC);
  ASSERT_TRUE(run->wait_for("Do you really want to SAVE the changes (YES/no)? ")) << run->output();
  run->type("\r");
  EXPECT_EQ(run->wait_exit(), 0) << run->output();
  EXPECT_NE(session_.file("tzon.zon")->find("M 0 3000 99 3001\n"), std::string::npos);
}

// -------------------------------------------------------------- the way back

const std::string kRoomSave = "Do you really want to save the changes (YES/no)? ";

// Opens five exits of the vault 3003, one through a locked gate, and turns
// its old exit north from the square to the hall; `enter` ends each line.
std::string vault_exits_edit(const std::string& enter) {
  struct NewExit {
    const char* selection;
    const char* target;
    std::string fields;  // the exit's other fields, set through its sub-menu
  };
  const NewExit exits[] = {
      {"8", "3002", ""},
      {"9", "3999", ""},  // no such room
      {"10", "3050", ""},
      {"11", "-1", ""},
      {"12", "3100",
       "3" + enter + "gate" + enter + "4" + enter + "3021" + enter + "5" + enter + "1" + enter +
           "0" + enter},
  };
  std::string keys = "redit 3003" + enter;
  for (const NewExit& e : exits)
    keys += std::string(e.selection) + enter + "y" + enter + "1" + enter + e.target + enter +
            e.fields + "0" + enter;
  return keys + "7" + enter + "1" + enter + "3100" + enter + "0" + enter + "0" + enter;
}

// The world after that edit, with the hall's way back up when it was taken.
std::string world_after_vault_edit(bool way_back) {
  std::string world =
      replaced(fixture_file("twld.wld"), "door oak~\n3 3021 3001\nS\n",
               "door oak~\n3 3021 3100\nD1\n~\n~\n0 0 3002\nD2\n~\n~\n0 0 3999\n"
               "D3\n~\n~\n0 0 3050\nD4\n~\n~\n0 0 -1\nD5\n~\ngate~\n1 3021 3100\nS\n");
  if (!way_back) return world;
  return replaced(world, "0 -1 3001\nS\n#9999", "0 -1 3001\nD4\n~\ngate~\n1 3021 3003\nS\n#9999");
}

TEST_F(TerminalTest, NewExitsOfferTheWayBackWhereItIsFree) {
  START_OR_SKIP(run);
  run->type(vault_exits_edit("\r"));
  ASSERT_TRUE(run->wait_for(kRoomSave)) << run->output();
  run->type("y\r");
  // The avenue's west, the hut's east and the hall's up are free; the
  // square's south is not new, the rest lead nowhere.
  struct Question {
    const char* room;
    const char* keys;
    bool taken;
  };
#ifdef ORVO_LINE_EDITING
  const char* const no_answer = "\004";  // Ctrl-D, after which the next question still waits
#else
  const char* const no_answer = "\r";  // a Ctrl-D ends the input, as at every question
#endif
  const Question questions[] = {
      {"room 3002 (west)", no_answer, false},
      {"room 3050 (east)", "\r", false},
      {"room 3100 (up)", "yx\177\r", true},
  };
  for (const Question& q : questions) {
    ASSERT_TRUE(run->wait_for(std::string("Make the way back from ") + q.room + "? (y/N) "))
        << run->output();
    run->type(q.keys);
    // Written as every record is, after the store's own question.
    if (q.taken) {
      ASSERT_TRUE(run->wait_for(kRoomSave)) << run->output();
      run->type("\r");
    }
  }
  ASSERT_TRUE(run->wait_for("> ")) << run->output();
  quit(*run);
  // One question for each, each on a line of its own with its answer, which
  // is edited beside it (an erased character leaves a blank).
  const std::vector<std::string> asked = {
      kRoomSave + "y",
      "orvocli: saved room 3003 to twld.wld",
      "Make the way back from room 3002 (west)? (y/N) ",
      "Make the way back from room 3050 (east)? (y/N) ",
      "Make the way back from room 3100 (up)? (y/N) y ",
      kRoomSave,
      "orvocli: saved room 3100 to twld.wld",
      "",
      "> quit",
  };
  const std::vector<std::string> screen = screen_lines(run->output());
  EXPECT_NE(std::search(screen.begin(), screen.end(), asked.begin(), asked.end()), screen.end())
      << without_cr(run->output());
  EXPECT_EQ(session_.file("twld.wld"), world_after_vault_edit(true));
}

TEST_F(TerminalTest, PipedInputIsNotAskedForTheWayBack) {
  const std::string keys = vault_exits_edit("\n") + "y\nquit\ny\n";
  {
    LiveRun run(session_, LiveRun::Input::kPipeToTerminal);
    if (!run.started()) GTEST_SKIP() << "no pseudo-terminal could be made here";
    run.type(keys);
    run.close_input();
    EXPECT_EQ(run.wait_exit(), 0) << run.output();
    EXPECT_EQ(run.output().find("way back"), std::string::npos) << run.output();
    EXPECT_EQ(session_.file("twld.wld"), world_after_vault_edit(false));
  }
  session_.write("twld.wld", fixture_file("twld.wld"));
  const RunResult r = session_.run(keys);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ((r.out + r.err).find("way back"), std::string::npos) << r.out << r.err;
  EXPECT_EQ(session_.file("twld.wld"), world_after_vault_edit(false));
}

// --------------------------------------------------------------- world texts

// What a world file's author could send a builder's terminal: a window title,
// a cleared screen, a colour, and a C1 CSI beside a character whose second
// byte looks like one.
const std::string kTitle = "\033]0;owned\007";
const std::string kClear = "\033[2J";
const std::string kRed = "\033[31m";
const std::string kHostileName = "The " + kTitle + "Temple" + kClear + " Square \xc2\x9b\xc4\x9b";
const std::string kHostileSector = "CI" + kRed + "TY";

// The fixture world with those in the start room's name and its sector's name.
void write_hostile_world(const Session& s) {
  s.write("twld.wld", replaced(fixture_file("twld.wld"), "The Temple Square~", kHostileName + "~"));
  s.write("rsects.def", replaced(fixture_file("rsects.def"), "CITY~", kHostileSector + "~"));
}

void expect_no_raw_controls(const std::string& output) {
  for (const std::string& raw : {kTitle, kClear, kRed})
    EXPECT_EQ(output.find(raw), std::string::npos) << testing::PrintToString(output);
}

TEST_F(TerminalTest, WorldTextsShowTheirControlCharactersOnTheTerminal) {
  struct Case {
    LiveRun::Input input;
    const char* locale;
    const char* c1_shown;  // how the room name's last two characters look
  };
  const Case cases[] = {
      {LiveRun::Input::kTerminal, "LC_ALL=C.UTF-8", "M-^[\xc4\x9b"},
      {LiveRun::Input::kPipeToTerminal, "LC_ALL=C.UTF-8", "M-^[\xc4\x9b"},
      {LiveRun::Input::kTerminal, "LC_ALL=C", "\xc2M-^[\xc4M-^["},
  };
  write_hostile_world(session_);
  for (const Case& c : cases) {
    const bool typed = c.input == LiveRun::Input::kTerminal;
    SCOPED_TRACE(std::string(c.locale) + (typed ? ", typed" : ", piped in"));
    const std::string enter = typed ? "\r" : "\n";
    START_OR_SKIP(run, {c.locale}, c.input);
    const std::string name = std::string("The ^[]0;owned^GTemple^[[2J Square ") + c.c1_shown;
    // The look at start-up, the room display, and a prompt (the line editor's
    // own on a terminal) that names the sector.
    EXPECT_NE(run->output().find(name + " [3001]"), std::string::npos) << run->output();
    // The texts' own line ends still work (the terminal shows LF as CR LF).
    EXPECT_NE(run->output().find("before the old temple.\r\n\r"), std::string::npos)
        << run->output();
    run->type("rshow 3001" + enter);
    EXPECT_TRUE(run->wait_for(" 2.)  Room-Name     : " + name)) << run->output();
    EXPECT_TRUE(run->wait_for(" 6.)  Room-Sector   : CI^[[31mTY")) << run->output();
    run->type("redit 3001" + enter + "6" + enter);
    EXPECT_TRUE(run->wait_for("New number of sector type (CI^[[31mTY): ")) << run->output();
    run->type(enter + "0" + enter + "quit" + enter + "y" + enter);
    EXPECT_EQ(run->wait_exit(), 0) << run->output();
    expect_no_raw_controls(run->output());
  }
}

TEST_F(LineEditingTest, CompletionListShowsControlCharacters) {
  session_.write("zdoors.def",
                 replaced(fixture_file("zdoors.def"), "locked~", "lo" + kClear + "cked~"));
  START_OR_SKIP(run);
  run->type("doorstate north \t");
  EXPECT_TRUE(run->wait_for("open  closed  lo^[[2Jcked")) << run->output();
  run->type(std::string(kClearLine) + "\r");
  quit(*run);
  expect_no_raw_controls(run->output());
}

TEST_F(TerminalTest, CheckAndTheNotesOnTheGameShowControlCharactersOnTheTerminalOnly) {
  struct Case {
    std::vector<std::string> args;
    const char* input;
    const char* shown;  // on the terminal
    std::string kept;   // through pipes, standard output or error
  };
  const Case cases[] = {
      // check's line on standard output.
      {{"check"},
       "",
       "reading \"^[]0;owned^G^[[2J\" next",
       "reading \"" + kTitle + kClear + "\" next"},
      // The session's note on standard error.
      {{}, "quit\ny\n", "it knows no '^[' command", "it knows no '\033' command"},
  };
  // A zone comment that runs on: the game reads what follows as a command.
  session_.write("tzon.zon", replaced(fixture_file("tzon.zon"), "S\n#31",
                                      "* " + std::string(78, 'x') + kTitle + kClear + "\nS\n#31"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    LiveRun run(session_, LiveRun::Input::kPipeToTerminal, {}, nullptr, c.args);
    if (!run.started()) GTEST_SKIP() << "no pseudo-terminal could be made here";
    run.type(c.input);
    run.close_input();
    EXPECT_NE(run.wait_exit(), -1) << run.output();
    EXPECT_NE(run.output().find(c.shown), std::string::npos) << run.output();
    // Nothing else draws on this terminal: not one control character reaches it.
    EXPECT_EQ(run.output().find_first_of("\033\007"), std::string::npos)
        << testing::PrintToString(run.output());
    Launch piped;
    piped.args = c.args;
    const RunResult r = session_.run(c.input, 10, piped);
    EXPECT_NE((r.out + r.err + r.notes).find(c.kept), std::string::npos)
        << r.out << r.err << r.notes;
  }
}

// ------------------------------------------------------------------ the pager

// A pager that says how it was called and shows what it reads.
void write_pager(const Session& s) {
  s.write("pager.sh", "#!/bin/sh\necho \"paged by [$*]\"\ncat\necho \"end of pages\"\n");
  fs::permissions(s.dir() + "/pager.sh", fs::perms::owner_all);
}

const char* const kLastGrepLine = "zone [31] The Annex (name): The Annex";

TEST_F(TerminalTest, LongOutputGoesThroughThePager) {
  struct Case {
    std::string pager;
    const char* command;
    const char* told;  // what the terminal shows when the pager comes or fails
    const char* last;  // the output's last line
    bool paged;
  };
  const char* const kLastRoom = "[3539] A Cell";
  const Case cases[] = {
      // Plain words are run directly, split at blanks.
      {"PAGER=./pager.sh -x  -y", "grep *", "paged by [-x -y]", kLastGrepLine, true},
      {"PAGER=./pager.sh", "rlist", "paged by []", kLastRoom, true},
      // Anything else the shell runs: its pipe comes into play.
      {"PAGER=./pager.sh -z | cat", "grep *", "paged by [-z]", kLastGrepLine, true},
      // What fits on the screen is printed directly.
      {"PAGER=./pager.sh", "ishow 3001", "", "Item-Nr       : 3001", false},
      // A pager that cannot be run leaves the output printed directly.
      {"PAGER=./no-such-pager", "grep *",
       "orvocli: cannot run the pager ./no-such-pager: No such file or directory", kLastGrepLine,
       false},
      {"PAGER=no-such-pager 'x'", "grep *", "orvocli: cannot run the pager no-such-pager 'x'",
       kLastGrepLine, false},
      {"PAGER=", "grep *", "", kLastGrepLine, false},
  };
  write_pager(session_);
  // Enough rooms for a long room list.
  std::string more;
  for (int v = 3500; v < 3540; ++v)
    more += "#" + std::to_string(v) + "\nA Cell~\nA bare cell.\n~\n30 0 0\nS\n";
  session_.write("twld.wld", replaced(fixture_file("twld.wld"), "#9999\n", more + "#9999\n"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pager + ", " + c.command);
    START_OR_SKIP(run, {c.pager});
    run->type(std::string(c.command) + "\r");
    if (c.told[0] != '\0') {
      EXPECT_TRUE(run->wait_for(c.told)) << run->output();
    }
    EXPECT_TRUE(run->wait_for(c.last)) << run->output();
    if (c.paged) {
      EXPECT_TRUE(run->wait_for("end of pages")) << run->output();
    }
    EXPECT_TRUE(run->wait_for("> ")) << run->output();
    quit(*run);
    EXPECT_EQ(run->output().find("paged by") != std::string::npos, c.paged) << run->output();
  }
}

// A command whose output is kept for the pager is cut short by a room whose
// texts run to the end of the file: the cause comes first, then what the
// command had printed, as when the ending was told where it was taken.
TEST_F(TerminalTest, AFatalEndingIsToldBeforeTheOutputItCutShort) {
  std::string rooms = fixture_file("twld.wld");
  const size_t damaged = rooms.find("#3100\n");
  ASSERT_NE(damaged, std::string::npos);
  std::string rest = rooms.substr(damaged);
  std::erase(rest, '~');
  session_.write("twld.wld", rooms.substr(0, damaged) + rest);
  START_OR_SKIP(run, {"PAGER="});
  run->type("rlist\r");
  EXPECT_EQ(run->wait_exit(), 0) << run->output();
  const std::string& out = run->output();
  const size_t told = out.find("fread_str: unexpected end of file");
  const size_t listed = out.find("[3050] A Lonely Hut");
  ASSERT_NE(told, std::string::npos) << out;
  ASSERT_NE(listed, std::string::npos) << out;
  EXPECT_LT(told, listed) << out;
}

TEST_F(TerminalTest, ThePagerGetsWorldTextsWithTheirControlCharactersShown) {
  write_hostile_world(session_);
  write_pager(session_);
  START_OR_SKIP(run, {"PAGER=./pager.sh"});
  run->type("grep *\r");
  EXPECT_TRUE(run->wait_for("room [3001] The ^[]0;owned^GTemple^[[2J Square")) << run->output();
  EXPECT_TRUE(run->wait_for("end of pages")) << run->output();
  quit(*run);
  expect_no_raw_controls(run->output());
}

// With PAGER not set, less shows the first screen and waits for its keys.
TEST_F(TerminalTest, TheDefaultPagerIsLess) {
  if (std::system("command -v less >/dev/null 2>&1") != 0) GTEST_SKIP() << "no less here";
  START_OR_SKIP(run, {"PAGER"});
  run->type("grep *\r");
  ASSERT_TRUE(run->wait_for("item [3001] sword long (names)")) << run->output();
  run->type("q");
  ASSERT_TRUE(run->wait_for("> ")) << run->output();
  quit(*run);
  EXPECT_EQ(run->output().find(kLastGrepLine), std::string::npos) << run->output();
}

TEST_F(TerminalTest, PipedOutputIsNeverPaged) {
  write_pager(session_);
  Launch paged;
  paged.env = {"PAGER=./pager.sh"};
  const RunResult r = session_.run("grep *\nquit\ny\n", 10, paged);
  EXPECT_EQ(r.out, session_.run("grep *\nquit\ny\n").out);
  EXPECT_NE(r.out.find(kLastGrepLine), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("paged by"), std::string::npos) << r.out;
}

TEST_F(TerminalTest, PipedOutputKeepsEveryByte) {
  write_hostile_world(session_);
  const RunResult r = session_.run("rshow 3001\nquit\ny\n");
  const RoomFields fields =
      with(kFields3001, {{2, " 2.)  Room-Name     : " + kHostileName + "\n"},
                         {6, " 6.)  Room-Sector   : " + kHostileSector + "\n"}});
  EXPECT_EQ(
      r.out,
      session_out({room_display(fields)}, true,
                  startup_showing(replaced(startup_look(), "The Temple Square", kHostileName))));
}

}  // namespace

}  // namespace terminal_test
