// Layer store: a kind's world file: its index, its records read, the store that rewrites it
//
// The record store: it checks and makes a change of a world file's records,
// and opens a world file at start-up.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "worldfile.h"

// Whether the world file can take the change, before the builder is asked:
// not when another program wrote the file, it may not be written, the
// record is not in it or would be more than its index can count, or the new
// record (of the kind `noun`) holds numbers its fields could not or would
// not index as itself. kDone or kRefused.
StoreResult check_change(const WorldFile& wf, const char* noun, const StoreChange& change);
// Makes a checked and confirmed change: the new contents are built in the
// scratch file and put in place of the world file. `written` runs once the
// world file holds them, before the index follows; a signal waits until then.
StoreResult make_change(WorldFile& wf, const StoreWords& words, const StoreChange& change,
                        const std::function<void()>& written);
// Record `nr` as the world file holds it, read beside the file's stream.
std::string stored_record(const WorldFile& wf, int nr);

// The steps that open a world file at start-up, in their order; the next
// step comes only after one that is done.
//
// Opens the world file for reading; kRefused when it cannot be opened.
StoreResult open_for_reading(WorldFile& wf);
// Creates the missing world file whole, written by `write_new`, and opens it.
StoreResult create_world_file(WorldFile& wf, void (*write_new)(FILE*));
// Takes the lock every running tool holds on its world files; kInUse when
// another orvocli holds it.
StoreResult lock_world_file(WorldFile& wf);
// Removes the fresh copies that interrupted saves (and creations) of this
// world file left beside it, and nothing else; under the world file's lock,
// so no save of this world is running.
Said remove_leftovers(const WorldFile& wf);
// Builds the index, and notes the file's identity and line ends; kFailed
// when the file holds no place for a record or more records than an index
// can count.
StoreResult index_world_file(WorldFile& wf);
