#include "fileops.h"

// Weak, so that the fault-injection binary's own definition stands in its place.
[[gnu::weak]] extern const fileops::FaultPlan fileops::fault_plan = nullptr;
