#pragma once

#include "world/machines/MachineContext.h"

namespace blixes {

// Launches a shot into the Machines' shared list; nothing while the list is full.
Projectile* launchMachineShot(Stage& stage);

// Every shot in the list moves once and is tested: an Enemy it meets is hurt (a rising or sinking stomper lets it
// pass), a stopping cell ends it, and so does the TileGrid's edge. The shots fly straight, a column a tick, and
// keep their positions in cells.
void thrownObjectsStep(MachineContext& context);

}  // namespace blixes
