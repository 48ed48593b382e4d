#pragma once

#include "scripts/ScriptContext.h"
#include "scripts/ScriptOperations.h"

namespace blixes {

// The trigger value at which Zureva's work at a machine socket is over.
inline constexpr int WorkDone = 90;

// What a call of Zureva's work did.
enum class WorkStep {
    Busy,     // Zureva is throwing: nothing changed, the step reports false
    Refused,  // not Zureva, or no item the socket accepts: the Prop is released, the step reports false
    Working,
    Done,  // WorkDone: Zureva has stopped working; the Stage ends the script
};

// One call of Zureva working at a socket (Stage 4 Prop 0, Stage 5 Props 0, 1 and 4). At 1 the socket takes the
// item Zureva holds out if it accepts it, and gives its list index in takenIndex; Zureva then works, his frames
// turning every second call, until WorkDone. The Stage makes its changes at 40 and 70 itself.
WorkStep zurevasWorkStep(ScriptContext& context, Prop& prop, ItemRange accepts, int& takenIndex);

}  // namespace blixes
