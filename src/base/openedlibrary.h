// A shared library opened when the tool first needs it, rather than linked:
// a session that never needs it loads none of it.
#pragma once

#include <dlfcn.h>

#include <optional>

// Finds the function `name` in the opened `library`; false when it has none.
template <class Function>
bool find_function(void* library, const char* name, Function& f) {
  f = reinterpret_cast<Function>(dlsym(library, name));
  return f != nullptr;
}

// The functions `Functions` holds, found by `find(library, functions)` in
// the library `soname`, opened the first time they are asked for and kept
// open to the end of the process (what the library keeps lives in it); null
// when it cannot be opened or lacks one of them. What was found then never
// changes.
template <class Functions, class Find>
const Functions* opened_library(const char* soname, Find find) {
  static const std::optional<Functions> opened = [soname, find]() -> std::optional<Functions> {
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    Functions functions{};
    if (!library || !find(library, functions)) return std::nullopt;
    return functions;
  }();
  return opened ? &*opened : nullptr;
}
