// Taking back the simulation's changes of the active zone, one at a time.
#include <optional>
#include <string>
#include <vector>

#include "index.h"
#include "kinds.h"
#include "zedit.h"

namespace {

// The active zone as it was before a change, and what the change was.
struct UndoStep {
  zone_data zone;
  bool changes_pending;
  std::string what;
};

// The steps of the zone active now, the latest last. A zone made active,
// saved or dropped starts with none: the steps speak of the model it had.
std::vector<UndoStep> steps;

}  // namespace

ZoneUndoPoint::ZoneUndoPoint(std::string what) : what_(std::move(what)) {
  if (!ze_activezone) return;
  before_ = *ze_activezone;
  changes_pending_ = ze_active_changes_pending();
  text_ = ze_kind.text(*ze_activezone);
}

ZoneUndoPoint::~ZoneUndoPoint() {
  if (!ze_activezone) return;
  if (!before_) {
    // The change made the zone: it goes back to the zone as it was made.
    std::unique_ptr<zone_data> made =
        ze_read_zone(ze_activezone->virt_number, RecordNumber::kVirtual);
    if (!made) return;
    steps.clear();
    steps.push_back({std::move(*made), false, what_});
    return;
  }
  if (before_->virt_number != ze_activezone->virt_number) return;
  if (changes_pending_ == ze_active_changes_pending() && text_ == ze_kind.text(*ze_activezone))
    return;
  steps.push_back({std::move(*before_), changes_pending_, what_});
}

std::optional<std::string> ze_undo() {
  if (steps.empty() || !ze_activezone ||
      steps.back().zone.virt_number != ze_activezone->virt_number)
    return std::nullopt;
  UndoStep& last = steps.back();
  *ze_activezone = std::move(last.zone);
  // Back to the zone before the change, and to whether it held changes then.
  if (last.changes_pending)
    ze_note_active_change();
  else
    ze_active_changes_taken();
  std::string what = std::move(last.what);
  steps.pop_back();
  return what;
}

void ze_forget_undo() {
  steps.clear();
}
