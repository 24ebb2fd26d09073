// What an editor tells the builder beside its menu.
#include "editor.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "tell.h"

void tell_if_not_writable(const WorldFile& wf) {
  if (wf.may_be_written()) return;
  // The reason is taken from errno right after may_be_written has answered no, because building
  // the message or telling it could overwrite errno.
  const std::string why = std::strerror(errno);
  tell(wf.path + " may not be written (" + why + "): what is changed here goes to a rescue file");
}

void tell_text_cut_off(const char* noun, int16_t virt) {
  tell("the input ended inside a text of " + std::string(noun) + " #" + std::to_string(virt) +
       ": it is not saved");
}
