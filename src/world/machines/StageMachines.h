#pragma once

#include "world/machines/MachineContext.h"

namespace blixes {

// The machine step of the current Stage for Machine `index`, run by the GameTick for every index in order. A hidden
// Machine is skipped, except Stage 1's wanderer. Stages without machines do nothing.
void machineStep(MachineContext& context, int index);

}  // namespace blixes
