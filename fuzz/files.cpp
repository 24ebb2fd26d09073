// The help file and configuration readers on arbitrary file bytes (the first
// byte picks the file), each followed by what uses what it read.
#include <unistd.h>

#include <string>

#include "harness.h"
#include "orvocli.h"
#include "sessionstate.h"

namespace {

void help_file() {
  Console console;
  SessionState session{console};
  ReadHelpFile(session.help);
  const cmd_entry& help = *find_command('h', "help");
  help.run(session, "");
  for (const cmd_entry& c : command_table()) help.run(session, c.name);
}

void config_file() {
  Settings settings;
  WorldFiles files;
  DoConfigFile(settings, files);
}

struct Reader {
  const char* file;
  void (*read_and_use)();
};

const Reader kReaders[] = {
    {"orvocli.hlp", help_file},
    {"iconfig.def", config_file},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  silence_stdout();
  // Both files are read from the working directory.
  if (chdir(scratch_dir().c_str()) != 0) fuzz_failed("chdir", __FILE__, __LINE__);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Reader& r = kReaders[data[0] % 2];
  write_file(r.file, {reinterpret_cast<const char*>(data + 1), size - 1});
  completes(r.read_and_use);
  return 0;
}
