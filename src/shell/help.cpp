// The help file orvocli.hlp and the help command.
#include <cerrno>
#include <cstdio>

#include "fatal.h"
#include "file_ptr.h"
#include "installed.h"
#include "orvocli.h"
#include "tell.h"
#include "text.h"

namespace {

// Reads a header line: at most 254 characters, its line break included.
bool read_header(FILE* fl, std::string& out) {
  // Emptied first, so that an empty result can only mean the file ended before any character; a
  // blank line still gives its line break and counts as read.
  out.clear();
  int c;
  // The size is tested before a character is taken, so what follows the 254th stays in the stream
  // for the next read.
  while (out.size() < 254 && (c = getc_unlocked(fl)) != EOF) {
    out.push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  return !out.empty();
}

bool is_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Reads the entries of the help file `fl` into `texts`.
void read_help_entries(FILE* fl, HelpTexts& texts) {
  std::string header;
  while (read_header(fl, header)) {
    // The text is read before the header is judged, so that a skipped entry still leaves the
    // stream at the next header.
    Text text = fread_string(fl);
    if (!text) {
      std::printf("*** ERROR IN FORMAT OF HELP-FILE IN ENTRY: %s - ignored\n", header.c_str());
      continue;
    }
    if (!is_letter(header[0])) continue;
    // Takes off the line break that read_header kept: "HELP\n" is looked up as "HELP".
    std::string name = header.substr(0, header.size() - 1);
    if (const cmd_entry* c = find_command(header[0], name.c_str())) {
      // find_command returns a pointer into the table itself, so the distance from its start is
      // the command's index, and the texts are stored under the same index.
      const auto at = static_cast<size_t>(c - command_table().data());
      // Sized for the whole table at the first usable entry; until then the list is empty, which
      // dc_help has to allow for.
      if (texts.of.size() <= at) texts.of.resize(command_table().size());
      // A later entry for the same command replaces the earlier one.
      texts.of[at] = std::move(text);
    } else {
      std::printf("*** HELP FOR UNKNOWN COMMAND: %s- ignored\n", header.c_str());
    }
  }
}

}  // namespace

void ReadHelpFile(HelpTexts& texts) {
  // The help belongs to the tool: a world without its own reads the installed one.
  constexpr const char* kHelpFile = "orvocli.hlp";
  const OpenedFile opened = open_or_installed(kHelpFile, kHelpFile);
  FILE* fl = opened.file.get();
  if (!fl) {
    std::printf("*** CAN'T OPEN HELP-FILE...\n");
    tell_cause(kHelpFile, opened.error);
    // The texts stay as they were, and the session can go on without a help file.
    return;
  }
  reading_file(kHelpFile, fl, [&] { read_help_entries(fl, texts); });
}

void dc_help(SessionState& session, const cmd_entry&, std::string_view args) {
  std::vector<std::string> words = split_words(args);
  if (words.empty()) {
    std::printf("There is HELP available about:\n\n");
    std::printf("Information:  HELP  CREDITS  VERSION  CMDS\n");
    std::printf("Item-Editor:  ICLONE  ICREATE  IEDIT  IFIND  ILIST  IPURGE  ISHOW\n");
    std::printf("Mob-Editor :  MCLONE  MCREATE  MEDIT  MFIND  MLIST  MPURGE  MSHOW\n");
    std::printf("Room-Editor:  RCLONE  RCREATE  REDIT  RFIND  RLIST  RPURGE  RSHOW\n");
    std::printf("Zone-Editor:  ZCLONE  ZCREATE  ZEDIT  ZFIND  ZLIST  ZPURGE  ZSHOW\n");
    std::printf("Simulator  :  EXITS  GIVE  GOTO  LOAD  LOOK  PURGE  PUT  WEAR\n");
    std::printf("              DOORSTATE  NORTH  EAST  SOUTH  WEST  UP  DOWN\n");
    std::printf("Other:        QUIT\n");
    return;
  }
  const std::string& word = words[0];
  if (!is_letter(word[0])) return;
  // The same lookup that runs commands, so an abbreviation gets the help of the command it would
  // start.
  const cmd_entry* c = find_command(word[0], word.c_str());
  // A command without a help text answers like an unknown word.
  const std::vector<Text>& texts = session.help.of;
  // An unknown word gets an index just past the end, so the bounds test below turns it down
  // together with commands that have no text.
  const size_t at = c ? static_cast<size_t>(c - command_table().data()) : texts.size();
  if (at < texts.size() && texts[at])
    std::printf("%s", texts[at]->c_str());
  else
    std::printf("No help for that!!!\n");
}
