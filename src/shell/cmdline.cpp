// The command line: -C DIR, --help, --version, and the modes. Everything is
// checked before anything is done, so that a wrong command line touches no
// file.
#include "cmdline.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "checkmode.h"
#include "console.h"
#include "fatal.h"
#include "mapmode.h"
#include "orvocli.h"
#include "program.h"
#include "rescue.h"
#include "statemode.h"
#include "version.h"
#include "worldload.h"

namespace {

// A mode: the word that selects it (empty for the session, which needs
// none), what runs it on the console with the words after that word, and the
// line the usage shows for it.
struct Mode {
  const char* name;
  int (*run)(Console& console, const std::vector<std::string>& args);
  const char* summary;
};

// The status of a session whose standard output was lost.
constexpr int kOutputLost = 1;

int run_session(Console& console, const std::vector<std::string>&) {
  console.start();
  try {
    run_orvocli(console);
  } catch (const InputInterrupted&) {
    // A question of start-up that nobody could see: the session never began.
  }
  // Also when only the last of the output could not be written.
  if (!console.output_lost()) return 0;
  tell_output_lost(console.output_lost_error(), console.rescue_files());
  return kOutputLost;
}

// The modes read the configuration and help files with the session's readers.
constexpr SessionReaders kSessionReaders{DoConfigFile, [] {
                                           HelpTexts texts;
                                           ReadHelpFile(texts);
                                         }};

// Check, map and state ask nothing: their console only shows world texts safely.
int run_check(Console&, const std::vector<std::string>& args) {
  return check_command(args, kSessionReaders);
}

int run_map(Console&, const std::vector<std::string>& args) {
  return map_command(args, kSessionReaders);
}

int run_state(Console&, const std::vector<std::string>& args) {
  return state_command(args, kSessionReaders);
}

const Mode kModes[] = {
    {"", run_session, "edit the world and simulate its zones in an interactive session"},
    {"check", run_check, "report what would break the game (options: check --help)"},
    {"map", run_map, "draw zones as a map (-o FILE, -T svg|png|pdf, --resets, ZONE...)"},
    {"state", run_state, "print rooms as the resets leave them (--resets N, --against DIR)"},
};

constexpr int kUsageError = 2;

void print_usage(FILE* out) {
  std::fprintf(out,
               "Usage: orvocli [-C DIR] [MODE [ARG...]]\n"
               "       orvocli --help | --version\n"
               "\n"
               "Modes:\n");
  for (const Mode& m : kModes)
    std::fprintf(out, "  %-9s  %s\n", *m.name ? m.name : "(none)", m.summary);
  std::fprintf(out,
               "\n"
               "Options:\n"
               "  -C DIR     work in DIR: the world files are read and written there\n"
               "  --help     print this help and exit (also -h; MODE --help: the mode's own)\n"
               "  --version  print the version and exit\n"
               "\n"
               "Rescue files:\n"
               "  What a session could not save is kept in <world file>.rescue-XXXXXX, named\n"
               "  on standard error: one record as the world file holds it. To put it back,\n"
               "  with no session running on the world, replace the world file's record of\n"
               "  that number (its # line up to the next # line) by the rescue file, or put it\n"
               "  in before the record with the next higher number; then run 'orvocli check'.\n");
}

int usage_error(const char* what, const std::string& word) {
  std::fprintf(stderr, "orvocli: %s '%s'\n", what, word.c_str());
  print_usage(stderr);
  return kUsageError;
}

const Mode* find_mode(const std::string& word) {
  for (const Mode& m : kModes)
    if (*m.name && word == m.name) return &m;
  return nullptr;
}

}  // namespace

int run_command_line(const std::vector<std::string>& args) {
  std::vector<std::string> dirs;  // each -C, in order: a later one is taken from the earlier
  size_t i = 0;
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      print_usage(stdout);
      return 0;
    }
    if (arg == "--version") {
      std::printf("orvocli %s\n", kOrvocliVersion);
      return 0;
    }
    if (arg == "--") {
      ++i;
      break;
    }
    if (arg == "-C") {
      if (i + 1 == args.size()) return usage_error("missing directory after", arg);
      dirs.push_back(args[++i]);
    } else if (arg.starts_with("-C")) {
      dirs.push_back(arg.substr(2));
    } else if (arg.starts_with("-") && arg != "-") {
      return usage_error("unknown option", arg);
    } else {
      break;
    }
  }
  const Mode* mode = &kModes[0];
  if (i < args.size()) {
    mode = find_mode(args[i]);
    if (!mode) return usage_error("unknown mode", args[i]);
    ++i;
  }
  for (const std::string& dir : dirs) {
    if (chdir(dir.c_str()) != 0) {
      std::fprintf(stderr, "orvocli: cannot enter '%s': %s\n", dir.c_str(), std::strerror(errno));
      return kUsageError;
    }
  }
  // Whatever mode runs, world texts printed to a terminal cannot take it over.
  Console console;
  try {
    return mode->run(console,
                     std::vector<std::string>(args.begin() + static_cast<long>(i), args.end()));
  } catch (ProgramEnded& ended) {
    // A fatal ending comes back here, past what was running, to end the program.
    ended.tell();
    return ended.status;
  }
}
