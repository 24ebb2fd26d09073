// Rendering through Graphviz's library, in a build that found its headers.
// The library is opened when a map is rendered, not linked: a session that
// renders nothing loads none of it.
#include "render.h"

#include <cstdio>

#ifdef ORVO_HAVE_GVC
#include <graphviz/gvc.h>

#include "openedlibrary.h"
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

namespace {

// The library's functions the rendering calls, found in the opened library
// (and the libraries it needs); null when it cannot be opened.
struct Graphviz {
  decltype(&gvContext) context;
  decltype(&agmemread) read;
  decltype(&gvLayout) layout;
  decltype(&gvRenderData) render_data;
  decltype(&gvFreeRenderData) free_render_data;
  decltype(&gvFreeLayout) free_layout;
  decltype(&agclose) close;
  decltype(&gvFreeContext) free_context;
};

const Graphviz* graphviz() {
  return opened_library<Graphviz>(ORVO_GVC_LIBRARY, [](void* lib, Graphviz& g) {
    return find_function(lib, "gvContext", g.context) && find_function(lib, "agmemread", g.read) &&
           find_function(lib, "gvLayout", g.layout) &&
           find_function(lib, "gvRenderData", g.render_data) &&
           find_function(lib, "gvFreeRenderData", g.free_render_data) &&
           find_function(lib, "gvFreeLayout", g.free_layout) &&
           find_function(lib, "agclose", g.close) &&
           find_function(lib, "gvFreeContext", g.free_context);
  });
}

}  // namespace

bool can_render() {
  return graphviz() != nullptr;
}

const char* why_not_rendered() {
  return "finds no Graphviz library (" ORVO_GVC_LIBRARY ")";
}

bool render(const std::string& dot, const std::string& format, std::string& out) {
  const Graphviz* gv = graphviz();
  bool ok = gv != nullptr;
  GVC_t* gvc = ok ? gv->context() : nullptr;
  Agraph_t* g = ok ? gv->read(dot.c_str()) : nullptr;
  ok = g && gv->layout(gvc, g, "nop2") == 0;
  if (ok) {
    char* data = nullptr;
    unsigned int length = 0;
    ok = gv->render_data(gvc, g, format.c_str(), &data, &length) == 0;
    if (ok) out.assign(data, length);
    gv->free_render_data(data);
    gv->free_layout(gvc, g);
  }
  if (g) gv->close(g);
  if (gvc) gv->free_context(gvc);
  if (!ok)
    std::fprintf(stderr, "orvocli map: Graphviz cannot render the map as %s\n", format.c_str());
  return ok;
}

#else

bool can_render() {
  return false;
}

const char* why_not_rendered() {
  return "was built without Graphviz's library";
}

bool render(const std::string&, const std::string&, std::string&) {
  return false;
}

#endif
