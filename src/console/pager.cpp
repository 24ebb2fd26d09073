// Long output through the pager: the text is kept until the command is done,
// then measured against the screen.
#include "pager.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "childkeys.h"
#include "termout.h"

namespace {

// Characters a command line may hold and still mean the same to the shell
// as its blank-separated words.
bool plain_word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::strchr("-_./,:+=@%", c) != nullptr;
}

bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

[[noreturn]] void exec_pager(const std::vector<std::string>& command, int input, int report) {
  dup2(input, STDIN_FILENO);
  give_child_default_signals();
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  const int error = errno;
  write_all(report, {reinterpret_cast<const char*>(&error), sizeof error});
  _exit(127);
}

// Runs `command` with `text` on its standard input and waits for it; false,
// said on standard error, when it could not be run.
bool run_pager(const std::vector<std::string>& command, const std::string& text,
               const char* setting) {
  int input[2], report[2];
  if (pipe2(input, O_CLOEXEC) != 0) return false;
  if (pipe2(report, O_CLOEXEC) != 0) {
    close(input[0]);
    close(input[1]);
    return false;
  }
  std::fflush(stdout);
  const ChildOwnsTheKeys keys;
  const pid_t pid = fork();
  if (pid == 0) exec_pager(command, input[0], report[1]);
  close(input[0]);
  close(report[1]);
  int error = 0;
  const bool exec_failed =
      pid < 0 || read(report[0], &error, sizeof error) == static_cast<ssize_t>(sizeof error);
  close(report[0]);
  if (pid < 0) error = errno;
  // A pager that is left before the end stops reading: the rest is not wanted.
  if (!exec_failed) write_all(input[1], text);
  close(input[1]);
  int status = 0;
  while (pid > 0 && waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // The shell's own word that it found nothing to run.
  const bool shell_failed = !exec_failed && WIFEXITED(status) &&
                            (WEXITSTATUS(status) == 126 || WEXITSTATUS(status) == 127);
  if (exec_failed)
    std::fprintf(stderr, "orvocli: cannot run the pager %s: %s\n", setting, std::strerror(error));
  else if (shell_failed)
    std::fprintf(stderr, "orvocli: cannot run the pager %s\n", setting);
  return !exec_failed && !shell_failed;
}

// The terminal's rows and columns; false when it does not say.
bool screen_size(size_t& rows, size_t& columns) {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
    return false;
  rows = size.ws_row;
  columns = size.ws_col;
  return true;
}

}  // namespace

std::vector<std::string> pager_command(const char* setting) {
  if (!setting) return {"less", "-FRX"};
  std::vector<std::string> words;
  std::string_view rest = setting;
  while (!rest.empty()) {
    const size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    rest.remove_prefix(start);
    const size_t end = std::min(rest.find(' '), rest.size());
    for (char c : rest.substr(0, end))
      if (!plain_word_char(c)) return {"/bin/sh", "-c", setting};
    words.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end);
  }
  return words;
}

size_t rows_needed(std::string_view text, size_t columns, bool utf8) {
  size_t rows = 0;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    size_t column = 0, widest = 0;
    for (char ch : text.substr(0, end)) {
      const auto c = static_cast<unsigned char>(ch);
      if (c == '\t')
        column = (column / 8 + 1) * 8;
      else if (c == '\r')
        column = 0;
      else if (!utf8 || c < 0x80 || c >= 0xc0)
        ++column;
      widest = std::max(widest, column);
    }
    rows += widest == 0 ? 1 : (widest + columns - 1) / columns;
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return rows;
}

PagedOutput::PagedOutput(TerminalOutput& output)
    : output_(output), keeping_(output.terminal() != nullptr) {
  if (keeping_) output_.capture();
}

PagedOutput::~PagedOutput() {
  if (!keeping_) return;
  const std::string text = output_.take_captured();
  // After the output come an empty line and the prompt: they must fit too.
  constexpr size_t kAfterOutput = 2;
  size_t rows = 0, columns = 0;
  const char* setting = std::getenv("PAGER");
  const std::vector<std::string> command = pager_command(setting);
  if (!command.empty() && screen_size(rows, columns)) {
    const std::string shown = output_.shown(text);
    if (rows_needed(shown, columns, output_.utf8_terminal()) + kAfterOutput > rows &&
        run_pager(command, shown, setting ? setting : "less -FRX"))
      return;
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
}
