#pragma once

#include "characters/Character.h"
#include "world/Machine.h"
#include "world/Mover.h"

namespace blixes {

// Whether the moving end of a piston Mover (states 5 and 6) is inside the Character's CellRect.
bool crushedByPiston(const Mover& piston, const Character& c);

// Whether the Character touches the dangerous area of Machine m (Stages 4, 5 and 20). Mr Blix with his head up
// holds the area back outside Stage 20: it is cut to the side of him, and he is not harmed.
bool machineContact(Character& c, Machine& m, int stageNumber);

}  // namespace blixes
