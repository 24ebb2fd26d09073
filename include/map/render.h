// Writing maps as DOT, and rendering DOT through Graphviz when the build has it.
#pragma once

#include <string>
#include <vector>

#include "map/zonemap.h"

// One DOT graph holding every map, a cluster each.
std::string map_dot(const std::vector<ZoneMap>& maps);

// True when this build renders through Graphviz's library.
bool can_render();
// Lays out `dot` and renders it as `format` (svg, png, pdf) into `out`;
// false, with a message on standard error, when Graphviz cannot.
bool render(const std::string& dot, const std::string& format, std::string& out);
