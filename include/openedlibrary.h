// A shared library opened when the tool first needs it, rather than linked:
// a session that never needs it loads none of it.
#pragma once

#include <dlfcn.h>

// Finds the function `name` in the opened `library`; false when it has none.
template <class Function>
bool find_function(void* library, const char* name, Function& f) {
  f = reinterpret_cast<Function>(dlsym(library, name));
  return f != nullptr;
}
