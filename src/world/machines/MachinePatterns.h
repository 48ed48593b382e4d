#pragma once

#include "world/machines/MachineContext.h"

namespace blixes {

// The animation patterns the Stages' Machines share. A step "divided by d" acts every d-th call: stepPhase counts
// 0 .. d - 1 and the step acts when it comes back to 0.
bool dividedBy(Machine& m, int d);

// Divided by d: the frame grows, and past b it starts again at a.
void loopFrames(Machine& m, int d, int a, int b);
// Divided by d: the frame grows while it is below n.
void runFrames(Machine& m, int d, int n);
// Grows over 32 ticks, rests 6, shrinks over 28, then rests 100 ticks.
void pulse(Machine& m);
// Spins fast, slower, slower still, then rests for a random 100 to 200 ticks.
void spin(Machine& m, GameRandom& random);
// Waits 150 ticks, winds up over 30, then drops a row every second tick until it lands, and goes back up.
void crusher(MachineContext& context, Machine& m);
// While running: winds up like a crusher, then drops until it lands, and is gone.
void dropper(MachineContext& context, Machine& m);
// Goes out and in between heights 120 and 20 pixels, its cells a Wall, crushing who is in the way.
void piston(MachineContext& context, Machine& m);

// Whether a falling Machine has landed: on the ground, on a moving lift, on a Stage 5 Enemy of slots 4 to 6 (which
// is defeated), or on a Character (killed, unless it is Mr Blix holding it up with his head).
bool fallingMachineLanded(MachineContext& context, const Machine& m);
// The first living Character in party order inside the cell rectangle is crushed; true when one was.
bool crushCharacters(const PartyBodies& party, int left, int top, int right, int bottom);

}  // namespace blixes
