#pragma once

#include "scripts/ScriptContext.h"

namespace blixes {

// A teleport pad: the Machine that stands for it and remembers the Character it carries, and the cell the
// Character is carried to.
struct TeleportPad {
    int machine = 0;
    int destinationX = 0;
    int destinationY = 0;
};

// What a teleport's call did.
enum class TeleportStep {
    Busy,     // Zureva is throwing: nothing happened, the step reports false
    Running,  // the Character is on its way
    Arrived,  // the Character is back in view at the destination and the Prop is released
};

// One call of a teleport at the Prop's trigger value. At 1 the pad takes the current Character; from 10 it fades
// out (its appearance frames counting up, hidden at 12); at 27 it is moved to the destination and the Camera
// follows; at 45 it shows again and its frames count down to the end.
TeleportStep teleportStep(ScriptContext& context, Prop& prop, const TeleportPad& pad);

}  // namespace blixes
