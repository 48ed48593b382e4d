#pragma once

#include "scripts/ScriptContext.h"

namespace blixes {

// Stage 3's scale, run by the Character step for each Character standing on a Mover; only the scale's near pan,
// Mover 0, acts. With exactly one Character on the far pan, Mover 1, the far pan rises a row at a time, carrying
// that Character, by at most two rows, and the two-way door (Prop 8) opens; otherwise the far pan sinks back to
// its starting rows and the door closes.
void stage3ScaleStep(ScriptContext& context, int moverIndex);

// The far pan sinks back to its starting rows and the two-way door closes (or goes on closing); run also when
// nobody stands on the near pan any more.
void stage3ScaleRest(ScriptContext& context);

}  // namespace blixes
