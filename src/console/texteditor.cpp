// Runs the builder's editor on a text in a file of its own, made safely and
// removed afterwards, with the terminal the editor's while it runs.
#include "texteditor.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "childkeys.h"
#include "console.h"
#include "filetext.h"
#include "savefiles.h"
#include "textends.h"

namespace {

// The editor the builder chose: the first of VISUAL and EDITOR that is set.
std::string editor_command() {
  for (const char* name : {"VISUAL", "EDITOR"})
    if (const char* e = std::getenv(name); e && e[0] != '\0') return e;
  return "vi";
}

// A file in TMPDIR (else /tmp) that only the builder may read, holding
// `content`; empty when it could not be made, with the reason in `why`.
TempFile write_editor_file(const std::string& content, std::string& why) {
  const char* dir = std::getenv("TMPDIR");
  std::string path = std::string(dir && dir[0] != '\0' ? dir : "/tmp") + "/orvocli-text-XXXXXX";
  const int fd = mkstemp(path.data());
  if (fd < 0) {
    why = "cannot make a file for the editor in " + path.substr(0, path.rfind('/')) + " (" +
          std::strerror(errno) + ")";
    return {};
  }
  TempFile file(path, fd);
  for (size_t done = 0; done < content.size();) {
    const ssize_t n = write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      why = "cannot write the file for the editor " + path + " (" + std::strerror(errno) + ")";
      return {};
    }
    done += static_cast<size_t>(n);
  }
  return file;
}

// What the file at `path` holds now (an editor may have put a new file in
// the old one's place); nothing when it cannot be read, with the reason in
// `why`.
std::optional<std::string> read_editor_file(const std::string& path, std::string& why) {
  std::optional<std::string> content = file_text(path);
  if (!content)
    why = "cannot read what the editor saved in " + path + " (" + std::strerror(errno) + ")";
  return content;
}

// Runs `command` on `path` through the shell, as `sh -c 'COMMAND "$1"' sh
// PATH`, so that the command may carry its own options. A Ctrl-C is the
// editor's while it runs: it must not abandon the text, or end the session
// when it comes twice. True when the editor ended with status 0; otherwise
// the reason is in `why`.
bool run_editor(const std::string& command, const std::string& path, std::string& why) {
  const std::string line = command + " \"$1\"";
  const ChildOwnsTheKeys keys;
  // What the builder was shown stands on the terminal before the editor draws.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    give_child_default_signals();
    // The world files and their locks stay the tool's: an editor that goes
    // on in the background must not hold a world another session would open.
    for (long fd = 3, open_max = sysconf(_SC_OPEN_MAX); fd < open_max; ++fd)
      close(static_cast<int>(fd));
    execl("/bin/sh", "sh", "-c", line.c_str(), "sh", path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  pid_t waited = -1;
  const int fork_error = errno;
  if (pid > 0)
    while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
  if (pid < 0)
    why = "cannot start the editor " + command + " (" + std::strerror(fork_error) + ")";
  else if (waited != pid)
    why = "lost the editor " + command + " (" + std::strerror(errno) + ")";
  else if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
    return true;
  else if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
    why = "cannot start the editor " + command + " (the shell found no such command)";
  else if (WIFEXITED(status))
    why = "the editor " + command + " failed (exit status " + std::to_string(WEXITSTATUS(status)) +
          ")";
  else
    why = "the editor " + command + " was ended by signal " + std::to_string(WTERMSIG(status));
  return false;
}

// What the editor saved from `content`; nothing when it could not run or
// failed, with the reason in `why`.
std::optional<std::string> edit_file(const std::string& content, std::string& why) {
  TempFile file = write_editor_file(content, why);
  if (file.empty()) return std::nullopt;
  if (!run_editor(editor_command(), file.path(), why)) return std::nullopt;
  return read_editor_file(file.path(), why);
}

[[noreturn]] void keep_old_text(const std::string& why) {
  tell(why + ": the text is left as it was");
  throw TextRefused{};
}

}  // namespace

Text edit_in_editor(Console& console, const Text& start, const Text& typed) {
  std::string content = text_as_file_lines(start);
  for (;;) {
    std::string why;
    std::optional<std::string> saved = edit_file(content, why);
    // A signal that asks for the end reaches the editor too.
    if (console.session_ending()) throw TextCutOff{typed};
    if (!saved) keep_old_text(why);
    if (saved->empty()) keep_old_text("the editor's file is empty");
    if (*saved == content) keep_old_text("the editor's file was not changed");
    TextFromLines edited = text_from_file_lines(*saved);
    if (edited.unfit.empty()) return edited.text;
    tell("the text is not taken: " + edited.unfit + "; the editor opens again on it");
    content = std::move(*saved);
  }
}
