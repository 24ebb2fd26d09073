// The records the readers make of a record that can be read whole, built
// from the numbers the record scan took (its texts are left out: no check
// needs them). A check reads the file once this way; the check tests hold
// these records against what the readers make of the same text.
#pragma once

#include "filelayout.h"
#include "iedit.h"
#include "medit.h"
#include "redit.h"
#include "shape.h"
#include "zedit.h"

obj_data item_from(const RecordSpan& r, const RecordShape& s);
mob_data mobile_from(const RecordSpan& r, const RecordShape& s);
room_data room_from(const RecordSpan& r, const RecordShape& s);
// The header only, as read_zone_header reads it.
zone_data zone_from(const RecordSpan& r, const RecordShape& s);
