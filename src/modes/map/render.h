// Writing maps as DOT, and rendering DOT through Graphviz's library when there is one.
#pragma once

#include <string>
#include <vector>

#include "zonemap.h"

// One DOT graph holding every map, a cluster each.
std::string map_dot(const std::vector<ZoneMap>& maps);

// True when this build renders through Graphviz's library and finds it; the
// library is opened the first time this is asked.
bool can_render();
// Why a rendering is written as DOT instead, after "this orvocli ".
const char* why_not_rendered();
// Lays out `dot` and renders it as `format` (svg, png, pdf) into `out`;
// false, with a message on standard error, when Graphviz cannot.
bool render(const std::string& dot, const std::string& format, std::string& out);
