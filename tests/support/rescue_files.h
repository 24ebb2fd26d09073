// The rescue file a refused or failed save names on the error stream.
#pragma once

#include <optional>
#include <string>

#include "session.h"

inline const char* const kRescueNamed = "orvocli: what was not saved is kept in ";

// The contents of the rescue file `err` names (relative to the session's
// directory); nothing when it names none or the file is not there.
inline std::optional<std::string> rescued(const Session& s, const std::string& err) {
  const size_t at = err.find(kRescueNamed);
  if (at == std::string::npos) return std::nullopt;
  const size_t from = at + std::string(kRescueNamed).size();
  std::string name = err.substr(from, err.find('\n', from) - from);
  if (name.rfind(s.dir() + "/", 0) == 0) name.erase(0, s.dir().size() + 1);
  return s.file(name);
}
