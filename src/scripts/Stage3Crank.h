#pragma once

#include "scripts/ScriptContext.h"

namespace blixes {

// Stage 3, Props 3 and 4: Zureva turns the crank of lift Mover 5 with item 0 (down) or item 1 (up) in his hand,
// one Mover step a call, for as long as he stays the current Character.
bool stage3CrankStep(ScriptContext& context, Prop& prop);

// Stops a running crank: both crank Props are released, Zureva stops working and the lift comes to rest where it
// is. Run when another Character becomes current and when Action Key 2 is let go. Without a running crank it
// does nothing.
void stopStage3Crank(ScriptContext& context);

}  // namespace blixes
