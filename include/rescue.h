// Rescue files: what a refused or failed save would have written, kept so
// that nothing typed or simulated is lost.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "store.h"

// Writes `write_record`'s output to a new file <world>.rescue-XXXXXX beside
// the world file, or beside the scratch file when the world file's directory
// cannot be written, and names it on standard error. Returns the path
// written; empty when neither could be, and then the record goes to standard
// error itself.
std::string write_rescue(const WorldFile& wf, const std::function<void(FILE*)>& write_record);

// Refuses, with a message naming record `virt` of `kind` ("Item") and the
// field, to write a record whose file numbers its fields could not hold; the
// edit goes to a rescue file all the same.
bool refuse_misfit(const char* kind, int16_t virt, const ReadFaults& faults, const WorldFile& wf,
                   const std::function<void(FILE*)>& write_record);
