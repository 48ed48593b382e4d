#pragma once

#include "game/Game.h"

namespace blixes {

// One tick of Character i, in the game's order: death bookkeeping, the idle counter, pickups, the Movers it rides,
// Zureva's throw and hit, Little Blix's rise, the Deadly, Water, head, fall and Machine tests, and for the current
// Character the keyboard last.
void characterStep(Game& game, int i);

// After the three steps: the unread note the current Character has walked onto, armed and triggered; -1 when none.
int touchPropTest(Game& game);

}  // namespace blixes
