#include "fileops.h"

namespace {

fileops::FaultPlan installed_plan = nullptr;

}  // namespace

void fileops::install_fault_plan(FaultPlan plan) {
  installed_plan = plan;
}

bool fileops::fails(const char* what) {
  return installed_plan != nullptr && installed_plan(what);
}
