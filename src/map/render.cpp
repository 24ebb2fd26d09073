// Rendering through Graphviz's library, in a build that found it.
#include "map/render.h"

#include <cstdio>

#ifdef ORVO_HAVE_GVC
#include <graphviz/gvc.h>
#endif

#ifdef ORVO_HAVE_GVC

#ifdef __SANITIZE_ADDRESS__
// Graphviz and the font library it loads keep memory to the end of the
// process; the leak checker of a sanitizer build is told so, to see ours.
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libgvc.so\nleak:libcgraph.so\nleak:libfontconfig.so\nleak:libpango\n"
         "leak:libcairo\nleak:libgvplugin\n";
}
#endif

bool can_render() {
  return true;
}

bool render(const std::string& dot, const std::string& format, std::string& out) {
  GVC_t* gvc = gvContext();
  Agraph_t* g = agmemread(dot.c_str());
  bool ok = g && gvLayout(gvc, g, "neato") == 0;
  if (ok) {
    char* data = nullptr;
    unsigned int length = 0;
    ok = gvRenderData(gvc, g, format.c_str(), &data, &length) == 0;
    if (ok) out.assign(data, length);
    gvFreeRenderData(data);
    gvFreeLayout(gvc, g);
  }
  if (g) agclose(g);
  gvFreeContext(gvc);
  if (!ok)
    std::fprintf(stderr, "orvocli map: Graphviz cannot render the map as %s\n", format.c_str());
  return ok;
}

#else

bool can_render() {
  return false;
}

bool render(const std::string&, const std::string&, std::string&) {
  return false;
}

#endif
