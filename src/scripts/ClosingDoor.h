#pragma once

#include "scripts/ScriptContext.h"

namespace blixes {

// The trigger value a closing door waits at while Mr Blix holds it up with his head.
inline constexpr int DoorHeldTrigger = 1000;

// What a closing door's call did.
enum class ClosingDoorStep {
    None,
    Opened,  // 31: the Block has been removed
    Closed,  // hold time + 27: the Block is shut again
};

// One call of a door that opens and later closes again by itself, on the Prop's linked Block with the Prop's hold
// time. It opens as door down from 6 to 31. Every third call after the hold time it closes by a frame and a row;
// a Character under it is crushed, except Mr Blix with his head up, who holds it: the door then waits at
// DoorHeldTrigger until he lets go and goes on from the frame it reached. At hold time + 27 it is shut.
// The caller counts the call on as usual; what ends the script at 31 and when shut is the Stage's.
ClosingDoorStep closingDoorStep(ScriptContext& context, Prop& prop);

// The overlap test of a closing door: the first living Character, in Party order, whose CellRect overlaps the
// Block decides. Mr Blix with his head up holds the door (true); anyone else is crushed and the door goes on.
bool doorHeld(ScriptContext& context, const Block& block);

}  // namespace blixes
