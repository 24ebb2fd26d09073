// Taking back the simulation's changes of the active zone, one at a time.
#include <optional>
#include <string>
#include <utility>

#include "activezone.h"
#include "index.h"
#include "kinds.h"
#include "zedit.h"

void ActiveZone::keep_undo_step(zone_data before, bool changes_pending, std::string what) {
  steps_.push_back({std::move(before), changes_pending, std::move(what)});
}

std::optional<std::string> ActiveZone::undo() {
  if (steps_.empty() || !zone_ || steps_.back().zone.virt_number != zone_->virt_number)
    return std::nullopt;
  UndoStep& last = steps_.back();
  *zone_ = std::move(last.zone);
  // Back to the zone before the change, and to whether it held changes then.
  if (last.changes_pending)
    note_change();
  else
    changes_taken();
  std::string what = std::move(last.what);
  steps_.pop_back();
  return what;
}

ZoneUndoPoint::ZoneUndoPoint(ActiveZone& active, std::string what)
    : active_(active), what_(std::move(what)) {
  if (!active_) return;
  before_ = *active_;
  changes_pending_ = active_.changes_pending();
  text_ = active_.kind.text(*active_);
}

ZoneUndoPoint::~ZoneUndoPoint() {
  if (!active_) return;
  if (!before_) {
    // The change made the zone: it goes back to the zone as it was made.
    std::unique_ptr<zone_data> made = ze_read_zone(active_.kind.world, active_->virt_number,
                                                   RecordNumber::kVirtual, active_.reading);
    if (!made) return;
    active_.forget_undo();
    active_.keep_undo_step(std::move(*made), false, what_);
    return;
  }
  if (before_->virt_number != active_->virt_number) return;
  if (changes_pending_ == active_.changes_pending() && text_ == active_.kind.text(*active_)) return;
  active_.keep_undo_step(std::move(*before_), changes_pending_, what_);
}
