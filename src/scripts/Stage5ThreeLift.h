#pragma once

#include "scripts/ScriptContext.h"

namespace blixes {

// Stage 5's three lifts, run by the Character step for each Character standing on a Mover. With the three
// Characters on three different ones of Movers 2, 3 and 4, the target Prop 2 appears for Zureva's thrown stick;
// once it has been hit it stays in sight.
void stage5ThreeLiftStep(ScriptContext& context);

}  // namespace blixes
